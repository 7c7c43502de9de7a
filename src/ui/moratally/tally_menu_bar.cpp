/*
 * Builds the score processor's menu bar from the command table. Each menu item becomes an action,
 * and each picture item becomes a tool button in the bar's top-right corner; both emit command
 * with the item's number. The actions and buttons are kept in maps by command number, so
 * ShowToggles, ShowDarkPalette, SetBusy and ShowBalloons can later change their texts, check
 * marks, enabled state and balloons. While a menu is open, helpTitle carries the help text of the
 * menu or of the hovered item, and a count of open menus sends an empty text once the last one
 * closes. An event filter on the bar shows the balloons for the menu titles.
 */
#include "ui/moratally/tally_menu_bar.h"

#include <QAction>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>
#include <QToolButton>
#include <QToolTip>

#include "platform/text.h"
#include "ui/common/balloon_text.h"
#include "ui/common/toolbar_pictures.h"

namespace mx::ui {

namespace {

// The drawings that stand for the menu's picture names.
std::string_view DrawingOf(std::string_view picture) {
  // Some picture names map to a drawing of another name; any name not listed here is its own
  // drawing.
  if (picture == "PRINTT") return "PRINT";
  if (picture == "HELPP") return "HELP";
  if (picture == "MX" || picture == "MXC") return "EXERCISE";
  return picture;
}

QString Text(std::string_view text) {
  return platform::ToQString(text);
}

}  // namespace

TallyMenuBar::TallyMenuBar(QMenuBar* bar, const TallyFeatures& features)
    : QObject(bar), bar_(bar), features_(features) {
  // AddMenu fills actions_, and the toggle loop below looks the toggles up there, so the menus
  // must be built first.
  for (const TallyMenu& menu : TallyMenus(features.tutor_present)) AddMenu(menu);
  AddPictures(features.tutor_present);
  for (int toggle :
       {tally_command::kBalloons, tally_command::kBigWindow, tally_command::kPortraitWindow,
        tally_command::kDarkPalette, tally_command::kCloudSync}) {
    actions_[toggle]->setCheckable(true);
  }
  // The filter catches the bar's own tooltip events to show balloons for the menu titles; see
  // eventFilter.
  bar_->installEventFilter(this);
}

void TallyMenuBar::AddMenu(const TallyMenu& spec) {
  QMenu* menu = bar_->addMenu(Text(spec.title));
  // The menu's help is keyed by its title action, which both the aboutToShow handler and
  // eventFilter look up; data 0 on that action and on each separator reads as command number 0 in
  // the hovered handler.
  menu_help_[menu->menuAction()] = std::string(spec.help);
  menu->menuAction()->setData(0);
  const int height = menu->style()->pixelMetric(QStyle::PM_SmallIconSize);
  for (const TallyMenuItem& item : spec.items) {
    // A command number of 0 in the table marks a separator.
    if (item.command == 0) {
      menu->addSeparator()->setData(0);
      continue;
    }
    QAction* action = menu->addAction(Text(item.text));
    // Any text after a tab is taken as the item's shortcut, e.g. "Print\tCtrl+P" gets the key
    // sequence Ctrl+P.
    if (qsizetype tab = action->text().indexOf(QLatin1Char('\t')); tab >= 0) {
      action->setShortcut(QKeySequence(action->text().mid(tab + 1)));
    }
    if (!item.picture.empty()) action->setIcon(ToolbarPicture(DrawingOf(item.picture), height));
    action->setData(item.command);
    action->setEnabled(TallyCommandAvailable(item.command, features_));
    int command_number = item.command;
    connect(action, &QAction::triggered, this,
            [this, command_number] { emit command(command_number); });
    actions_[item.command] = action;
  }
  connect(menu, &QMenu::aboutToShow, this, [this, menu] {
    // open_menus_ counts the menus shown, so menu_open() and the empty title at the end stay right
    // when one menu opens while another is still shown.
    ++open_menus_;
    emit helpTitle(Text(menu_help_[menu->menuAction()]));
  });
  connect(menu, &QMenu::hovered, this, [this](QAction* action) {
    emit helpTitle(Text(TallyMenuHelpText(action->data().toInt(), action->isSeparator())));
  });
  connect(menu, &QMenu::aboutToHide, this, [this] {
    // Clamped at 0, so an extra aboutToHide cannot push the count below zero.
    open_menus_ = std::max(0, open_menus_ - 1);
    if (open_menus_ == 0) emit helpTitle(QString());
  });
}

void TallyMenuBar::AddPictures(bool tutor_present) {
  auto* corner = new QWidget(bar_);
  auto* layout = new QHBoxLayout(corner);
  layout->setContentsMargins(0, 0, 4, 0);
  layout->setSpacing(2);
  const int bar_height = bar_->sizeHint().height();
  // The picture size follows the bar's height: 24 or more gives 22 pixels, 20 to 23 gives 18, and
  // less gives 14. A 21-pixel bar thus gets 18-pixel pictures, each drawn in an area twice as wide
  // as it is high.
  const int size = bar_height >= 24 ? 22 : bar_height >= 20 ? 18 : 14;
  for (const TallyMenuPicture& item : TallyMenuPictures(tutor_present)) {
    if (item.command == tally_command::kMenuBarSpacer) continue;  // the corner stands apart
    auto* button = new QToolButton(corner);
    // A picture's help text is stored under its command number plus kPictureOffset, while the
    // button itself emits the plain number.
    int identifier = item.command + tally_command::kPictureOffset;
    button->setIcon(ToolbarPicture(DrawingOf(item.picture), size));
    button->setIconSize(QSize(size * 2, size));
    button->setAutoRaise(true);
    button->setObjectName(Text(MenuPictureName(item.picture, bar_height)));
    button->setAccessibleName(Text(TallyMenuHelpText(identifier, false)));
    button->setEnabled(TallyCommandAvailable(item.command, features_));
    button->setFocusPolicy(Qt::NoFocus);  // the same commands are in the menus
    int command_number = item.command;
    connect(button, &QToolButton::clicked, this,
            [this, command_number] { emit command(command_number); });
    layout->addWidget(button);
    pictures_[item.command] = button;
  }
  bar_->setCornerWidget(corner, Qt::TopRightCorner);
}

QAction* TallyMenuBar::action(int command_number) const {
  auto found = actions_.find(command_number);
  return found == actions_.end() ? nullptr : found->second;
}

QToolButton* TallyMenuBar::picture(int command_number) const {
  auto found = pictures_.find(command_number);
  return found == pictures_.end() ? nullptr : found->second;
}

void TallyMenuBar::ShowToggles(bool balloons, bool big, bool portrait, bool syncing) {
  actions_[tally_command::kBalloons]->setText(Text(BalloonsToggleText(balloons)));
  actions_[tally_command::kBalloons]->setChecked(balloons);
  actions_[tally_command::kBigWindow]->setText(Text(BigWindowToggleText(big)));
  actions_[tally_command::kBigWindow]->setChecked(big);
  actions_[tally_command::kPortraitWindow]->setText(Text(PortraitToggleText(portrait)));
  actions_[tally_command::kPortraitWindow]->setChecked(portrait);
  // Cloud sync keeps its text; only its check mark changes.
  actions_[tally_command::kCloudSync]->setChecked(syncing);
}

void TallyMenuBar::ShowDarkPalette(bool on) {
  actions_[tally_command::kDarkPalette]->setText(Text(DarkPaletteToggleText(on)));
  actions_[tally_command::kDarkPalette]->setChecked(on);
}

void TallyMenuBar::ShowBalloons(bool on) {
  balloons_ = on;
  // The picture items' balloons are set as their tooltips. The menu titles have no widget of their
  // own, so eventFilter shows their balloons when balloons_ is set.
  for (auto& [command_number, button] : pictures_) {
    button->setToolTip(
        on ? BalloonMarkup(
                 Text(TallyMenuHelpText(command_number + tally_command::kPictureOffset, false)),
                 QToolTip::font())
           : QString());
  }
  // Hides a balloon that is already on screen, so turning balloons off takes effect at once.
  if (!on) QToolTip::hideText();
}

void TallyMenuBar::SetBusy(bool busy) {
  using namespace tally_command;
  for (int command_number : {kPrint, kCharts, kNewCollection, kBigWindow, kPortraitWindow}) {
    // action() returns null for a number the menus lack, so each one is checked.
    if (QAction* item = action(command_number)) item->setEnabled(!busy);
  }
  // Of the picture items, only Print's is disabled here.
  if (QToolButton* print = picture(kPrint)) print->setEnabled(!busy);
}

bool TallyMenuBar::eventFilter(QObject* watched, QEvent* event) {
  // Each tooltip event on the bar itself is consumed by returning true, so Qt's own tooltip never
  // appears there; actionAt maps the mouse position to the menu title under it.
  if (watched == bar_ && event->type() == QEvent::ToolTip) {
    auto* help = static_cast<QHelpEvent*>(event);
    auto found = menu_help_.find(bar_->actionAt(help->pos()));
    if (balloons_ && found != menu_help_.end()) {
      QToolTip::showText(help->globalPos(), BalloonMarkup(Text(found->second), QToolTip::font()),
                         bar_);
    } else {
      QToolTip::hideText();
    }
    return true;
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace mx::ui
