#include "tutoring/effect_player.h"

namespace mx {

void EffectPlayer::Play(Effects effects) {
  for (Effect& effect : effects) queue_.push_back(std::move(effect));
  Run();
}

void EffectPlayer::Resume() {
  waiting_ = false;
  Run();
}

void EffectPlayer::Run() {
  if (waiting_ || running_) return;
  running_ = true;
  while (!queue_.empty() && !waiting_) {
    Effect effect = std::move(queue_.front());
    queue_.pop_front();
    switch (effect.kind) {
      case Effect::Kind::kSetTitle:
        host_.SetTitleText(effect.text);
        break;
      case Effect::Kind::kBusy:
        host_.SetBusy(effect.flag);
        break;
      case Effect::Kind::kClearScreen:
        host_.ClearScreen();
        break;
      case Effect::Kind::kShowScreen:
        host_.ShowScreen(effect.screen);
        break;
      case Effect::Kind::kShowStartScreen:
        host_.ShowStartScreen(effect.text);
        break;
      case Effect::Kind::kShowMessage:
        host_.ShowMessage(effect.text);
        break;
      case Effect::Kind::kWrongAnswer:
        host_.WrongAnswer();
        break;
      case Effect::Kind::kOpenReference:
        host_.OpenReference(effect.reference);
        break;
      case Effect::Kind::kPictureFolder:
        host_.SetPictureFolder(effect.text);
        break;
      case Effect::Kind::kReadingsMenu:
        host_.ReadingsMenuChanged();
        break;
      case Effect::Kind::kNewRandomColours:
        host_.NewRandomColours();
        break;
      case Effect::Kind::kMarkTime:
        mark_ = host_.NowMilliseconds();
        break;
      case Effect::Kind::kShowBanner:
        host_.ShowBanner();
        break;
      case Effect::Kind::kRecordScore:
        recorded_ = host_.RecordScore(effect.record);
        music_playing_ = false;
        break;
      case Effect::Kind::kWaitSinceMark: {
        std::int64_t left = mark_ + effect.milliseconds - host_.NowMilliseconds();
        if (left > 0) {
          waiting_ = true;
          running_ = false;
          host_.ScheduleResume(static_cast<int>(left));
          return;
        }
        break;
      }
      case Effect::Kind::kInvertColours:
        host_.InvertColours();
        break;
      case Effect::Kind::kPlayCompletionMusic:
        if (recorded_) music_playing_ = host_.PlayCompletionMusic();
        break;
      case Effect::Kind::kRestoreFont:
        host_.RestoreFont();
        break;
      case Effect::Kind::kShowCompletionMessage:
        if (recorded_) host_.ShowCompletionMessage(effect.record, music_playing_);
        break;
      case Effect::Kind::kMergeScoreFiles:
        host_.MergeScoreFiles();
        break;
    }
  }
  running_ = false;
}

}  // namespace mx
