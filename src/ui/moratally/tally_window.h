#pragma once

#include <QElapsedTimer>
#include <QMainWindow>
#include <QPointer>
#include <memory>

#include "reports/score_processor.h"
#include "ui/moratally/charts_controller.h"
#include "ui/moratally/collecting_controller.h"
#include "ui/moratally/report_preview.h"
#include "ui/moratally/tally_controls.h"
#include "ui/moratally/tally_menu_bar.h"
#include "ui/moratally/tally_online_controller.h"
#include "ui/moratally/tally_services.h"

// The score processor's main window: the controls of its layout and the menu bar, wired to the
// model (ScoreProcessor), which decides what every click, key and tick does; the window shows
// the model's screen after each change.
namespace mx::ui {

class TallyWindow : public QMainWindow, private TallyHost {
  Q_OBJECT
 public:
  TallyWindow(TallyStartup startup, const TallyServices& services);
  ~TallyWindow() override;

  // A menu command, picture item or accelerator.
  void RunCommand(int command);
  // Another copy was started: come to the front, centred on the screen.
  void ComeToFront();

  ScoreProcessor& processor() { return *processor_; }
  const TallyControls& controls() const { return controls_; }
  TallyMenuBar& menus() { return *menu_bar_; }
  CollectingController& collecting() { return *collecting_; }
  TallyOnlineController& online() { return *online_; }
  ReportPreview* preview() const { return preview_; }
  ChartsController& charts() { return *charts_; }
  TallyLayout layout() const { return layout_; }
  int times_brought_to_front() const { return brought_to_front_; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool focusNextPrevChild(bool next) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // TallyHost.
  void ScreenChanged() override;
  void PumpEvents() override;
  void BringToFront() override;
  void FocusCollectionBox() override;
  void SetClipboardText(const std::string& text) override;
  void ShowMessage(const std::string& text) override;
  bool AskYesNo(const std::string& text, Icon icon) override;

  void Connect();
  void InstallKeys();
  void ShowBalloons();
  void Refresh();
  bool Busy() const { return processor_->screen().recording; }
  std::vector<std::string> HighlightedExercises() const;
  void OpenPreview();
  void OpenCollectionDialog();
  void BrowseForFolder();
  void Restart();
  void CentreOnScreen();
  QString TutorPath() const;

  TallyStartup startup_;
  const TallyServices& services_;
  TallyLayout layout_ = TallyLayout::kNormal;
  std::unique_ptr<ScoreProcessor> processor_;
  TallyControls controls_;
  TallyMenuBar* menu_bar_ = nullptr;
  CollectingController* collecting_ = nullptr;
  ChartsController* charts_ = nullptr;
  TallyOnlineController* online_ = nullptr;
  QPointer<ReportPreview> preview_;
  QString menu_title_;  // the title while a menu is open
  QElapsedTimer last_pump_;
  bool refreshing_ = false;
  bool refresh_pending_ = false;
  bool busy_cursor_ = false;
  bool exited_ = false;
  bool close_after_run_ = false;
  int brought_to_front_ = 0;
};

}  // namespace mx::ui
