#pragma once

#include <cstdint>
#include <deque>
#include <string>

#include "tutoring/effects.h"

// Plays the engine's effects on a host (the tutor's window or the terminal tutor), one after the
// other. Waits never block: the player asks the host to call Resume() later, and the effects
// that arrive meanwhile are queued behind the ones still to play.
namespace mx {

class TutorHost {
 public:
  virtual ~TutorHost() = default;
  virtual void SetTitleText(const std::string& text) = 0;
  virtual void SetBusy(bool busy) = 0;
  virtual void ClearScreen() = 0;
  virtual void ShowScreen(const Screen& screen) = 0;
  virtual void ShowStartScreen(const std::string& text) = 0;
  virtual void ShowMessage(const std::string& text) = 0;
  virtual void WrongAnswer() = 0;
  virtual void OpenReference(const ReferenceAction& reference) = 0;
  virtual void SetPictureFolder(const std::string& folder) = 0;
  virtual void ReadingsMenuChanged() = 0;
  virtual void NewRandomColours() = 0;
  virtual void ShowBanner() = 0;
  // Appends the score record; false when it could not be written (the recorder has already
  // told the student).
  virtual bool RecordScore(const ScoreRecordRequest& record) = 0;
  virtual void InvertColours() = 0;
  // Starts the completion music when the student wants it; true when it is playing.
  virtual bool PlayCompletionMusic() = 0;
  virtual void RestoreFont() = 0;
  virtual void ShowCompletionMessage(const ScoreRecordRequest& record, bool music_playing) = 0;
  virtual void MergeScoreFiles() = 0;
  // Milliseconds from any fixed point.
  virtual std::int64_t NowMilliseconds() = 0;
  // Calls player.Resume() after the given time; the terminal tutor calls it at once.
  virtual void ScheduleResume(int milliseconds) = 0;
};

class EffectPlayer {
 public:
  explicit EffectPlayer(TutorHost& host) : host_(host) {}

  // Queues the effects and plays until a wait or the end.
  void Play(Effects effects);
  // Continues after a wait.
  void Resume();
  bool waiting() const { return waiting_; }

 private:
  void Run();

  TutorHost& host_;
  std::deque<Effect> queue_;
  bool waiting_ = false;
  bool running_ = false;
  std::int64_t mark_ = 0;
  bool recorded_ = false;
  bool music_playing_ = false;
};

}  // namespace mx
