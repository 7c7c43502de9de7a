/*
 * Builds and keeps up the menu bar from the command table: the menus, the toolbar buttons and
 * readings button in the bar's top-right corner, the keyboard shortcuts and the right-click popup.
 * Every menu item, button, shortcut and reading entry runs its command number through the command
 * registry. The maps actions_ and toolbar_buttons_, keyed by command number, let the later
 * refreshes of enabled state, texts, check marks and pictures find them. Build runs BuildCorner
 * before RebuildToolbar because the buttons are placed in the corner widget it creates. A switch
 * between a dark and a light palette redraws every picture.
 */
#include "ui/moralix/menu_bar.h"

#include <QAction>
#include <QApplication>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <QToolButton>
#include <QToolTip>

#include "platform/text.h"
#include "preferences/toolbar.h"
#include "shell/command_table.h"
#include "ui/common/balloon_text.h"
#include "ui/common/palette.h"
#include "ui/common/toolbar_pictures.h"
#include "ui/moralix/command_registry.h"
#include "ui/moralix/screen_presenter.h"

namespace mx::ui {

namespace {

// A balloon broken into lines at most 250 pixels wide.
QString Balloon(const std::string& text) {
  // The markup is measured with the tooltip font, so lines break where the balloon will show them.
  return BalloonMarkup(platform::ToQString(text), QToolTip::font());
}

}  // namespace

namespace {

// Menu pictures are drawn this high.
constexpr int kMenuPictureHeight = 16;

QString Latin1(std::string_view text) {
  // The size is passed along, so the view needs no terminator.
  return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// The picture height of the toolbar buttons for the menu bar's height.
int ToolbarPictureHeight(int menu_bar_height) {
  // For example a bar 26 pixels high gets 22-pixel pictures, one 22 high gets 18, and one 19 high
  // gets 14.
  if (menu_bar_height >= 24) return 22;
  return menu_bar_height < 20 ? 14 : 18;
}

}  // namespace

MenuBar::MenuBar(QMainWindow& window, TutorSession& session, CommandRegistry& commands,
                 ScreenPresenter& presenter)
    : QObject(&window),
      window_(window),
      bar_(window.menuBar()),
      session_(session),
      commands_(commands),
      presenter_(presenter) {
  connect(&commands_, &CommandRegistry::availabilityChanged, this, &MenuBar::RefreshEnabled);
  connect(&presenter_, &ScreenPresenter::coloursApplied, this, &MenuBar::ApplyColours);
}

void MenuBar::Build() {
  BuildMenus();
  BuildCorner();
  RebuildToolbar();
  InstallAccelerators();
  RefreshTexts();
  RebuildReadings();
}

void MenuBar::BuildMenus() {
  for (const MenuSpec& spec : MainMenus()) {
    QMenu* menu = bar_->addMenu(Latin1(spec.title));
    for (std::size_t i = 0; i < spec.items.size(); ++i) {
      int command = spec.items[i];
      // kNone in a menu spec marks a separator.
      if (command == command::kNone) {
        // A separator stands only before an item that is shown.
        bool before_item = i + 1 < spec.items.size() && spec.items[i + 1] != command::kNone &&
                           session_.CommandShown(spec.items[i + 1]);
        if (before_item) menu->addSeparator();
        continue;
      }
      if (!session_.CommandShown(command)) continue;
      const CommandInfo* info = FindCommand(command);
      QAction* action = menu->addAction(platform::ToQString(info->menu_text));
      action->setData(command);
      action->setCheckable(info->checkable);
      action->setEnabled(commands_.Enabled(command));
      if (std::string_view picture = MenuPicture(command); !picture.empty()) {
        action->setIcon(ToolbarPicture(picture, kMenuPictureHeight, dark_));
      }
      // A command with a submenu from the registry opens that submenu instead of running when
      // triggered.
      if (QMenu* submenu = commands_.Submenu(command)) {
        action->setMenu(submenu);
      } else {
        connect(action, &QAction::triggered, this, [this, command] { commands_.Run(command); });
      }
      // Kept by command so RefreshEnabled, RefreshTexts and RefreshPictures can reach the item
      // later.
      actions_[command] = action;
    }
    connect(menu, &QMenu::hovered, this, [this](QAction* action) {
      // A separator carries no command in its data, so the separator flag is passed as well.
      presenter_.ShowTransientTitle(MenuHelpText(action->data().toInt(), action->isSeparator(),
                                                 presenter_.title_text(), ItemCount()));
    });
    // Closing the menu puts the normal title back.
    connect(menu, &QMenu::aboutToHide, &presenter_, &ScreenPresenter::RestoreTitle);
    connect(menu, &QMenu::aboutToShow, this, &MenuBar::menuOpened);
  }
  connect(bar_, &QMenuBar::hovered, this, [this](QAction* action) {
    // The position of the hovered top-level menu chooses its text; indexOf gives -1 when no menu
    // is hovered.
    int position = static_cast<int>(bar_->actions().indexOf(action));
    if (position >= 0) {
      presenter_.ShowTransientTitle(BalloonText(position, presenter_.title_text(), ItemCount()));
    }
  });
  // The bar's tooltip events go to eventFilter below.
  bar_->installEventFilter(this);
}

void MenuBar::BuildCorner() {
  corner_ = new QWidget(bar_);
  corner_layout_ = new QHBoxLayout(corner_);
  corner_layout_->setContentsMargins(0, 0, 4, 0);
  corner_layout_->setSpacing(2);
  readings_ = new QMenu(&window_);
  connect(readings_, &QMenu::aboutToHide, &presenter_, &ScreenPresenter::RestoreTitle);
  connect(readings_, &QMenu::aboutToShow, this, &MenuBar::menuOpened);
  connect(readings_, &QMenu::hovered, this, [this](QAction* action) {
    presenter_.ShowTransientTitle(MenuHelpText(action->data().toInt(), action->isSeparator(),
                                               presenter_.title_text(), ItemCount()));
  });
  readings_button_ = new QToolButton(corner_);
  readings_button_->setText(platform::ToQString(kReadingsMenuTitle));
  readings_button_->setObjectName(QStringLiteral("readings"));
  readings_button_->setAccessibleName(QStringLiteral("Readings"));
  readings_button_->setMenu(readings_);
  readings_button_->setPopupMode(QToolButton::InstantPopup);
  readings_button_->setAutoRaise(true);
  readings_button_->setToolButtonStyle(Qt::ToolButtonTextOnly);
  corner_layout_->addWidget(readings_button_);
  bar_->setCornerWidget(corner_, Qt::TopRightCorner);
}

void MenuBar::RebuildToolbar() {
  // The old buttons are deleted first, so rebuilding does not pile them up in the corner.
  for (auto& [command, button] : toolbar_buttons_) delete button;
  toolbar_buttons_.clear();
  // The picture height follows the bar's hinted height, and each button is twice as wide as it is
  // high.
  int picture = ToolbarPictureHeight(bar_->sizeHint().height());
  int position = 0;
  for (const ToolbarButton& shown : ShownToolbarButtons(session_.options().toolbar)) {
    auto* button = new QToolButton(corner_);
    // The button runs the command shifted by kToolbarOffset, while its enabled state and its map
    // key use the plain command.
    int identifier = shown.command + command::kToolbarOffset;
    button->setIcon(ToolbarPicture(shown.picture, picture, dark_));
    button->setIconSize(QSize(picture * 2, picture));
    button->setAutoRaise(true);
    button->setEnabled(commands_.Enabled(shown.command));
    button->setObjectName(Latin1(shown.picture));
    button->setAccessibleName(Latin1(shown.caption));
    connect(button, &QToolButton::clicked, this, [this, identifier] { commands_.Run(identifier); });
    // Buttons are inserted from position 0 on, so they stand left of the readings button that
    // BuildCorner added first.
    corner_layout_->insertWidget(position++, button);
    toolbar_buttons_[shown.command] = button;
  }
  // The new buttons need their balloons.
  RefreshTexts();
}

void MenuBar::RebuildReadings() {
  const ReadingsMenu& model = session_.run().readings_menu();
  // The readings menu is rebuilt from scratch at every call, with fresh actions and connections.
  readings_->clear();
  for (const ReadingsMenuEntry& entry : model.entries) {
    if (entry.command == command::kNone) {
      readings_->addSeparator();
      continue;
    }
    QAction* action = readings_->addAction(platform::ToQString(entry.label));
    int command = entry.command;
    action->setData(command);
    action->setCheckable(entry.checked);
    action->setChecked(entry.checked);
    connect(action, &QAction::triggered, this, [this, command] { commands_.Run(command); });
  }
  readings_->setEnabled(model.enabled);
  readings_button_->setEnabled(model.enabled);
}

void MenuBar::ApplyColours() {
  // The menu palette is derived from the session's colours over the application's palette for the
  // bar.
  QPalette colours = MenuPalette(session_.colours(), QApplication::palette(bar_));
  bar_->setPalette(colours);
  corner_->setPalette(colours);
  for (QAction* item : bar_->actions()) {
    if (item->menu() != nullptr) item->menu()->setPalette(colours);
  }
  readings_->setPalette(colours);
  if (popup_ != nullptr) popup_->setPalette(colours);
  bool dark = IsDarkPalette(colours);
  // Pictures are redrawn only when the darkness flips, since only that changes their ink.
  if (dark != dark_) {
    dark_ = dark;
    RefreshPictures();
  }
}

void MenuBar::RefreshPictures() {
  for (auto& [command, item] : actions_) {
    std::string_view picture = MenuPicture(command);
    if (!picture.empty()) item->setIcon(ToolbarPicture(picture, kMenuPictureHeight, dark_));
  }
  // The toolbar is rebuilt because its pictures are made when the buttons are created.
  RebuildToolbar();
}

QMenu* MenuBar::popup_menu() {
  // Built on the first call only; its entries share the bar's menus, so the items change in both
  // places.
  if (popup_ == nullptr) {
    popup_ = new QMenu(&window_);
    popup_->setPalette(readings_->palette());
    connect(popup_, &QMenu::aboutToShow, this, &MenuBar::menuOpened);
    QList<QAction*> menus = bar_->actions();
    const std::vector<MenuSpec>& specs = MainMenus();
    // Stops at the shorter of the spec list and the bar's menus.
    for (std::size_t i = 0; i < specs.size() && i < static_cast<std::size_t>(menus.size()); ++i) {
      QAction* entry = popup_->addAction(Latin1(specs[i].popup_title));
      entry->setMenu(menus[static_cast<qsizetype>(i)]->menu());
    }
    popup_->addSeparator();
    popup_readings_ = popup_->addAction(platform::ToQString(kPopupReadingsTitle));
    popup_readings_->setMenu(readings_);
  }
  // Refreshed at every call, because whether a reading is shown can change between popups.
  popup_readings_->setEnabled(session_.run().reading_shown());
  return popup_;
}

void MenuBar::RefreshTexts() {
  for (const MenuText& item : session_.MenuTexts()) {
    QAction* shown = action(item.command);
    if (shown == nullptr) continue;
    if (item.text) shown->setText(platform::ToQString(*item.text));
    if (shown->isCheckable()) shown->setChecked(item.checked);
  }
  bool balloons = session_.options().balloons;
  for (auto& [command, button] : toolbar_buttons_) {
    // A button's balloon uses the offset command number, the same one the button runs.
    button->setToolTip(balloons ? Balloon(BalloonText(command + command::kToolbarOffset,
                                                      presenter_.title_text(), ItemCount()))
                                : QString());
  }
  if (readings_button_ != nullptr) {
    readings_button_->setToolTip(
        balloons ? Balloon(BalloonText(ItemCount() - 1, presenter_.title_text(), ItemCount()))
                 : QString());
  }
  // Turning balloons off also hides one on show.
  if (!balloons) QToolTip::hideText();
}

void MenuBar::RefreshEnabled() {
  // Runs on each availabilityChanged from the registry.
  for (auto& [command, item] : actions_) item->setEnabled(commands_.Enabled(command));
  for (auto& [command, button] : toolbar_buttons_) button->setEnabled(commands_.Enabled(command));
}

void MenuBar::InstallAccelerators() {
  for (const Accelerator& accelerator : Accelerators()) {
    auto* shortcut =
        new QShortcut(QKeySequence(Latin1(accelerator.keys), QKeySequence::PortableText), &window_);
    int command = accelerator.command;
    connect(shortcut, &QShortcut::activated, this, [this, command] { commands_.Run(command); });
  }
}

int MenuBar::ItemCount() const {
  // The item count grows with the number of toolbar buttons shown.
  return MenuBarItemCount(static_cast<int>(toolbar_buttons_.size()));
}

QAction* MenuBar::action(int command) const {
  auto it = actions_.find(command);
  return it == actions_.end() ? nullptr : it->second;
}

QToolButton* MenuBar::toolbar_button(int command) const {
  auto it = toolbar_buttons_.find(command);
  return it == toolbar_buttons_.end() ? nullptr : it->second;
}

bool MenuBar::eventFilter(QObject* watched, QEvent* event) {
  // Every tooltip event on the bar is consumed: it becomes a balloon or hides one, so Qt's own
  // tooltip never appears.
  if (watched == bar_ && event->type() == QEvent::ToolTip) {
    auto* help = static_cast<QHelpEvent*>(event);
    QAction* item = bar_->actionAt(help->pos());
    int position = static_cast<int>(bar_->actions().indexOf(item));
    if (session_.options().balloons && position >= 0) {
      QToolTip::showText(help->globalPos(),
                         Balloon(BalloonText(position, presenter_.title_text(), ItemCount())),
                         bar_);
    } else {
      QToolTip::hideText();
    }
    return true;
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace mx::ui
