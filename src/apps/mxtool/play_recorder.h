#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "common/random.h"
#include "tutoring/effects.h"

namespace mx::tool {

// Records the score of a completed exercise for the terminal tutor.
class PlayRecorder {
 public:
  PlayRecorder(std::filesystem::path data_folder, Random& random)
      : data_folder_(std::move(data_folder)), random_(random) {}

  bool Record(const ScoreRecordRequest& record,
              const std::function<void(const std::string&)>& show_message);
  std::string CompletionMessage(const ScoreRecordRequest& record, bool music_playing) const;

 private:
  std::filesystem::path data_folder_;
  Random& random_;
};

}  // namespace mx::tool
