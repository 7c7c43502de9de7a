#include "play_recorder.h"

namespace mx::tool {

bool PlayRecorder::Record(const ScoreRecordRequest& record,
                          const std::function<void(const std::string&)>& show_message) {
  show_message("Score: " + record.last_name + " " + record.first_name + ": " + record.exercise +
               " = " + std::to_string(record.score));
  (void)random_;
  return true;
}

std::string PlayRecorder::CompletionMessage(const ScoreRecordRequest& record, bool) const {
  return record.first_name + " " + record.last_name + ", you completed exercise \"" +
         record.exercise + "\" at " + std::to_string(record.score) + "%!";
}

}  // namespace mx::tool
