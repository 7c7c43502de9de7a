#pragma once

#include <QObject>
#include <QString>
#include <map>
#include <string>

#include "reports/moratally_commands.h"

class QAction;
class QMenu;
class QMenuBar;
class QToolButton;
class QWidget;

// The score processor's menu bar: the File, Tools and Help menus of the command table, the
// picture items at its right, the toggles' texts and check marks, the balloons, and the texts
// that stand in the window's title while a menu is open.
namespace mx::ui {

class TallyMenuBar : public QObject {
  Q_OBJECT
 public:
  TallyMenuBar(QMenuBar* bar, const TallyFeatures& features);

  QAction* action(int command) const;
  QToolButton* picture(int command) const;

  // The toggles' texts and check marks.
  void ShowToggles(bool balloons, bool big, bool portrait, bool syncing);
  void ShowDarkPalette(bool on);
  // Balloons on the menu-bar items and picture items, or none.
  void ShowBalloons(bool on);
  // Commands that cannot run now (during a recording run) are disabled.
  void SetBusy(bool busy);
  bool menu_open() const { return open_menus_ > 0; }

 signals:
  void command(int command);
  // The title to show while a menu is open; an empty text when the menus have closed.
  void helpTitle(const QString& text);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void AddMenu(const TallyMenu& menu);
  void AddPictures(bool tutor_present);

  QMenuBar* bar_;
  TallyFeatures features_;
  std::map<int, QAction*> actions_;
  std::map<int, QToolButton*> pictures_;
  std::map<QAction*, std::string> menu_help_;  // the menus' own texts
  bool balloons_ = true;
  int open_menus_ = 0;
};

}  // namespace mx::ui
