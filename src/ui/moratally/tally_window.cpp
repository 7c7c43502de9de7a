/*
 * Runs the score processor's main window. It builds the ScoreProcessor model with this window as
 * its host and shows the model's screen in the controls, menu bar and status bar. Control signals
 * call the processor's methods. Changes come back through ScreenChanged to Refresh, which copies
 * the whole TallyScreen into the controls while refreshing_ or signal blockers keep those changes
 * from being sent back. While a recording run is going, redraws are spaced out by PumpEvents,
 * which also keeps the event loop turning. Commands from menus, picture items and keys go through
 * RunCommand, which passes the online ones to TallyOnlineController and the chart ones to
 * ChartsController.
 */
#include "ui/moratally/tally_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QShortcut>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>

#include <QToolTip>

#include "platform/clipboard.h"
#include "platform/paths.h"
#include "platform/text.h"
#include "reports/moratally_commands.h"
#include "ui/common/balloon_text.h"

namespace mx::ui {

namespace {

const QColor kNavy(0, 0, 128);
constexpr int kPumpMilliseconds = 30;
const QColor kPeach(255, 238, 221);

QString Text(std::string_view text) {
  return platform::ToQString(text);
}

// paths chooses PathToQString for file-system texts and Text for all others.
QStringList TextList(const std::vector<std::string>& texts, bool paths) {
  QStringList list;
  list.reserve(static_cast<qsizetype>(texts.size()));
  for (const std::string& text : texts) {
    list << (paths ? platform::PathToQString(text) : Text(text));
  }
  return list;
}

QStringList ItemsOf(const QListWidget* list) {
  QStringList items;
  for (int i = 0; i < list->count(); ++i) items << list->item(i)->text();
  return items;
}

// An unchanged list is left alone, so Refresh does not reset the selection or scroll position of a
// list that still shows the same items.
void SetItems(QListWidget* list, const QStringList& items) {
  if (ItemsOf(list) == items) return;
  list->clear();
  list->addItems(items);
}

QStringList ItemsOf(const QComboBox* box) {
  QStringList items;
  for (int i = 0; i < box->count(); ++i) items << box->itemText(i);
  return items;
}

// The drop-down list and the text of a box, changed only where they differ (the teacher may be
// typing in it).
void SetBox(QComboBox* box, const QStringList& items, const QString& text) {
  // clear() would empty the box's text, so the text is put back after the list is refilled; index
  // -1 keeps no list item chosen over it.
  if (ItemsOf(box) != items) {
    QSignalBlocker block(box);
    box->clear();
    box->addItems(items);
    box->setCurrentIndex(-1);
    box->setEditText(text);
  }
  if (box->currentText() != text) {
    QSignalBlocker block(box);
    box->setEditText(text);
    if (!box->hasFocus()) box->lineEdit()->setCursorPosition(0);  // a long path from its start
  }
}

// A balloon broken into lines at most 250 pixels wide.
QString BalloonText(const std::string& text) {
  return BalloonMarkup(Text(text), QToolTip::font());
}

void SetChecked(QAbstractButton* button, bool checked) {
  // Blocking stops the programmatic change from emitting toggled, so it is not taken as the
  // teacher's choice.
  QSignalBlocker block(button);
  button->setChecked(checked);
}

}  // namespace

TallyWindow::TallyWindow(TallyStartup startup, const TallyServices& services)
    : startup_(std::move(startup)), services_(services) {
  setObjectName(QStringLiteral("Moralix32score"));
  TallyStart start;
  start.folders = startup_.folders;
  start.program = platform::ToPath(startup_.program_path).string();
  start.arguments = startup_.arguments;
  start.default_student_disk = startup_.default_student_disk;
  // The processor gets this window as its host and calls back into it with ScreenChanged,
  // ShowMessage and the rest.
  processor_ = std::make_unique<ScoreProcessor>(std::move(start), static_cast<TallyHost&>(*this));
  collecting_ = new CollectingController(*processor_, services_.drives, this);
  collecting_->DiscardBlockAtStartup();
  // Start runs before the controls exist; any ScreenChanged it causes reaches Refresh, which
  // returns while controls_.heading is still null.
  processor_->Start();

  layout_ = processor_->layout();
  setFont(TallyFont(layout_));
  QPalette colours = palette();
  colours.setColor(QPalette::Window, kPeach);
  colours.setColor(QPalette::WindowText, kNavy);
  setPalette(colours);
  // The icon is drawn once the window is on the screen, off the start-up's critical path.
  QTimer::singleShot(0, this, [this] { setWindowIcon(TallyIcon()); });

  auto* central = new QWidget(this);
  central->setAutoFillBackground(true);
  setCentralWidget(central);
  controls_ = BuildTallyControls(central, layout_);
  TallyFeatures features;
  // The tutor counts as present when something named moralix exists beside this program; see
  // TutorPath.
  features.tutor_present = QFileInfo::exists(TutorPath());
  features.online_dialogs = true;
  menu_bar_ = new TallyMenuBar(menuBar(), features);
  charts_ = new ChartsController(*processor_, services_, IsBig(layout_) ? 16 : 13, this);
  connect(charts_, &ChartsController::darkPaletteChanged, this, [this] { Refresh(); });
  online_ =
      new TallyOnlineController(*this, *processor_, startup_, services_, [this] { Refresh(); });
  statusBar()->setSizeGripEnabled(true);
  // Connect and ShowBalloons need menu_bar_, and Refresh also needs charts_, so all of these are
  // built first; Refresh then shows the first screen with everything in place.
  Connect();
  InstallKeys();
  ShowBalloons();
  Refresh();

  QSize size = TallyWindowSize(layout_);
  // TallyWindowSize covers the client area only, so the heights of the menu bar and status bar are
  // added.
  resize(size.width(),
         size.height() + menuBar()->sizeHint().height() + statusBar()->sizeHint().height());
  CentreOnScreen();
  controls_.students->setFocus(Qt::OtherFocusReason);
  last_pump_.start();
  // Collecting starts only after the first Refresh and the sizing.
  collecting_->Start();
}

TallyWindow::~TallyWindow() {
  // An override cursor set by Refresh is restored so it does not outlive the window.
  if (busy_cursor_) QApplication::restoreOverrideCursor();
}

QString TallyWindow::TutorPath() const {
  // For example, a program at /opt/mx/score gives /opt/mx/moralix.
  return QDir(QFileInfo(startup_.program_path).absolutePath()).filePath(QStringLiteral("moralix"));
}

void TallyWindow::CentreOnScreen() {
  if (QScreen* shown = screen()) {
    QRect area = shown->availableGeometry();
    // For a screen area of 0, 0 to 1919, 1039, the centre is 959, 519, so a 600 x 400 window moves
    // to 659, 319.
    move(area.center() - QPoint(width() / 2, height() / 2));
  }
}

// ---------------------------------------------------------------------------------------------
// Wiring

void TallyWindow::Connect() {
  const TallyControls& c = controls_;
  ScoreProcessor& p = *processor_;
  // guarded wraps a handler: nothing happens while Refresh is setting the controls, and while
  // Busy() a click only redraws, which puts the controls back as the model has them.
  auto guarded = [this](auto action) {
    return [this, action] {
      if (refreshing_) return;
      if (Busy()) {
        Refresh();  // a click during a recording run is not taken
        return;
      }
      action();
    };
  };
  connect(c.students, &QListWidget::itemSelectionChanged, this, guarded([this, &p] {
            QList<QListWidgetItem*> chosen = controls_.students->selectedItems();
            if (chosen.isEmpty()) return;
            // Only the first selected student is taken; the name is turned into Windows-1252 for
            // the model, with ? for characters it lacks.
            p.ClickStudent(platform::ToCp1252Lossy(chosen.front()->text(), '?'));
          }));
  connect(c.all, &QRadioButton::clicked, this, guarded([&p] { p.ShowAllExercises(); }));
  connect(c.selected, &QRadioButton::clicked, this,
          guarded([this, &p] { p.ShowSelectedExercises(HighlightedExercises()); }));
  connect(c.every_student, &QRadioButton::clicked, this, guarded([&p] { p.ShowEveryStudent(); }));
  connect(c.one_student, &QRadioButton::clicked, this, guarded([&p] { p.ShowOneStudent(); }));
  connect(c.view_file, &QRadioButton::clicked, this, guarded([&p] { p.ViewScoreFile(); }));
  connect(c.view_collection, &QRadioButton::clicked, this, guarded([&p] { p.ViewCollection(); }));

  // Typing is passed on even while Busy(), unlike choosing from the list, so the model's box text
  // follows every keystroke.
  connect(c.location->lineEdit(), &QLineEdit::textEdited, this, [this](const QString& text) {
    if (!refreshing_) processor_->EditLocation(platform::ToPath(text).string());
  });
  connect(c.location, &QComboBox::activated, this, [this](int index) {
    // An index of -1 means nothing was chosen from the list.
    if (refreshing_ || Busy() || index < 0) return;
    processor_->ChooseLocation(platform::ToPath(controls_.location->itemText(index)).string());
  });
  connect(c.collection->lineEdit(), &QLineEdit::textEdited, this, [this](const QString& text) {
    if (!refreshing_) processor_->EditCollection(platform::ToPath(text).string());
  });
  connect(c.collection, &QComboBox::activated, this, [this](int index) {
    if (refreshing_ || Busy() || index < 0) return;
    processor_->ChooseCollection(platform::ToPath(controls_.collection->itemText(index)).string());
  });
  connect(c.collection, &BoxComboBox::popupAboutToShow, this,
          [this] { processor_->FillCollectionDropDown(); });
  connect(c.collection, &BoxComboBox::focusLeft, this, guarded([&p] { p.LeaveCollectionBox(); }));
  connect(c.browse, &QPushButton::clicked, this, guarded([this] { BrowseForFolder(); }));
  connect(c.open, &QPushButton::clicked, this, guarded([this] { OpenCollectionDialog(); }));

  connect(c.drives, &QListWidget::currentRowChanged, this, [this](int row) {
    if (refreshing_ || row < 0) return;
    // When the model refuses a drive, no row is left current; signals are blocked so this handler
    // is not entered again.
    if (!processor_->PickDrive(static_cast<std::size_t>(row))) {
      QSignalBlocker block(controls_.drives);
      controls_.drives->setCurrentRow(-1);
    }
  });
  connect(c.drives, &QListWidget::itemDoubleClicked, this, guarded([this, &p] {
            int row = controls_.drives->currentRow();
            if (row >= 0) p.DoubleClickDrive(static_cast<std::size_t>(row));
          }));
  connect(c.autorecord, &QCheckBox::clicked, this, [this] {
    if (!refreshing_) processor_->ToggleAutorecord();
  });
  connect(c.record, &QPushButton::clicked, this, guarded([&p] { p.RecordManually(); }));

  connect(menu_bar_, &TallyMenuBar::command, this, &TallyWindow::RunCommand);
  connect(menu_bar_, &TallyMenuBar::helpTitle, this, [this](const QString& text) {
    menu_title_ = text;
    // An empty help text means the menus have closed, so the model's title comes back; otherwise
    // the help is shown after a space.
    setWindowTitle(text.isEmpty() ? Text(processor_->screen().title) : QStringLiteral(" ") + text);
  });
  // The filter catches Delete on the student list; see eventFilter.
  c.students->installEventFilter(this);
}

void TallyWindow::InstallKeys() {
  using namespace tally_command;
  struct Key {
    QKeySequence keys;
    int command;
  };
  // The other accelerators are the mnemonics of the controls' captions.
  const Key keys[] = {
      {QKeySequence(Qt::Key_Escape), kExit},
      {QKeySequence(Qt::Key_Return), kViewLastEditedBox},
      {QKeySequence(Qt::Key_Enter), kViewLastEditedBox},
      {QKeySequence(Qt::ALT | Qt::Key_S), kBrowse},
      {QKeySequence(Qt::ALT | Qt::Key_V), kViewScoreFileKey},
      {QKeySequence(Qt::ALT | Qt::Key_W), kViewCollectionKey},
  };
  for (const Key& key : keys) {
    auto* shortcut = new QShortcut(key.keys, this);
    int command_number = key.command;
    connect(shortcut, &QShortcut::activated, this,
            [this, command_number] { RunCommand(command_number); });
  }
}

void TallyWindow::ShowBalloons() {
  const bool on = processor_->settings().balloons;
  for (QWidget* widget : centralWidget()->findChildren<QWidget*>()) {
    bool ok = false;
    // A control's number is its object name after the first character, e.g. "x42" gives 42.
    // Widgets whose names do not parse, and all labels, are skipped.
    int control = widget->objectName().mid(1).toInt(&ok);
    if (!ok || qobject_cast<QLabel*>(widget) != nullptr) continue;
    std::optional<std::string> balloon = TallyBalloonText(control);
    // A control with no balloon text keeps whatever tooltip it already has.
    if (balloon) widget->setToolTip(on ? BalloonText(*balloon) : QString());
  }
  menu_bar_->ShowBalloons(on);
}

std::vector<std::string> TallyWindow::HighlightedExercises() const {
  std::vector<std::string> titles;
  for (const QListWidgetItem* item : controls_.exercises->selectedItems()) {
    titles.push_back(platform::ToCp1252Lossy(item->text(), '?'));
  }
  return titles;
}

// ---------------------------------------------------------------------------------------------
// Commands

void TallyWindow::RunCommand(int command_number) {
  using namespace tally_command;
  // A number above kPictureOffset is brought back to the command by subtracting the offset, e.g.
  // kPictureOffset + 5 becomes 5.
  if (command_number > kPictureOffset) command_number -= kPictureOffset;
  TallyFeatures features;
  // Availability is checked afresh on each command, so a tutor added or removed since start is
  // noticed.
  features.tutor_present = QFileInfo::exists(TutorPath());
  features.online_dialogs = true;
  if (!TallyCommandAvailable(command_number, features)) return;
  if (TallyOnlineController::Handles(command_number)) {
    // The online commands and every other command except Exit are refused while Busy(); Exit
    // closes the window, and closeEvent then waits for the run to end.
    if (!Busy()) online_->Run(command_number);
    return;
  }
  if (command_number == kExit) {
    close();
    return;
  }
  if (Busy()) return;
  ScoreProcessor& p = *processor_;
  switch (command_number) {
    case kViewLastEditedBox:
      p.ViewLastEditedBox();
      break;
    case kPrint:
      OpenPreview();
      break;
    case kNewCollection:
      p.NewCollection();
      break;
    case kCharts:
      charts_->Open();
      break;
    case kDarkPalette:
      charts_->ToggleDarkPalette();
      break;
    case kBalloons:
      p.ToggleBalloons();
      ShowBalloons();
      Refresh();
      break;
    case kBigWindow:
      p.ToggleBigWindow();
      // A changed layout is shown by starting the program again; see Restart.
      Restart();
      break;
    case kPortraitWindow:
      p.TogglePortraitWindow();
      Restart();
      break;
    case kRunMoralix: {
      QStringList arguments;
      // The tutor gets this program's own command-line parameters and starts in this program's
      // folder.
      for (const std::string& argument : startup_.arguments) arguments << Text(argument);
      services_.programs.Start(TutorPath(), arguments,
                               QFileInfo(startup_.program_path).absolutePath());
      break;
    }
    case kBrowse:
      BrowseForFolder();
      break;
    case kViewScoreFileKey:
      // Focus moves to the option, as its mnemonic would, and then the view changes.
      controls_.view_file->setFocus(Qt::ShortcutFocusReason);
      p.ViewScoreFile();
      break;
    case kViewCollectionKey:
      controls_.view_collection->setFocus(Qt::ShortcutFocusReason);
      p.ViewCollection();
      break;
    default:
      break;
  }
}

void TallyWindow::OpenPreview() {
  std::string text = processor_->MakeReport();
  // No CSV is made when the text report is empty.
  std::string csv = text.empty() ? std::string() : processor_->MakeCsvReport();
  // Only one preview is kept open, so an earlier one is closed before the new one replaces it.
  if (preview_) preview_->close();
  preview_ = new ReportPreview(std::move(text), std::move(csv), services_,
                               processor_->folders().data_folder, this);
  preview_->setAttribute(Qt::WA_DeleteOnClose);
  connect(preview_, &ReportPreview::chartsRequested, charts_, &ChartsController::Open);
  preview_->open();
}

void TallyWindow::OpenCollectionDialog() {
  std::filesystem::path start =
      OpenDialogStartFolder(processor_->screen().collection_box, processor_->folders());
  QString chosen = services_.files.OpenCollection(this, platform::PathToQString(start));
  if (!chosen.isEmpty()) processor_->OpenCollection(platform::ToPath(chosen).string());
}

void TallyWindow::BrowseForFolder() {
  QString chosen = services_.files.BrowseFolder(
      this, platform::PathToQString(processor_->screen().location_box));
  if (!chosen.isEmpty()) processor_->BrowsedFolder(platform::ToPath(chosen).string());
}

void TallyWindow::Restart() {
  // The model exits here, and exited_ keeps closeEvent from calling Exit a second time. The
  // one-copy lock is released before the new copy starts, so the new copy is not turned away.
  processor_->Exit();
  exited_ = true;
  if (services_.release_instance) services_.release_instance();
  services_.programs.Start(startup_.program_path, {},
                           QFileInfo(startup_.program_path).absolutePath());
  close();
}

void TallyWindow::ComeToFront() {
  showMinimized();
  showNormal();
  CentreOnScreen();
  raise();
  activateWindow();
}

// ---------------------------------------------------------------------------------------------
// What the model asks of the window

void TallyWindow::ScreenChanged() {
  if (!processor_->screen().recording) {
    Refresh();
    return;
  }
  // During a recording run the screen is shown and the window's events run a few dozen times a
  // second: often enough to stay responsive, seldom enough that drawing does not slow the run.
  refresh_pending_ = true;
  // PumpEvents decides whether this change is drawn now or left pending for a later pump.
  PumpEvents();
}

void TallyWindow::PumpEvents() {
  // A call within kPumpMilliseconds of the last pump does nothing, so calls 10 ms apart reach the
  // drawing and event processing only about once in three.
  if (last_pump_.isValid() && last_pump_.elapsed() < kPumpMilliseconds) return;
  if (refresh_pending_) {
    refresh_pending_ = false;
    Refresh();
  }
  // Events are processed for at most 30 ms, so clicks and the close button are still seen during
  // the run.
  QCoreApplication::processEvents(QEventLoop::AllEvents, kPumpMilliseconds);
  last_pump_.restart();
}

void TallyWindow::BringToFront() {
  ++brought_to_front_;
  hide();
  showMinimized();
  showNormal();
  raise();
}

void TallyWindow::FocusCollectionBox() {
  // Does nothing until the controls are built.
  if (controls_.collection == nullptr) return;
  controls_.collection->setFocus(Qt::OtherFocusReason);
  controls_.collection->lineEdit()->selectAll();
}

void TallyWindow::SetClipboardText(const std::string& text) {
  platform::WriteClipboard(Text(text));
}

void TallyWindow::ShowMessage(const std::string& text) {
  services_.messages.ShowMessage(this, text);
}

bool TallyWindow::AskYesNo(const std::string& text, Icon icon) {
  // The service is told only whether the icon is kWarning.
  return services_.messages.AskYesNo(this, text, icon == Icon::kWarning);
}

// ---------------------------------------------------------------------------------------------
// Showing the model's screen

void TallyWindow::Refresh() {
  // A null heading means the controls are not built yet. refreshing_ stops a refresh from starting
  // inside another and makes the handlers ignore signals raised while the controls are being set.
  if (controls_.heading == nullptr || refreshing_) return;
  refreshing_ = true;
  refresh_pending_ = false;
  const TallyScreen& s = processor_->screen();
  const TallyControls& c = controls_;
  // While a menu is open, its help text keeps the title.
  if (menu_title_.isEmpty()) setWindowTitle(Text(s.title));
  c.heading->setText(Text(s.heading));

  SetItems(c.students, TextList(s.students, false));
  {
    // The selection is set with signals blocked, so itemSelectionChanged does not send the student
    // back to the model; a student missing from the list leaves nothing selected.
    QSignalBlocker block(c.students);
    QList<QListWidgetItem*> found;
    if (s.student) found = c.students->findItems(Text(*s.student), Qt::MatchExactly);
    if (found.isEmpty()) {
      c.students->clearSelection();
      c.students->setCurrentRow(-1, QItemSelectionModel::Clear);
    } else {
      c.students->setCurrentItem(found.front(), QItemSelectionModel::ClearAndSelect);
    }
  }
  SetItems(c.exercises, TextList(s.exercises, false));
  c.students_title->setText(Text(s.student_title));
  c.exercises_title->setText(Text(s.exercise_title));

  SetChecked(c.all, !s.selected_exercises);
  SetChecked(c.selected, s.selected_exercises);
  SetChecked(c.every_student, !s.one_student());
  SetChecked(c.one_student, s.one_student());
  const bool file_view = s.source == ViewSource::kScoreFile;
  SetChecked(c.view_file, file_view);
  SetChecked(c.view_collection, !file_view);
  // Each option's caption depends on which of the two options is chosen.
  c.view_file->setText(Text(ViewCaption(file_view)));
  c.view_collection->setText(Text(ViewCaption(!file_view)));

  SetBox(c.location, TextList(s.location_list, true), platform::PathToQString(s.location_box));
  c.location_frame->setTitle(Text(s.location_title));
  SetBox(c.collection, TextList(s.collection_list, true),
         platform::PathToQString(s.collection_box));
  SetItems(c.drives, TextList(s.drives, true));
  SetChecked(c.autorecord, s.autorecord);

  c.progress->setVisible(s.recording);
  if (s.recording) {
    // For example, 1 gives "Recording: 1 score file read" and 3 gives "Recording: 3 score files
    // read".
    c.progress->setFormat(QStringLiteral("Recording: %1 score file%2 read")
                              .arg(s.files_recorded)
                              .arg(s.files_recorded == 1 ? QString() : QStringLiteral("s")));
    c.progress->setAccessibleDescription(Text(s.heading));
  }
  statusBar()->showMessage(Text(s.run_summary));
  menu_bar_->ShowToggles(processor_->settings().balloons, processor_->settings().big_window,
                         processor_->settings().portrait, processor_->cloud_sync().syncing);
  menu_bar_->ShowDarkPalette(processor_->settings().dark_palette);
  menu_bar_->SetBusy(s.recording);

  // The wait cursor is set or restored only when busy changes, so this code puts at most one entry
  // on the override cursor stack.
  const bool busy = s.recording || s.title == kProcessingScoresTitle;
  if (busy != busy_cursor_) {
    busy_cursor_ = busy;
    if (busy) {
      QApplication::setOverrideCursor(Qt::WaitCursor);
    } else {
      QApplication::restoreOverrideCursor();
    }
  }
  // refreshing_ is cleared before ViewChanged, so a Refresh reached from there is not skipped by
  // the check at the top.
  refreshing_ = false;
  charts_->ViewChanged();
  if (!s.recording && close_after_run_) {
    close_after_run_ = false;
    // A close asked for during the run happens once the run has ended; it is queued so it runs
    // after Refresh returns rather than inside it.
    QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
  }
}

// ---------------------------------------------------------------------------------------------
// Window events

void TallyWindow::closeEvent(QCloseEvent* event) {
  if (Busy()) {
    // The recording run ends first; the window closes when it has.
    close_after_run_ = true;
    event->ignore();
    return;
  }
  // Once no run is going, collecting stops, the model exits unless Restart has already done so,
  // and the preview and charts close with the window.
  collecting_->Stop();
  if (!exited_) {
    exited_ = true;
    processor_->Exit();
  }
  if (preview_) preview_->close();
  charts_->Close();
  event->accept();
}

bool TallyWindow::focusNextPrevChild(bool next) {
  // Tab goes round the lists and boxes: students, exercises, location, collection, drives.
  const std::vector<QWidget*> order = {controls_.students, controls_.exercises, controls_.location,
                                       controls_.collection, controls_.drives};
  QWidget* focused = QApplication::focusWidget();
  auto current = std::find_if(order.begin(), order.end(), [focused](QWidget* w) {
    // A box counts as focused when its line edit has the focus, hence the check with isAncestorOf.
    return focused != nullptr && (w == focused || w->isAncestorOf(focused));
  });
  std::size_t index = 0;
  if (current != order.end()) {
    std::size_t at = static_cast<std::size_t>(current - order.begin());
    // Tab wraps round: next from drives (4) goes to students (0), and back from students gives (0
    // + 5 - 1) % 5 = 4, drives. Focus outside the five controls goes to students in either
    // direction.
    index = next ? (at + 1) % order.size() : (at + order.size() - 1) % order.size();
  }
  order[index]->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
  // Returning true tells Qt the focus change is handled, so its own tab order is not used.
  return true;
}

bool TallyWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == controls_.students && event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
    // Delete erases the chosen student unless Busy(); the key is consumed either way, so the list
    // itself never sees it.
    if (!Busy()) processor_->EraseStudent();
    return true;
  }
  return QMainWindow::eventFilter(watched, event);
}

}  // namespace mx::ui
