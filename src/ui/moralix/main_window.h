#pragma once

#include <QElapsedTimer>
#include <QMainWindow>
#include <QPointer>
#include <QTimer>
#include <map>
#include <optional>
#include <string>

#include "common/random.h"
#include "preferences/colours.h"
#include "preferences/font_size.h"
#include "scores/score_recorder.h"
#include "shell/settings.h"
#include "shell/tutor_settings.h"
#include "tutoring/auditory.h"
#include "tutoring/effect_player.h"
#include "tutoring/exercise_run.h"
#include "ui/moralix/online_controller.h"
#include "ui/moralix/screen_view.h"
#include "ui/moralix/tutor_dialog.h"
#include "ui/moralix/tutor_start.h"

class QMenu;
class QAction;
class QToolButton;
class QHBoxLayout;

namespace mx::platform {
class RunningCopies;
}

// The tutor's main window: the screen, the menu bar with its toolbar and readings menu, the
// commands, the start-up sequence, and the host that plays the engine's effects.
namespace mx::ui {

class PictureWindow;
class SplashOverlay;

class MainWindow : public QMainWindow, public TutorHost, public DialogHost, public RecorderAlerts {
  Q_OBJECT
 public:
  MainWindow(TutorStart start, TutorServices services);
  ~MainWindow() override;

  // The start-up steps that ask the student (last user, name, first-run texts), the set named
  // on the command line and the introduction. Call once the window is shown.
  void Start();

  // A menu command, toolbar button (command + 1000) or accelerator.
  void RunCommand(int identifier);
  // Whether a command does something in this build (items of later dialogs are disabled).
  bool CommandAvailable(int command) const;

  // Dropped files: one opens here, several start a new copy each.
  void OpenDroppedFiles(const QStringList& paths);

  // For tests and the benchmark.
  ScreenView* screen_view() { return screen_; }
  ExerciseRun& run() { return run_; }
  Settings& settings() { return settings_; }
  const Identity& identity() const { return identity_; }
  const std::string& title_text() const { return title_text_; }
  const TutorSettings& options() const { return options_; }
  QDialog* dialog_on_show() const { return dialog_on_show_; }
  QAction* action(int command) const;
  QToolButton* toolbar_button(int command) const;
  QMenu* readings_menu() const { return readings_; }
  QMenu* popup_menu();
  bool startup_finished() const { return startup_finished_; }
  bool quit_requested() const { return quit_request_; }
  int font_height() const { return font_height_; }
  QTimer& selection_timer() { return timer_; }
  PictureWindow* picture_window() const { return picture_window_; }
  const AuditoryState& auditory() const { return auditory_; }
  // Set up shortly after the window appears.
  platform::RunningCopies* running_copies() const { return copies_; }
  OnlineController* online() const { return online_; }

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

  // DialogHost.
  QWidget* host_window() override { return this; }
  bool startup_phase() const override { return startup_phase_; }
  const ColourPair& colours() const override { return colours_; }
  bool HandleDialogAltKey(QDialog* dialog, char key) override;
  void SpeakPrompt(const std::string& text) override;
  void RememberSpoken(const std::string& text) override;
  void ShowMessage(QWidget* owner, const std::string& text) override;
  bool automatic_reading() const override { return auditory_.automatic_reading; }
  void DialogOpened(QDialog* dialog) override;
  void DialogClosed(QDialog* dialog) override;

  // RecorderAlerts (ShowMessage above serves both).
  void Beep() override;

 signals:
  void startupFinished();

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Start-up.
  void Initialise();
  void AfterLastUser();
  void FirstRun();
  void AfterFirstRun();
  void FinishStartup();
  void OpenNameDialog(std::function<void()> then);

  // Menus, toolbar, balloons, title help.
  void BuildMenus();
  void BuildToolbar();
  void RebuildReadingsMenu();
  void UpdateMenuTexts();
  void SetTransientTitle(const std::string& text);
  void RestoreTitle();
  int MenuBarItems() const;
  void InstallAccelerators();
  void CreateOnlineController();

  // The screen.
  void PlaceScreen();
  void SetScreenMode(ScreenView::Mode mode);
  void ApplyColours();
  AutomaticHeight ComputeAutomatic();
  void ApplyMainFont();
  void LoadFontSettings();
  void DrawTitle();
  std::string Quoted(std::string_view text) const;
  void UpdateActionRange();
  void FocusScreen();

  // Commands.
  void OpenPicker();
  void ChooseSet(const std::string& name);
  void OnAction(int digit, bool by_keyboard);
  void OnLink(const std::string& link);
  void ToggleBalloons();
  void ToggleAutomaticReading();
  QString MoratallyPath() const;

  TutorStart start_;
  TutorServices services_;
  Settings settings_;
  TutorSettings options_;
  Identity identity_;
  AuditoryState auditory_;
  Random random_;
  ExerciseRun run_;
  EffectPlayer player_;
  ColourPair colours_;
  int font_height_ = -14;
  int book_value_ = 100;
  bool startup_phase_ = true;
  bool startup_finished_ = false;
  bool quit_request_ = false;
  bool inverted_ = false;
  bool showing_title_ = false;
  bool busy_ = false;
  bool closing_ = false;
  std::string title_text_;
  std::string sample_face_;  // the face the automatic-height sample was measured in
  QSize sample_size_;

  QWidget* screen_area_ = nullptr;
  ScreenView* screen_ = nullptr;
  QMenu* readings_ = nullptr;
  QMenu* popup_ = nullptr;
  QAction* popup_readings_ = nullptr;
  QWidget* corner_ = nullptr;
  QHBoxLayout* corner_layout_ = nullptr;
  QToolButton* readings_button_ = nullptr;
  std::map<int, QAction*> actions_;
  std::map<int, QToolButton*> toolbar_buttons_;
  QPointer<QDialog> dialog_on_show_;
  PictureWindow* picture_window_ = nullptr;
  platform::RunningCopies* copies_ = nullptr;
  OnlineController* online_ = nullptr;
  SplashOverlay* splash_ = nullptr;
  QTimer timer_;
  QElapsedTimer clock_;
};

}  // namespace mx::ui
