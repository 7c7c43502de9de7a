#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "shell/leaving.h"
#include "tutoring/saved_runs.h"

// The exercises the student at the keyboard has kept for later: keeping the one under way when
// it is left, offering a kept one to be taken up (at start-up, or when its set is chosen again),
// and forgetting one once it has been finished or left for good.
namespace mx {

class KeptRuns {
 public:
  KeptRuns(const std::filesystem::path& data_folder, ExerciseRun& run, Random& random);

  // Leaving the exercise under way: what to do, given who leaves and the student's preference.
  LeaveStep PlanLeave(LeaveCause cause, LeavePreference preference) const;
  // Keeps the exercise under way for later; says why when it could not be written.
  FileResult Keep();
  // Leaves the exercise under way: a copy kept of it before is forgotten too. This and the other
  // calls that forget a kept copy say why when its file could not be removed.
  FileResult Drop();
  // Before another set is loaded, or at closing: forgets the kept copy that a finished exercise
  // was taken up from.
  FileResult ForgetFinished();

  // Looks for a kept exercise to offer: the student's latest that can be taken up (set_name
  // empty), or the one begun with the named set. One whose set changed since is forgotten, and
  // *message tells why; one whose set cannot be read now stays kept; so does one whose file
  // cannot be read, and *message says why.
  bool FindOffer(const std::string& set_name, std::string* message);
  bool has_offer() const { return offer_.has_value(); }
  std::string OfferQuestion() const;
  // Takes up the offered exercise; returns the effects that show it.
  Effects TakeUpOffer();
  // The offer is turned down: the exercise stays kept for later, or is forgotten.
  FileResult DeclineOffer(bool forget);

  const SavedRunStore& store() const { return store_; }

 private:
  SavedRunStore store_;
  ExerciseRun& run_;
  Random& random_;
  std::optional<SavedRun> offer_;
  std::filesystem::path offer_file_;
  // The kept copy the exercise under way was taken up from.
  std::filesystem::path taken_up_from_;
};

}  // namespace mx
