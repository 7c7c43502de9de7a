/*
 * Lets the student choose what to copy (scores, program or both) and where to copy it, then copies
 * to each target in turn. The targets live in list_: drive arrivals and removals from the mount
 * monitor, folder picks from Browse and row changes in the list all update it, and ShowTargets
 * rebuilds the visible list from it. The monitor starts in the constructor and is stopped both
 * when the dialog finishes and when it is destroyed. Copy gathers the failures from every target
 * and reports them all in one message at the end.
 */
#include "ui/moralix/copy_dialog.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <vector>

#include "platform/mount_monitor.h"
#include "platform/paths.h"
#include "platform/services.h"
#include "platform/text.h"

namespace mx::ui {

namespace {

QString Text(std::string_view cp1252) {
  return platform::ToQString(cp1252);
}

// An instruction shows only its text, a drive its mount point and label, and a folder a dash
// followed by its path.
QString LineText(const CopyTargetList::Line& line) {
  switch (line.kind) {
    case CopyTargetList::Kind::kInstruction:
      return Text(line.name);
    case CopyTargetList::Kind::kDrive:
      return platform::PathToQString(line.location) + QStringLiteral(" - ") + Text(line.name);
    case CopyTargetList::Kind::kFolder:
      // Appending an empty component adds a trailing separator, so E:/backup becomes E:/backup/.
      return QStringLiteral("- ") + platform::PathToQString(line.location / "");
  }
  return {};
}

QPushButton* MakeButton(const QString& caption, QWidget* parent) {
  auto* button = new QPushButton(caption, parent);
  // The accessible name drops the & that marks the button's key.
  button->setAccessibleName(QString(caption).remove(u'&'));
  return button;
}

}  // namespace

CopyDialog::CopyDialog(DialogHost& host, Inputs inputs, platform::MountMonitor& drives,
                       platform::MessageService& messages, QWidget* parent)
    : TutorDialog(host, parent), inputs_(std::move(inputs)), drives_(drives), messages_(messages) {
  setObjectName(QStringLiteral("Copy"));
  setWindowTitle(Text(kCopyDialogTitle));
  setAccessibleName(windowTitle());

  auto* frame = new QGroupBox(Text(kCopyFrameCaption), this);
  scores_ = new QRadioButton(Text(kCopyScoresOnly), frame);
  program_ = new QRadioButton(Text(kCopyProgramOnly), frame);
  both_ = new QRadioButton(Text(kCopyScoresAndProgram), frame);
  auto* choices = new QVBoxLayout(frame);
  for (QRadioButton* button : {scores_, program_, both_}) {
    button->setAccessibleName(button->text().remove(u'&'));
    choices->addWidget(button);
  }
  // Scores only is the starting choice; it needs no installer, so it stays enabled.
  scores_->setChecked(true);
  // Copying the program means putting its portable installer on the drive; a copy of the
  // program without one would not run from there.
  program_->setEnabled(inputs_.installer.has_value());
  both_->setEnabled(inputs_.installer.has_value());

  label_ = new QLabel(Text(kCopyStartLabel), this);
  targets_ = new QListWidget(this);
  targets_->setAccessibleName(QStringLiteral("Flash drives to copy to"));
  targets_->setMinimumSize(380, 140);
  // The buddy link lets the label's key move focus to the list.
  label_->setBuddy(targets_);
  all_ = new QCheckBox(Text(kCopyAllCheck), this);
  all_->setAccessibleName(all_->text().remove(u'&'));
  copy_ = MakeButton(QStringLiteral("&Copy"), this);
  browse_ = MakeButton(QStringLiteral("Browse"), this);
  QPushButton* close = MakeButton(QStringLiteral("Close"), this);
  copy_->setDefault(true);
  auto* note = new QLabel(Text(kCopyNote), this);
  note->setWordWrap(true);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(copy_);
  buttons->addWidget(browse_);
  buttons->addStretch();
  buttons->addWidget(close);
  auto* outer = new QVBoxLayout(this);
  outer->addWidget(frame);
  outer->addWidget(label_);
  outer->addWidget(targets_, 1);
  outer->addWidget(all_);
  outer->addLayout(buttons);
  outer->addWidget(note);

  // The label tells whether the copy goes to every listed target or only to the selected one.
  connect(all_, &QCheckBox::toggled, this,
          [this](bool on) { label_->setText(Text(on ? kCopyAllLabel : kCopyOneLabel)); });
  connect(targets_, &QListWidget::currentRowChanged, this, [this](int row) {
    // A row of -1, as when the list is cleared, leaves the selection in list_ untouched.
    if (row >= 0) list_.Select(static_cast<std::size_t>(row));
  });
  connect(copy_, &QPushButton::clicked, this, &CopyDialog::Copy);
  connect(browse_, &QPushButton::clicked, this, &CopyDialog::Browse);
  connect(close, &QPushButton::clicked, this, &QDialog::reject);
  connect(&drives_, &platform::MountMonitor::arrived, this,
          [this](const QString& mount_point, const QString& label) {
            // Characters in the label that have no Windows-1252 form become '?'.
            list_.DriveArrived(platform::ToPath(mount_point), platform::ToCp1252Lossy(label, '?'));
            ShowTargets();
          });
  connect(&drives_, &platform::MountMonitor::removed, this, [this](const QString& mount_point) {
    list_.DriveRemoved(platform::ToPath(mount_point));
    ShowTargets();
  });
  // The drives are watched while the dialog is open.
  connect(this, &QDialog::finished, this, [this] { drives_.Stop(); });
  // The monitor starts after both connects, so every signal it sends reaches these handlers.
  drives_.Start();
  ShowTargets();
}

CopyDialog::~CopyDialog() {
  // Stopped here as well, for a dialog that is destroyed without finishing.
  drives_.Stop();
}

QRadioButton* CopyDialog::choice(CopyWhat what) const {
  switch (what) {
    case CopyWhat::kScores:
      return scores_;
    case CopyWhat::kProgram:
      return program_;
    case CopyWhat::kScoresAndProgram:
      return both_;
    // kNothing has no button of its own, so it gives nullptr.
    case CopyWhat::kNothing:
      break;
  }
  return nullptr;
}

CopyWhat CopyDialog::Chosen() const {
  if (scores_->isChecked()) return CopyWhat::kScores;
  if (program_->isChecked()) return CopyWhat::kProgram;
  if (both_->isChecked()) return CopyWhat::kScoresAndProgram;
  // kNothing is returned only when no button is checked.
  return CopyWhat::kNothing;
}

void CopyDialog::ShowTargets() {
  // Signals are blocked so that clear and setCurrentRow do not call back into list_.Select with
  // rows from the list being rebuilt.
  QSignalBlocker quiet(targets_);
  targets_->clear();
  for (const CopyTargetList::Line& line : list_.lines()) targets_->addItem(LineText(line));
  std::optional<std::size_t> selected = list_.selected();
  // When list_ has no selection, row -1 leaves the list with no current row.
  targets_->setCurrentRow(selected ? static_cast<int>(*selected) : -1);
}

void CopyDialog::Browse() {
  // The dialog opens in the home folder and uses Qt's own file dialog rather than the native one,
  // which the setLabelText below needs.
  auto* picker = new QFileDialog(this, Text(kBrowseTitle), QDir::homePath());
  picker->setObjectName(QStringLiteral("BrowseFolder"));
  picker->setFileMode(QFileDialog::Directory);
  picker->setOptions(QFileDialog::ShowDirsOnly | QFileDialog::DontUseNativeDialog);
  picker->setLabelText(QFileDialog::LookIn, Text(kBrowsePrompt));
  // The picker deletes itself on close; open() returns at once, so the chosen folder arrives later
  // through fileSelected.
  picker->setAttribute(Qt::WA_DeleteOnClose);
  connect(picker, &QFileDialog::fileSelected, this, [this](const QString& folder) {
    if (folder.isEmpty()) return;
    list_.FolderPicked(platform::ToPath(folder));
    ShowTargets();
  });
  picker->open();
}

void CopyDialog::Copy() {
  // When list_ gives no target for the current all_ setting, an error is shown and nothing is
  // copied.
  std::optional<std::vector<std::filesystem::path>> targets = list_.Targets(all_->isChecked());
  if (!targets) {
    messages_.ShowError(this, std::string(kNoCopyTarget));
    return;
  }
  CopyWhat what = Chosen();
  std::vector<CopyFailure> failures;
  // The wait cursor stays for the whole loop and is restored only after the last target.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  for (const std::filesystem::path& target : *targets) {
    setWindowTitle(Text(kCopyingTitleStart) + platform::PathToQString(target / "") +
                   Text(kCopyingTitleEnd));
    // Let the title show; the student's clicks wait until the copying is over.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    // Failures are collected from every target, so one failing target does not stop the copies to
    // the others.
    for (CopyFailure& failure : CopyToTarget(target, what, inputs_.score_file, inputs_.installer)) {
      failures.push_back(std::move(failure));
    }
  }
  QApplication::restoreOverrideCursor();
  // One message covers every target and is built from all the collected failures.
  messages_.ShowMessage(this, CopyResultMessage(failures));
  // Puts back the normal title that the loop replaced with each target's name.
  setWindowTitle(Text(kCopyDialogTitle));
}

}  // namespace mx::ui
