#pragma once

#include <string>
#include <string_view>

#include "tutoring/exercise_run.h"

// Leaving an exercise that is under way, and taking it up again: when the student is asked, what
// is kept for later, and the texts of the two questions.
namespace mx {

// What leaving does, as the student settled it for good: the "LeaveExercise" key of MX.ini,
// "Ask" (the default), "Keep" (keep the exercise for later without asking) or "Leave" (leave it
// without asking; its progress is lost).
enum class LeavePreference { kAsk, kKeep, kLeave };
LeavePreference ParseLeavePreference(std::string_view value);
std::string_view LeavePreferenceText(LeavePreference preference);

// Who leaves: the student (File > Exit, the window's close box, another set, a dropped set file)
// or the program itself (an update closing it, another copy closing it, the end of the desktop
// session), which never waits for an answer.
enum class LeaveCause { kStudent, kProgram };

enum class LeaveStep {
  kNothing,  // no exercise is under way
  kAsk,      // ask the leave question
  kKeep,     // keep the exercise for later
  kDrop,     // leave it: its progress (and any copy kept before) is gone
};
LeaveStep PlanLeave(bool under_way, LeaveCause cause, LeavePreference preference);

inline constexpr std::string_view kLeaveQuestion =
    "Leave this exercise? Your progress in it will be lost, unless you keep it for later.";
inline constexpr std::string_view kKeepForLaterButton = "&Keep it for later";
inline constexpr std::string_view kLeaveItButton = "&Leave it";
inline constexpr std::string_view kStayButton = "&Stay";
inline constexpr std::string_view kRememberLeaveChoice = "&Do the same next time without asking";
// When the kept copy could not be written (the student stays in the exercise); reason: why.
std::string KeepFailedText(std::string_view reason);

// When a kept copy's file could not be read (it stays where it is), or could not be removed
// when it was to be forgotten; problem: the file layer's message, naming the file and why.
std::string KeptUnreadableText(std::string_view problem);
std::string ForgetFailedText(std::string_view problem);

// The offer to take up an exercise kept for later, naming it and how far the student got.
std::string ResumeQuestion(const ExerciseRun& run);
inline constexpr std::string_view kContinueButton = "&Continue";
inline constexpr std::string_view kNotNowButton = "&Not now";
inline constexpr std::string_view kStartAfreshButton = "Start &afresh";

}  // namespace mx
