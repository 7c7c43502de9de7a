#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "common/random.h"
#include "tutoring/effects.h"

namespace mx::tool {

// Records the score of a completed exercise for the terminal tutor: the record is appended to
// Score.mx in the data folder, and messages go to the terminal. The terminal tutor has no sound
// effects, so the recorder never beeps.
class PlayRecorder {
 public:
  PlayRecorder(std::filesystem::path data_folder, Random& random)
      : data_folder_(std::move(data_folder)), random_(random) {}

  bool Record(const ScoreRecordRequest& record,
              const std::function<void(const std::string&)>& show_message);
  // Whether a score could not be recorded.
  bool failed() const { return failed_; }
  // The data folder of mxtool is never the removable drive the program runs from.
  std::string CompletionMessage(const ScoreRecordRequest& record, bool music_playing) const;

 private:
  std::filesystem::path data_folder_;
  Random& random_;
  bool failed_ = false;
};

}  // namespace mx::tool
