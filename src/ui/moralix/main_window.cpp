#include "ui/moralix/main_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QResizeEvent>
#include <QScreen>
#include <QShortcut>
#include <QToolButton>
#include <QToolTip>
#include <filesystem>
#include <system_error>

#include "content/bonus_library.h"
#include "content/builtin_resources.h"
#include "content/catalogue.h"
#include "platform/other_copies.h"
#include "platform/text.h"
#include "preferences/quotes.h"
#include "preferences/toolbar.h"
#include "scores/completion_message.h"
#include "scores/score_merge.h"
#include "shell/commands.h"
#include "shell/window_layout.h"
#include "tutoring/references.h"
#include "ui/common/balloon_text.h"
#include "ui/common/palette.h"
#include "ui/common/program_fonts.h"
#include "ui/common/splash_overlay.h"
#include "ui/common/toolbar_pictures.h"
#include "ui/moralix/last_user_dialog.h"
#include "ui/moralix/name_dialog.h"
#include "ui/moralix/picker_dialog.h"
#include "ui/moralix/picture_window.h"

namespace mx::ui {

namespace {

constexpr int kCentredTop = 40;
constexpr int kScreenLeft = 4;
constexpr int kWrongAnswerPause = 500;

Rect ToRect(const QRect& rect) {
  return {rect.left(), rect.top(), rect.width(), rect.height()};
}
QRect ToQRect(const Rect& rect) {
  return QRect(rect.left, rect.top, rect.width, rect.height);
}

QString FolderOf(const QString& program_path) {
  return QFileInfo(program_path).absolutePath();
}

std::filesystem::path ToPath(const QString& path) {
  return std::filesystem::path(path.toStdString());
}

}  // namespace

MainWindow::MainWindow(TutorStart start, TutorServices services)
    : start_(std::move(start)),
      services_(services),
      settings_(start_.data_folder),
      random_(Random::FromEnvironment()),
      run_(MakeSetSources(&BuiltinResources(),
                          {ToPath(FolderOf(start_.program_path)), start_.data_folder}),
           random_),
      player_(*this) {
  setObjectName(QStringLiteral("Moralix32qvw"));
  setAcceptDrops(true);
  clock_.start();
  screen_area_ = new QWidget(this);
  screen_area_->setAutoFillBackground(true);
  screen_area_->installEventFilter(this);
  setCentralWidget(screen_area_);
  screen_ = new ScreenView(screen_area_);
  screen_->SetPointerParking(
      [this] { return mapToGlobal(QPoint(width() / 2, menuBar()->geometry().top() + 2)); });
  connect(screen_, &ScreenView::actionChosen, this, &MainWindow::OnAction);
  connect(screen_, &ScreenView::linkChosen, this, &MainWindow::OnLink);
  connect(screen_, &ScreenView::contextMenuWanted, this,
          [this](const QPoint& at) { popup_menu()->exec(at); });
  SetTitleText(std::string(kWelcomeTitle));
  Initialise();
}

MainWindow::~MainWindow() {
  if (busy_) QApplication::restoreOverrideCursor();
}

// ---------------------------------------------------------------------------------------------
// Start-up

void MainWindow::Initialise() {
  std::error_code error;
  std::filesystem::create_directories(start_.data_folder, error);
  CreateOnlineController();
  // Settings kept in the cloud folder are taken over on a new computer.
  if (SettingsAreNew(settings_) && !start_.portable) {
    if (std::optional<std::filesystem::path> cloud = online_->CloudFolder()) {
      SyncSettingsFile(settings_.path(), *cloud);
    }
  }
  options_ = LoadTutorSettings(settings_);
  identity_ = options_.identity;
  WriteStartRecord(settings_, start_.program_path.toStdString(), start_.data_folder.string(),
                   start_.arguments.parameters);
  online_->StartupSync();
  colours_ = SchemeColours(options_.colour_scheme, options_.saturation, random_);
  run_.SetStudent(identity_.first, identity_.last);
  run_.SetRandomColours(options_.colour_scheme == kRandomScheme);

  BuildMenus();
  BuildToolbar();
  InstallAccelerators();
  UpdateMenuTexts();
  RebuildReadingsMenu();
  ApplyColours();

  connect(&timer_, &QTimer::timeout, screen_, &ScreenView::RemoveStraySelection);
  timer_.start(500);

  // The other running copies are needed only at closing; they are looked for once the window
  // has appeared.
  QTimer::singleShot(250, this, [this] {
    QString folder = start_.copies_folder.isEmpty()
                         ? platform::RunningCopies::DefaultFolder(QStringLiteral("moralix"))
                         : start_.copies_folder;
    copies_ = new platform::RunningCopies(
        folder, [this] { close(); }, this);
  });

  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    setGeometry(ToQRect(MainWindowPlacement(ToRect(screen->availableGeometry()))));
  }
}

void MainWindow::CreateOnlineController() {
  splash_ = new SplashOverlay(screen_area_);
  TutorWindowHooks hooks;
  hooks.dialogs = this;
  hooks.show_status = [this](const std::string& text) { SetTransientTitle(text); };
  hooks.restore_title = [this] { RestoreTitle(); };
  hooks.show_splash = [this](const std::string& text) { splash_->ShowText(text); };
  hooks.quit = [this] { close(); };
  hooks.dialog_on_show = [this] { return dialog_on_show(); };
  hooks.title_text = [this] { return title_text_; };
  hooks.main_font = [this] { return screen_->font(); };
  hooks.syncing_changed = [this] { UpdateMenuTexts(); };
  hooks.focus_screen = [this] { FocusScreen(); };
  OnlinePlaces places;
  places.program = Program::kMoralix;
  places.program_file = ToPath(start_.program_path);
  places.data_folder = start_.data_folder;
  places.sites = start_.sites;
  places.cloud_places = start_.cloud_places;
  if (start_.arguments.mac_wrapper) {
    // The about box names the wrapper's version, the second argument.
    QStringList words = QString::fromStdString(start_.arguments.parameters).split(' ');
    if (words.size() > 1) places.mac_wrapper_argument = words[1].toStdString();
  }
  online_ = new OnlineController(
      std::move(hooks), {services_.messages, services_.urls, services_.programs, services_.http},
      std::move(places), settings_, options_, start_.arguments.mac_wrapper,
      [this](int n) {
        random_.Reseed();
        return random_.RandInt(n);
      },
      this);
}

void MainWindow::Start() {
  LoadFontSettings();
  if (start_.arguments.direct_start) {
    AfterLastUser();
    return;
  }
  auto* dialog = new LastUserDialog(*this, identity_, this);
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  connect(dialog, &QDialog::finished, this, [this, dialog] {
    switch (dialog->answer()) {
      case LastUserDialog::Answer::kYes:
        break;
      case LastUserDialog::Answer::kNo:
        // Forgotten for this run only; the settings keep the names until new ones are saved.
        identity_ = Identity();
        run_.SetStudent("", "");
        break;
      case LastUserDialog::Answer::kQuit:
        quit_request_ = true;
        break;
    }
    if (quit_request_) {
      close();
      return;
    }
    AfterLastUser();
  });
  dialog->open();
  DrawTitle();
}

void MainWindow::AfterLastUser() {
  ApplyMainFont();
  if (start_.arguments.just_updated) {
    // The greeting after an update: the title, then the new version's date, then on.
    DrawTitle();
    QTimer::singleShot(3000, this, [this] {
      ShowStartScreen("\r\n \r\n");
      splash_->ShowText(UpdatedGreeting());
      QTimer::singleShot(6000, this, [this] {
        splash_->ShowText({});
        ApplyMainFont();
        FinishStartup();
      });
    });
    return;
  }
  if (identity_.last.empty()) {
    FirstRun();
    return;
  }
  FinishStartup();
}

void MainWindow::FirstRun() {
  options_.auto_size = true;
  ApplyMainFont();
  ShowStartScreen(std::string(kNewUserWelcome));
  OpenNameDialog([this] { AfterFirstRun(); });
}

void MainWindow::AfterFirstRun() {
  ShowStartScreen(NewUserGreeting(identity_));
  options_.error_sounds = options_.finish_music = options_.start_music = false;
  options_.fancy_quotes = true;
  settings_.WriteSetting(key::kQuotes, "1");
  UpdateMenuTexts();
  ShowStartScreen(std::string(kQuotesSample));
  FinishStartup();
}

void MainWindow::FinishStartup() {
  UpdateMenuTexts();
  startup_phase_ = false;
  if (!start_.arguments.file_argument.empty()) {
    ChooseSet(start_.arguments.file_argument);
  } else {
    ClearScreen();
  }
  if (options_.colour_scheme == kRandomScheme) NewRandomColours();
  if (screen_->screen().text.empty()) {
    ShowStartScreen(std::string(kMenuBarOverview));
    SetTitleText(std::string(kStartScreenTitle));
  }
  if (std::optional<std::string_view> aud = BuiltinResources().Find(kTextResourceType, "AUD")) {
    services_.speech.Speak(std::string(*aud));
  }
  startup_finished_ = true;
  FocusScreen();
  // The update countdown, unless started directly or with an exercise set.
  if (!start_.arguments.direct_start &&
      (start_.arguments.file_argument.empty() || start_.arguments.just_updated)) {
    online_->AutomaticCheck();
  }
  emit startupFinished();
}

void MainWindow::OpenNameDialog(std::function<void()> then) {
  auto store = [this](const Identity& names) {
    identity_ = names;
    run_.SetStudent(identity_.first, identity_.last);
    settings_.WriteSetting(key::kFirstName, identity_.first);
    settings_.WriteSetting(key::kLastName, identity_.last);
    UpdateMenuTexts();
  };
  auto* dialog = new NameDialog(*this, identity_, store, this);
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  connect(dialog, &QDialog::finished, this, [this, then = std::move(then)]() mutable {
    if (!then) {
      FocusScreen();
      return;
    }
    // The first run asks again until both names are given.
    if (!identity_.known() || identity_.last.empty()) {
      QMetaObject::invokeMethod(
          this, [this, then = std::move(then)]() mutable { OpenNameDialog(std::move(then)); },
          Qt::QueuedConnection);
      return;
    }
    then();
  });
  dialog->open();
}

// ---------------------------------------------------------------------------------------------
// Menus and toolbar

void MainWindow::BuildMenus() {
  for (const MenuSpec& menu_spec : MainMenus()) {
    QMenu* menu =
        menuBar()->addMenu(QString::fromLatin1(menu_spec.title.data(), menu_spec.title.size()));
    for (const MenuItemSpec& item : menu_spec.items) {
      if (item.command == command::kMacInfo && !start_.arguments.mac_wrapper) continue;
      if (item.command == 0) {
        menu->addSeparator();
        continue;
      }
      QAction* action = menu->addAction(platform::ToQString(item.text));
      int command = item.command;
      action->setData(command);
      action->setEnabled(CommandAvailable(command));
      // Commands that lead to the web sites are not shown in a build without sites.
      if (OnlineController::Handles(command)) action->setVisible(online_->Shown(command));
      connect(action, &QAction::triggered, this, [this, command] { RunCommand(command); });
      actions_[command] = action;
    }
    if (menu_spec.title == "&Tools") {
      if (QFileInfo::exists(MoratallyPath())) {
        menu->addSeparator();
        QAction* action = menu->addAction(platform::ToQString(kRunMoratallyText));
        action->setIcon(ToolbarPicture("MORATALLY", 16));
        action->setData(command::kRunMoratally);
        connect(action, &QAction::triggered, this, [this] { RunCommand(command::kRunMoratally); });
        actions_[command::kRunMoratally] = action;
      }
      if (start_.arguments.mac_wrapper) {
        menu->addSeparator();
        QAction* action = menu->addAction(platform::ToQString(kRunWindowsProgramsText));
        action->setEnabled(false);
        actions_[command::kRunWindowsPrograms] = action;
      }
    }
    connect(menu, &QMenu::hovered, this, [this](QAction* action) {
      SetTransientTitle(
          MenuHelpText(action->data().toInt(), action->isSeparator(), title_text_, MenuBarItems()));
    });
    connect(menu, &QMenu::aboutToHide, this, &MainWindow::RestoreTitle);
  }
  connect(menuBar(), &QMenuBar::hovered, this, [this](QAction* action) {
    int position = static_cast<int>(menuBar()->actions().indexOf(action));
    if (position >= 0) SetTransientTitle(BalloonText(position, title_text_, MenuBarItems()));
  });
  actions_[command::kBalloons]->setCheckable(true);
  actions_[command::kCloudSync]->setCheckable(true);
  menuBar()->installEventFilter(this);

  corner_ = new QWidget(menuBar());
  corner_layout_ = new QHBoxLayout(corner_);
  corner_layout_->setContentsMargins(0, 0, 4, 0);
  corner_layout_->setSpacing(2);
  readings_ = new QMenu(this);
  connect(readings_, &QMenu::aboutToHide, this, &MainWindow::RestoreTitle);
  connect(readings_, &QMenu::hovered, this, [this](QAction* action) {
    SetTransientTitle(
        MenuHelpText(action->data().toInt(), action->isSeparator(), title_text_, MenuBarItems()));
  });
  readings_button_ = new QToolButton(corner_);
  readings_button_->setText(platform::ToQString(kReadingsMenuTitle));
  readings_button_->setObjectName(QStringLiteral("readings"));
  readings_button_->setMenu(readings_);
  readings_button_->setPopupMode(QToolButton::InstantPopup);
  readings_button_->setAutoRaise(true);
  readings_button_->setToolButtonStyle(Qt::ToolButtonTextOnly);
  corner_layout_->addWidget(readings_button_);
  menuBar()->setCornerWidget(corner_, Qt::TopRightCorner);
}

void MainWindow::BuildToolbar() {
  for (auto& [command, button] : toolbar_buttons_) delete button;
  toolbar_buttons_.clear();
  int height = menuBar()->sizeHint().height();
  int picture = height >= 24 ? 22 : height < 20 ? 14 : 18;
  int position = 0;
  for (const ToolbarButton& shown : ShownToolbarButtons(options_.toolbar)) {
    auto* button = new QToolButton(corner_);
    int identifier = shown.command + command::kToolbarOffset;
    button->setIcon(ToolbarPicture(shown.picture, picture));
    button->setIconSize(QSize(picture * 2, picture));
    button->setAutoRaise(true);
    button->setEnabled(CommandAvailable(shown.command));
    button->setObjectName(QString::fromLatin1(shown.picture.data(), shown.picture.size()));
    connect(button, &QToolButton::clicked, this, [this, identifier] { RunCommand(identifier); });
    corner_layout_->insertWidget(position++, button);
    toolbar_buttons_[shown.command] = button;
  }
}

void MainWindow::RebuildReadingsMenu() {
  const ReadingsMenu& model = run_.readings_menu();
  readings_->clear();
  for (const ReadingsMenuEntry& entry : model.entries) {
    if (entry.command == 0) {
      readings_->addSeparator();
      continue;
    }
    QAction* action = readings_->addAction(platform::ToQString(entry.label));
    int command = entry.command;
    action->setData(command);
    action->setCheckable(entry.checked);
    action->setChecked(entry.checked);
    connect(action, &QAction::triggered, this, [this, command] { RunCommand(command); });
  }
  readings_->setEnabled(model.enabled);
  readings_button_->setEnabled(model.enabled);
}

QMenu* MainWindow::popup_menu() {
  if (popup_ == nullptr) {
    popup_ = new QMenu(this);
    QList<QAction*> bar = menuBar()->actions();
    for (int i = 0; i < 4 && i < bar.size(); ++i) {
      QAction* entry = popup_->addAction(
          QString::fromLatin1(kPopupMenuTitles[i].data(), kPopupMenuTitles[i].size()));
      entry->setMenu(bar[i]->menu());
    }
    popup_->addSeparator();
    popup_readings_ = popup_->addAction(platform::ToQString(kPopupReadingsTitle));
    popup_readings_->setMenu(readings_);
  }
  popup_readings_->setEnabled(run_.reading_shown());
  return popup_;
}

void MainWindow::UpdateMenuTexts() {
  actions_[command::kName]->setText(platform::ToQString(NameMenuText(identity_)));
  actions_[command::kColours]->setText(
      platform::ToQString(ColourMenuText(options_.colour_scheme, options_.saturation)));
  actions_[command::kFont]->setText(platform::ToQString(FontMenuText(options_.main_font)));
  actions_[command::kQuotes]->setText(platform::ToQString(QuotesMenuText(options_.fancy_quotes)));
  actions_[command::kSounds]->setText(platform::ToQString(
      SoundMenuText(options_.error_sounds, options_.finish_music, options_.start_music)));
  actions_[command::kBalloons]->setText(platform::ToQString(BalloonsMenuText(options_.balloons)));
  actions_[command::kBalloons]->setChecked(options_.balloons);
  actions_[command::kCloudSync]->setChecked(options_.syncing);
  for (auto& [command, button] : toolbar_buttons_) {
    button->setToolTip(options_.balloons ? BalloonMarkup(platform::ToQString(BalloonText(
                                                             command + command::kToolbarOffset,
                                                             title_text_, MenuBarItems())),
                                                         QToolTip::font())
                                         : QString());
  }
  readings_button_->setToolTip(
      options_.balloons ? BalloonMarkup(platform::ToQString(BalloonText(
                                            MenuBarItems() - 1, title_text_, MenuBarItems())),
                                        QToolTip::font())
                        : QString());
}

void MainWindow::InstallAccelerators() {
  struct Accelerator {
    QKeySequence keys;
    int command;
  };
  const Accelerator accelerators[] = {
      {QKeySequence(Qt::ALT | Qt::Key_5), command::kLoadSet},
      {QKeySequence(QKeyCombination(Qt::AltModifier | Qt::KeypadModifier, Qt::Key_5)),
       command::kLoadSet},
      {QKeySequence(Qt::ALT | Qt::Key_6), command::kName},
      {QKeySequence(QKeyCombination(Qt::AltModifier | Qt::KeypadModifier, Qt::Key_6)),
       command::kName},
      {QKeySequence(Qt::ALT | Qt::Key_7), command::kSounds},
      {QKeySequence(QKeyCombination(Qt::AltModifier | Qt::KeypadModifier, Qt::Key_7)),
       command::kSounds},
      {QKeySequence(Qt::ALT | Qt::Key_8), command::kViewScores},
      {QKeySequence(QKeyCombination(Qt::AltModifier | Qt::KeypadModifier, Qt::Key_8)),
       command::kViewScores},
      {QKeySequence(Qt::ALT | Qt::Key_0), command::kRepeatMessage},
      {QKeySequence(Qt::ALT | Qt::Key_4), command::kAuditoryFlag},
      {QKeySequence(Qt::Key_F1), command::kHelp},
  };
  for (const Accelerator& accelerator : accelerators) {
    auto* shortcut = new QShortcut(accelerator.keys, this);
    int command = accelerator.command;
    connect(shortcut, &QShortcut::activated, this, [this, command] { RunCommand(command); });
  }
}

int MainWindow::MenuBarItems() const {
  // The four menus, the spacer before the toolbar, the toolbar buttons and the readings menu.
  return 4 + 1 + static_cast<int>(toolbar_buttons_.size()) + 1;
}

void MainWindow::SetTransientTitle(const std::string& text) {
  setWindowTitle(QStringLiteral(" ") + platform::ToQString(text));
}

void MainWindow::RestoreTitle() {
  setWindowTitle(QStringLiteral(" ") + platform::ToQString(title_text_));
}

QAction* MainWindow::action(int command) const {
  auto it = actions_.find(command);
  return it == actions_.end() ? nullptr : it->second;
}

QToolButton* MainWindow::toolbar_button(int command) const {
  auto it = toolbar_buttons_.find(command);
  return it == toolbar_buttons_.end() ? nullptr : it->second;
}

// ---------------------------------------------------------------------------------------------
// Commands

bool MainWindow::CommandAvailable(int command) const {
  if (command >= command::kFirstReading && command <= command::kLastReading) return true;
  if (OnlineController::Handles(command)) return online_ != nullptr && online_->Available(command);
  switch (command) {
    case command::kLoadSet:
    case command::kExit:
    case command::kName:
    case command::kAuditoryFlag:
    case command::kStartProblems:
    case command::kBalloons:
    case command::kRepeatMessage:
      return true;
    case command::kRunMoratally:
      return QFileInfo::exists(MoratallyPath());
    default:
      return false;
  }
}

void MainWindow::RunCommand(int identifier) {
  int command = DispatchedCommand(identifier);
  if (!CommandAvailable(command)) return;
  if (command >= command::kFirstReading && command <= command::kLastReading) {
    player_.Play(run_.GoToReading(command - 360));
    return;
  }
  if (OnlineController::Handles(command)) {
    online_->Run(command);
    return;
  }
  switch (command) {
    case command::kLoadSet:
      OpenPicker();
      break;
    case command::kExit:
      close();
      break;
    case command::kName:
      OpenNameDialog(nullptr);
      break;
    case command::kAuditoryFlag:
      ToggleAutomaticReading();
      break;
    case command::kStartProblems:
      player_.Play(run_.StartProblems());
      break;
    case command::kBalloons:
      ToggleBalloons();
      break;
    case command::kRepeatMessage:
      services_.speech.Speak(auditory_.last_spoken.empty() ? auditory_.screen_message
                                                           : auditory_.last_spoken);
      break;
    case command::kRunMoratally: {
      QStringList arguments;
      for (const QString& argument : QCoreApplication::arguments().mid(1)) arguments << argument;
      services_.programs.Start(MoratallyPath(), arguments, FolderOf(start_.program_path));
      break;
    }
    default:
      break;
  }
}

void MainWindow::OpenPicker() {
  std::optional<StringTable> program = CatalogueStrings(BuiltinResources());
  std::optional<StringTable> bonus;
  if (std::optional<ResourceLibrary> library =
          OpenBonusLibrary({ToPath(FolderOf(start_.program_path)), start_.data_folder})) {
    bonus = CatalogueStrings(library->index());
  }
  auto catalogue = std::make_shared<Catalogue>(program.value_or(StringTable()), bonus);
  auto* dialog = new PickerDialog(*this, *catalogue, book_value_, run_.exercise_name(), this);
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  connect(dialog, &QDialog::finished, this, [this, dialog, catalogue](int result) {
    std::optional<std::string> chosen = dialog->chosen_set();
    FocusScreen();
    if (result == QDialog::Accepted && chosen) ChooseSet(*chosen);
  });
  dialog->open();
}

void MainWindow::ChooseSet(const std::string& name) {
  ExerciseRun::LoadOutcome outcome = run_.ChooseSet(name);
  player_.Play(std::move(outcome.effects));
  if (outcome.error != LoadError::kNone) ShowMessage(LoadErrorText(outcome.error, name));
  FocusScreen();
}

void MainWindow::OnAction(int digit, bool by_keyboard) {
  if (digit == 0) {
    player_.Play(run_.Next());
    return;
  }
  player_.Play(run_.Answer(digit));
  screen_->HighlightAction(digit, by_keyboard);
}

void MainWindow::OnLink(const std::string& link) {
  OpenReference(DecideReference(link, run_.picture_folder()));
}

void MainWindow::ToggleBalloons() {
  options_.balloons = !options_.balloons;
  settings_.WriteSetting(key::kBalloons, options_.balloons ? "1" : "0");
  UpdateMenuTexts();
  if (!options_.balloons) QToolTip::hideText();
}

void MainWindow::ToggleAutomaticReading() {
  bool was_on = auditory_.automatic_reading;
  auditory_.automatic_reading = true;
  services_.speech.Speak(AutomaticReadingToggleMessage(was_on, identity_));
  auditory_.automatic_reading = !was_on;
  settings_.WriteSetting(key::kAudhelp, auditory_.automatic_reading ? "1" : "0");
}

QString MainWindow::MoratallyPath() const {
  return QDir(FolderOf(start_.program_path)).filePath(QStringLiteral("moratally"));
}

void MainWindow::OpenDroppedFiles(const QStringList& paths) {
  if (paths.size() > 1) {
    for (const QString& path : paths) {
      services_.programs.Start(QCoreApplication::applicationFilePath(), {path},
                               FolderOf(start_.program_path));
    }
    return;
  }
  if (paths.size() == 1 && paths.front().contains(QStringLiteral(".mc2"), Qt::CaseInsensitive)) {
    ChooseSet(platform::ToCp1252Lossy(paths.front(), '?'));
  }
}

// ---------------------------------------------------------------------------------------------
// The screen

void MainWindow::PlaceScreen() {
  int top = screen_->mode() == ScreenView::Mode::kCentred ? kCentredTop : 0;
  screen_->setGeometry(kScreenLeft, top, std::max(0, screen_area_->width() - kScreenLeft),
                       std::max(0, screen_area_->height() - top));
}

void MainWindow::SetScreenMode(ScreenView::Mode mode) {
  if (screen_->mode() == mode) return;
  screen_->SetMode(mode);
  PlaceScreen();
  if (options_.auto_size && !showing_title_) ApplyMainFont();
}

void MainWindow::ApplyColours() {
  QPalette screen_palette = ScreenPalette(colours_, inverted_, screen_->palette());
  screen_->setPalette(screen_palette);
  screen_area_->setPalette(ScreenPalette(colours_, inverted_, screen_area_->palette()));
  update();
}

AutomaticHeight MainWindow::ComputeAutomatic() {
  // The sample depends on the face only; it is measured once per face.
  if (sample_face_ != options_.main_font) {
    QFont sample(platform::ToQString(options_.main_font));
    sample.setPixelSize(100);
    QFontMetrics metrics(sample);
    sample_size_ = QSize(
        metrics.horizontalAdvance(QString::fromLatin1(kProgramName.data(), kProgramName.size())),
        metrics.height());
    sample_face_ = options_.main_font;
  }
  return ComputeAutomaticHeight(screen_->width(), screen_->height(), sample_size_.width(),
                                sample_size_.height(), logicalDpiY());
}

void MainWindow::ApplyMainFont() {
  if (options_.main_font.empty()) return;
  if (options_.auto_size) font_height_ = ComputeAutomatic().height;
  QFont font(platform::ToQString(options_.main_font));
  font.setPixelSize(std::max(1, std::abs(font_height_)));
  if (showing_title_ || font != screen_->font()) screen_->ApplyTextFont(font);
  showing_title_ = false;
}

void MainWindow::LoadFontSettings() {
  font_height_ = ReadFontHeight(settings_, ComputeAutomatic().height);
  ApplyMainFont();
}

void MainWindow::DrawTitle() {
  RegisterTitleFont();
  SetScreenMode(ScreenView::Mode::kCentred);
  int width = screen_area_->width();
  QFont font(kTitleFamily);
  font.setPixelSize(std::max(1, TitleMeasureHeight(width)));
  int measured = QFontMetrics(font).horizontalAdvance(
      QString::fromLatin1(kProgramName.data(), kProgramName.size()));
  font.setPixelSize(std::max(1, TitleFontHeight(width, measured)));
  screen_->ApplyTextFont(font);
  showing_title_ = true;
  Screen title;
  title.text = Quoted(kProgramName);
  screen_->SetScreen(title);
  if (auditory_.automatic_reading) services_.speech.Speak(" ");
}

std::string MainWindow::Quoted(std::string_view text) const {
  return ConvertQuotes(text, options_.fancy_quotes);
}

void MainWindow::UpdateActionRange() {
  screen_->SetActionRange(run_.action_floor(), run_.answer_count());
}

void MainWindow::FocusScreen() {
  screen_->setFocus(Qt::OtherFocusReason);
}

// ---------------------------------------------------------------------------------------------
// The engine's effects

void MainWindow::SetTitleText(const std::string& text) {
  title_text_ = text;
  RestoreTitle();
}

void MainWindow::SetBusy(bool busy) {
  if (busy == busy_) return;
  busy_ = busy;
  if (busy) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
  } else {
    QApplication::restoreOverrideCursor();
  }
}

void MainWindow::ClearScreen() {
  screen_->SetScreen(Screen());
}

void MainWindow::ShowScreen(const Screen& screen) {
  if (inverted_) {
    inverted_ = false;
    ApplyColours();
  }
  SetScreenMode(ScreenView::Mode::kScrolling);
  if (showing_title_) ApplyMainFont();
  Screen shown = screen;
  shown.text = Quoted(screen.text);
  screen_->SetScreen(shown);
  UpdateActionRange();
}

void MainWindow::ShowStartScreen(const std::string& text) {
  SetScreenMode(ScreenView::Mode::kCentred);
  if (showing_title_) ApplyMainFont();
  Screen shown;
  shown.text = Quoted(text);
  screen_->SetScreen(shown);
  UpdateActionRange();
}

void MainWindow::ShowMessage(const std::string& text) {
  services_.messages.ShowMessage(this, text);
}

void MainWindow::ShowMessage(QWidget* owner, const std::string& text) {
  services_.messages.ShowMessage(owner, text);
}

void MainWindow::WrongAnswer() {
  // The wrong-answer cursor; without sound effects it marks the half-second pause.
  screen_->ShowWrongCursor(kWrongAnswerPause);
}

void MainWindow::OpenReference(const ReferenceAction& reference) {
  QString target = platform::ToQString(reference.target);
  switch (reference.kind) {
    case ReferenceAction::Kind::kNone:
      break;
    case ReferenceAction::Kind::kBrowser:
      services_.urls.Open(QUrl(target));
      break;
    case ReferenceAction::Kind::kDocument:
      services_.urls.Open(QUrl::fromLocalFile(target));
      break;
    case ReferenceAction::Kind::kPicture: {
      if (picture_window_ == nullptr) picture_window_ = new PictureWindow(this);
      QRect screen = QWidget::screen()->availableGeometry();
      picture_window_->setGeometry(
          ToQRect(PictureWindowPlacement(ToRect(screen), ToRect(frameGeometry()))));
      picture_window_->ShowPicture(target);
      break;
    }
  }
}

void MainWindow::SetPictureFolder(const std::string& folder) {
  if (folder.empty()) return;
  QRect screen = QWidget::screen()->availableGeometry();
  setGeometry(ToQRect(MainWindowBesidePictures(ToRect(screen))));
}

void MainWindow::ReadingsMenuChanged() {
  RebuildReadingsMenu();
}

void MainWindow::NewRandomColours() {
  if (options_.colour_scheme != kRandomScheme) return;
  colours_ = SchemeColours(kRandomScheme, options_.saturation, random_);
  ApplyColours();
}

void MainWindow::ShowBanner() {
  DrawTitle();
}

bool MainWindow::RecordScore(const ScoreRecordRequest& record) {
  DiskScoreFileSystem files;
  return AppendScoreRecord(start_.data_folder, record.last_name, record.first_name, record.exercise,
                           record.score, options_.error_sounds, {files, *this, random_});
}

void MainWindow::InvertColours() {
  inverted_ = true;
  ApplyColours();
}

bool MainWindow::PlayCompletionMusic() {
  return false;
}

void MainWindow::RestoreFont() {
  inverted_ = false;
  ApplyColours();
  ApplyMainFont();
}

void MainWindow::ShowCompletionMessage(const ScoreRecordRequest& record, bool music_playing) {
  ShowMessage(CompletionMessage(record.first_name, record.last_name, record.exercise, record.score,
                                start_.portable, music_playing));
}

void MainWindow::MergeScoreFiles() {
  online_->SyncNow();
}

std::int64_t MainWindow::NowMilliseconds() {
  return clock_.elapsed();
}

void MainWindow::ScheduleResume(int milliseconds) {
  QTimer::singleShot(milliseconds, this, [this] { player_.Resume(); });
}

void MainWindow::Beep() {
  QApplication::beep();
}

// ---------------------------------------------------------------------------------------------
// Dialogs and auditory mode

bool MainWindow::HandleDialogAltKey(QDialog* dialog, char key) {
  if (startup_phase_ && !AltKeyAllowedDuringStartup(key)) return false;
  std::optional<AltKeyCommand> found = DialogAltKey(key);
  if (!found || !CommandAvailable(found->command)) return false;
  if (found->closes) {
    dialog->reject();
    services_.speech.StopSpeaking();
  }
  int command = found->command;
  QMetaObject::invokeMethod(
      this, [this, command] { RunCommand(command); }, Qt::QueuedConnection);
  return found->closes;
}

void MainWindow::SpeakPrompt(const std::string& text) {
  auditory_.last_spoken = text;
  services_.speech.Speak(text);
}

void MainWindow::RememberSpoken(const std::string& text) {
  auditory_.last_spoken = text;
}

void MainWindow::DialogOpened(QDialog* dialog) {
  dialog_on_show_ = dialog;
}

void MainWindow::DialogClosed(QDialog* dialog) {
  if (dialog_on_show_ == dialog) dialog_on_show_ = nullptr;
  auditory_.last_spoken.clear();
  auditory_.screen_message = screen_->screen().text;
  services_.speech.StopSpeaking();
}

// ---------------------------------------------------------------------------------------------
// Window events

void MainWindow::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  if (isVisible() && event->oldSize().isValid() && event->oldSize() != event->size()) {
    screen_->SetJustResized();
  }
  if (auto* dialog = qobject_cast<TutorDialog*>(dialog_on_show_.data())) {
    dialog->PlaceOverMainWindow();
  }
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == screen_area_ && event->type() == QEvent::Resize) {
    PlaceScreen();
    if (options_.auto_size && !showing_title_) ApplyMainFont();
  } else if (watched == menuBar() && event->type() == QEvent::ToolTip) {
    auto* help = static_cast<QHelpEvent*>(event);
    QAction* item = menuBar()->actionAt(help->pos());
    int position = static_cast<int>(menuBar()->actions().indexOf(item));
    if (options_.balloons && position >= 0) {
      QToolTip::showText(
          help->globalPos(),
          BalloonMarkup(platform::ToQString(BalloonText(position, title_text_, MenuBarItems())),
                        QToolTip::font()),
          menuBar());
    } else {
      QToolTip::hideText();
    }
    return true;
  }
  return QMainWindow::eventFilter(watched, event);
}

void MainWindow::closeEvent(QCloseEvent* event) {
  if (!closing_) {
    closing_ = true;
    bool shift = start_.shift_held
                     ? start_.shift_held()
                     : (QGuiApplication::queryKeyboardModifiers() & Qt::ShiftModifier) != 0;
    if (shift && copies_ != nullptr) copies_->CloseOthers();
    timer_.stop();
    if (picture_window_ != nullptr) picture_window_->close();
    online_->Shutdown();
  }
  event->accept();
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
  const QMimeData* data = event->mimeData();
  if (!data->hasUrls()) return;
  QList<QUrl> urls = data->urls();
  bool files =
      std::all_of(urls.begin(), urls.end(), [](const QUrl& url) { return url.isLocalFile(); });
  bool one_set = urls.size() == 1 &&
                 urls.front().toLocalFile().contains(QStringLiteral(".mc2"), Qt::CaseInsensitive);
  if (files && (urls.size() > 1 || one_set)) event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event) {
  QStringList paths;
  for (const QUrl& url : event->mimeData()->urls()) paths << url.toLocalFile();
  event->acceptProposedAction();
  OpenDroppedFiles(paths);
}

}  // namespace mx::ui
