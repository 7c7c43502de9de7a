#include "shell/kept_runs.h"

#include "content/set_loader.h"

namespace mx {

KeptRuns::KeptRuns(const std::filesystem::path& data_folder, ExerciseRun& run, Random& random)
    : store_(data_folder), run_(run), random_(random) {}

LeaveStep KeptRuns::PlanLeave(LeaveCause cause, LeavePreference preference) const {
  // An item tried out in test mode is no exercise to keep or to ask about.
  return mx::PlanLeave(run_.loaded() && !run_.testing(), cause, preference);
}

FileResult KeptRuns::Keep() {
  FileResult saved = store_.Save(run_, random_);
  if (saved) taken_up_from_.clear();
  return saved;
}

FileResult KeptRuns::Drop() {
  taken_up_from_.clear();
  return run_.loaded() ? store_.Discard(store_.FileOf(run_)) : FileResult();
}

FileResult KeptRuns::ForgetFinished() {
  if (run_.loaded() || taken_up_from_.empty()) return {};
  FileResult removed = store_.Discard(taken_up_from_);
  taken_up_from_.clear();
  return removed;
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
  auto tell = [message](const std::string& text) {
    if (!message->empty()) *message += "\r\n\r\n";
    *message += text;
  };
  for (const std::filesystem::path& file : files) {
    FileValue<SavedRun> read = store_.Read(file, run_.sources(), random_);
    if (!read) {
      // None kept there (the chosen set's), or one gone meanwhile: nothing to say.
      if (read.result().error() != FileError::kMissing) {
        tell(KeptUnreadableText(read.result().Message("read")));
      }
      continue;
    }
    switch (read->problem) {
      case SavedRunProblem::kNone:
        offer_ = std::move(*read);
        offer_file_ = file;
        return true;
      case SavedRunProblem::kSetChanged:
        tell(SetChangedText(read->exercise));
        if (FileResult removed = store_.Discard(file); !removed) {
          tell(ForgetFailedText(removed.Message("remove")));
        }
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

FileResult KeptRuns::DeclineOffer(bool forget) {
  FileResult removed = offer_ && forget ? store_.Discard(offer_file_) : FileResult();
  offer_.reset();
  return removed;
}

}  // namespace mx
