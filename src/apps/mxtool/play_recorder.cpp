#include "play_recorder.h"

#include "scores/completion_message.h"
#include "scores/score_recorder.h"

namespace mx::tool {

namespace {

class TerminalAlerts : public RecorderAlerts {
 public:
  explicit TerminalAlerts(const std::function<void(const std::string&)>& show) : show_(show) {}
  void Beep() override {}
  void ShowMessage(const std::string& text) override { show_(text); }

 private:
  const std::function<void(const std::string&)>& show_;
};

}  // namespace

bool PlayRecorder::Record(const ScoreRecordRequest& record,
                          const std::function<void(const std::string&)>& show_message) {
  DiskScoreFileSystem files;
  TerminalAlerts alerts(show_message);
  bool recorded =
      AppendScoreRecord(data_folder_, record.last_name, record.first_name, record.exercise,
                        record.score, /*sound_effects_on=*/false, {files, alerts, random_});
  if (!recorded) failed_ = true;
  return recorded;
}

std::string PlayRecorder::CompletionMessage(const ScoreRecordRequest& record,
                                            bool music_playing) const {
  return mx::CompletionMessage(record.first_name, record.last_name, record.exercise, record.score,
                               /*flash_drive_mode=*/false, music_playing);
}

}  // namespace mx::tool
