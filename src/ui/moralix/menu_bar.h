#pragma once

#include <QObject>
#include <map>

#include "shell/tutor_session.h"

class QAction;
class QHBoxLayout;
class QMainWindow;
class QMenu;
class QMenuBar;
class QToolButton;
class QWidget;

// The tutor's menu bar: the four menus of the command table, the toolbar buttons and the
// readings menu on its right, the accelerators, the popup of all menus, and the balloons and
// title-bar help over them. Every item runs its command through the command registry and is
// enabled when a controller handles it.
namespace mx::ui {

class CommandRegistry;
class ScreenPresenter;

class MenuBar : public QObject {
  Q_OBJECT
 public:
  MenuBar(QMainWindow& window, TutorSession& session, CommandRegistry& commands,
          ScreenPresenter& presenter);

  // Builds the menus, the toolbar and the accelerators (once the controllers have registered).
  void Build();
  // The texts that follow the options and names (after a change of them).
  void RefreshTexts();
  // The toolbar again (after the toolbar setting changed).
  void RebuildToolbar();
  // The readings menu from the engine (after every item shown).
  void RebuildReadings();
  // The menu bar's colours and pictures for the screen's colours (dark on a dark scheme).
  void ApplyColours();

  QAction* action(int command) const;
  QToolButton* toolbar_button(int command) const;
  QMenu* readings_menu() const { return readings_; }
  // The popup of all menus (the right mouse button on the screen), built on first use.
  QMenu* popup_menu();

 signals:
  // A menu of the window opens (one of the four, the readings menu or the popup).
  void menuOpened();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildMenus();
  void BuildCorner();
  void InstallAccelerators();
  void RefreshEnabled();
  void RefreshPictures();
  int ItemCount() const;

  QMainWindow& window_;
  QMenuBar* bar_;
  TutorSession& session_;
  CommandRegistry& commands_;
  ScreenPresenter& presenter_;
  QWidget* corner_ = nullptr;
  QHBoxLayout* corner_layout_ = nullptr;
  QMenu* readings_ = nullptr;
  QToolButton* readings_button_ = nullptr;
  QMenu* popup_ = nullptr;
  QAction* popup_readings_ = nullptr;
  std::map<int, QAction*> actions_;
  std::map<int, QToolButton*> toolbar_buttons_;
  bool dark_ = false;  // the bar is dark: its pictures are drawn in light ink
};

}  // namespace mx::ui
