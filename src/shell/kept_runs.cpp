#include "shell/kept_runs.h"

#include "content/set_loader.h"

namespace mx {

KeptRuns::KeptRuns(const std::filesystem::path& data_folder, ExerciseRun& run, Random& random)
    : store_(data_folder), run_(run), random_(random) {}

LeaveStep KeptRuns::PlanLeave(LeaveCause cause, LeavePreference preference) const {
  return mx::PlanLeave(run_.loaded(), cause, preference);
}

FileResult KeptRuns::Keep() {
  FileResult saved = store_.Save(run_, random_);
  if (saved) taken_up_from_.clear();
  return saved;
}

void KeptRuns::Drop() {
  if (run_.loaded()) store_.Discard(store_.FileOf(run_));
  taken_up_from_.clear();
}

void KeptRuns::ForgetFinished() {
  if (!taken_up_from_.empty() && !run_.loaded()) store_.Discard(taken_up_from_);
  if (!run_.loaded()) taken_up_from_.clear();
}

bool KeptRuns::FindOffer(const std::string& set_name, std::string* message) {
  offer_.reset();
  std::vector<std::filesystem::path> files;
  if (set_name.empty()) {
    files = store_.Kept(run_.first_name(), run_.last_name());
  } else {
    files.push_back(store_.FileFor(run_.first_name(), run_.last_name(),
                                   SetSourceName(set_name, run_.options().set_folder)));
  }
  for (const std::filesystem::path& file : files) {
    SavedRun saved = store_.Read(file, run_.sources(), random_);
    switch (saved.problem) {
      case SavedRunProblem::kNone:
        offer_ = std::move(saved);
        offer_file_ = file;
        return true;
      case SavedRunProblem::kSetChanged:
        store_.Discard(file);
        if (!message->empty()) *message += "\r\n\r\n";
        *message += SetChangedText(saved.exercise);
        break;
      case SavedRunProblem::kSetMissing:
        // Its set cannot be read now (a drive that is not there): kept, and offered once it can.
      case SavedRunProblem::kDamaged:
        // Not one this program can take up (damaged, or written by a newer version): left as it
        // is, and never offered.
        break;
    }
  }
  return false;
}

std::string KeptRuns::OfferQuestion() const {
  return offer_ && offer_->run ? ResumeQuestion(*offer_->run) : std::string();
}

Effects KeptRuns::TakeUpOffer() {
  if (!offer_) return {};
  Effects effects = ResumeRun(std::move(*offer_), run_, random_);
  offer_.reset();
  taken_up_from_ = offer_file_;
  return effects;
}

void KeptRuns::DeclineOffer(bool forget) {
  if (offer_ && forget) store_.Discard(offer_file_);
  offer_.reset();
}

}  // namespace mx
