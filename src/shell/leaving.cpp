/*
 * Converts the LeaveExercise setting to and from text, decides what leaving an exercise does, and
 * builds the messages about kept exercises.
 */
#include "shell/leaving.h"

#include "common/text.h"

namespace mx {

LeavePreference ParseLeavePreference(std::string_view value) {
  // The comparison ignores case after trimming, so " keep " gives kKeep; anything unrecognised,
  // empty text included, gives kAsk.
  std::string_view text = TrimSpaces(value);
  if (EqualsIgnoreCase(text, "Keep")) return LeavePreference::kKeep;
  if (EqualsIgnoreCase(text, "Leave")) return LeavePreference::kLeave;
  return LeavePreference::kAsk;
}

std::string_view LeavePreferenceText(LeavePreference preference) {
  switch (preference) {
    case LeavePreference::kKeep:
      return "Keep";
    case LeavePreference::kLeave:
      return "Leave";
    case LeavePreference::kAsk:
      break;
  }
  // "Ask" is returned for kAsk and for any other value.
  return "Ask";
}

LeaveStep PlanLeave(bool under_way, LeaveCause cause, LeavePreference preference) {
  if (!under_way) return LeaveStep::kNothing;
  // The program's own leaving keeps the exercise whatever the preference, because it cannot wait
  // for an answer.
  if (cause == LeaveCause::kProgram) return LeaveStep::kKeep;
  switch (preference) {
    case LeavePreference::kKeep:
      return LeaveStep::kKeep;
    case LeavePreference::kLeave:
      return LeaveStep::kDrop;
    case LeavePreference::kAsk:
      break;
  }
  return LeaveStep::kAsk;
}

std::string KeepFailedText(std::string_view reason) {
  return "Sorry, your progress could not be saved in the data folder (" + std::string(reason) +
         "), so the exercise stays open.";
}

std::string KeptUnreadableText(std::string_view problem) {
  return "An exercise you kept for later cannot be continued now, because its saved copy "
         "cannot be read (" +
         std::string(problem) + "). It stays in the data folder.";
}

std::string ForgetFailedText(std::string_view problem) {
  return "The saved copy of an exercise you no longer keep for later could not be removed (" +
         std::string(problem) + "), so it may be offered to you again.";
}

std::string ResumeQuestion(const ExerciseRun& run) {
  std::string text = "Welcome back, " + run.first_name() + "! You left the exercise \"" +
                     run.exercise_name() + "\" unfinished";
  // A negative level is left out; a level of 75 adds ", at a level of 75%".
  if (run.level() >= 0) text += ", at a level of " + std::to_string(run.level()) + "%";
  return text + ". Do you want to continue where you left off?";
}

}  // namespace mx
