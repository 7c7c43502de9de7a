#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <deque>
#include <functional>

#include "scores/score_recorder.h"
#include "shell/tutor_session.h"
#include "tutoring/effect_player.h"
#include "ui/moralix/tutor_start.h"

class QMainWindow;

// Plays the effects of the engine (an exercise) and of the session (the start-up sequence and
// the commands' outcomes) on the window, in order. Waits become timers, so the window keeps
// answering; a start-up step that a controller carries out holds the sequence until it is over.
namespace mx::ui {

class CommandRegistry;
class MenuBar;
class ScreenPresenter;
class TutorDialogHost;

class TutorPlayer : public QObject, public TutorHost, public RecorderAlerts {
  Q_OBJECT
 public:
  TutorPlayer(QMainWindow& window, TutorSession& session, TutorServices services,
              ScreenPresenter& presenter, MenuBar& menus, CommandRegistry& commands,
              TutorDialogHost& dialogs);

  // The engine's effects.
  void Play(Effects effects);
  // The session's effects.
  void Play(ShellEffects effects);

  // A set chosen by the student (the picker, a dropped file, the command line): loaded as a new
  // exercise; a set that cannot be loaded is reported. From the picker or a dropped file, the
  // choice hook (when one is set) first settles the exercise under way and may take up a kept
  // one instead; it calls load to go on with the chosen set.
  void ChooseSet(const std::string& name);
  using ChoiceHook = std::function<void(const std::string& name, std::function<void()> load)>;
  void SetChoiceHook(ChoiceHook hook) { choice_hook_ = std::move(hook); }
  // Something else takes the place of the exercise under way (a test item dropped on the
  // window): the leave hook (when one is set) settles that exercise first and calls next to go
  // on, unless the student stays in it.
  void LeaveThen(std::function<void()> next);
  using LeaveHook = std::function<void(std::function<void()> next)>;
  void SetLeaveHook(LeaveHook hook) { leave_hook_ = std::move(hook); }

  // The completion music, played by the sound feature when it is there: true when it plays.
  // A new screen's text: kept as the screen message and, in auditory mode, read aloud.
  void ReadAloud(const std::string& text);
  // Speaks with automatic reading forced on for this message (a switch's message, a hint, a
  // command that asks for speech).
  void SpeakForced(const std::string& text);
  void SetCompletionMusic(std::function<bool()> play) { completion_music_ = std::move(play); }

  // TutorHost.
  void SetTitleText(const std::string& text) override;
  void SetBusy(bool busy) override;
  void ClearScreen() override;
  void ShowScreen(const Screen& screen) override;
  void ShowStartScreen(const std::string& text) override;
  void ShowMessage(const std::string& text) override;
  void WrongAnswer() override;
  void OpenReference(const ReferenceAction& reference) override;
  void SetPictureFolder(const std::string& folder) override;
  void ReadingsMenuChanged() override;
  void NewRandomColours() override;
  void ShowBanner() override;
  bool RecordScore(const ScoreRecordRequest& record) override;
  void InvertColours() override;
  bool PlayCompletionMusic() override;
  void RestoreFont() override;
  void ShowCompletionMessage(const ScoreRecordRequest& record, bool music_playing) override;
  void MergeScoreFiles() override;
  std::int64_t NowMilliseconds() override;
  void ScheduleResume(int milliseconds) override;

  // RecorderAlerts (ShowMessage above serves both).
  void Beep() override;

 signals:
  void startupFinished();
  // A wrong answer has been shown (the sound feature plays its effect).
  void wrongAnswerShown();
  // The start-up question whether the last student is at the keyboard opened, and closed.
  void lastUserQuestionOpened();
  void lastUserQuestionClosed();

 private:
  void RunShell();
  void PlayShell(const ShellEffect& effect);
  void AskLastUser();
  void RunStep(StartupStep step);
  void OpenFileArgument(const std::string& name);
  void LoadChosenSet(const std::string& name);

  QMainWindow& window_;
  TutorSession& session_;
  TutorServices services_;
  ScreenPresenter& presenter_;
  MenuBar& menus_;
  CommandRegistry& commands_;
  TutorDialogHost& dialogs_;
  EffectPlayer engine_;
  QElapsedTimer clock_;
  std::function<bool()> completion_music_;
  ChoiceHook choice_hook_;
  LeaveHook leave_hook_;
  // The session's effects still to play; waiting while a wait or a step holds them.
  std::deque<ShellEffect> shell_queue_;
  bool shell_waiting_ = false;
  bool shell_running_ = false;
};

}  // namespace mx::ui
