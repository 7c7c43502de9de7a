/*
 * Builds the cloud sync dialog: a read-only explanation, a label with the folder that the setup's
 * find_folder callback finds, a "Use cloud sync" box, and buttons for the sign-up page, for
 * picking another folder and for accepting. Every folder question goes through the
 * CloudDialogSetup callbacks, so the dialog holds no folder state of its own. ShowFolder runs
 * find_folder again after each change.
 */
#include "ui/common/cloud_dialog.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "platform/text.h"

namespace mx::ui {

CloudDialog::CloudDialog(DialogHost& host, platform::UrlOpener& urls, CloudDialogSetup setup,
                         QWidget* parent)
    : ProgramDialog(host, parent), setup_(std::move(setup)) {
  setWindowTitle(QStringLiteral("Cloud Sync"));
  auto* layout = new QVBoxLayout(this);
  text_ = new QPlainTextEdit(this);
  text_->setReadOnly(true);
  text_->setAccessibleName(QStringLiteral("How cloud sync works"));
  text_->setPlainText(platform::ToQString(setup_.text));
  text_->setMinimumSize(460, 260);
  layout->addWidget(text_);

  folder_ = new QLabel(this);
  folder_->setWordWrap(true);
  folder_->setAccessibleName(QStringLiteral("Cloud folder"));
  layout->addWidget(folder_);

  use_ = new QCheckBox(QStringLiteral("Use cloud sync"), this);
  use_->setAccessibleName(QStringLiteral("Use cloud sync"));
  use_->setChecked(setup_.syncing);
  // Ticking the box when no folder is found hands the message to no_cloud_folder and then unticks
  // the box. The signal blocker stops that untick from running this handler again.
  connect(use_, &QCheckBox::toggled, this, [this](bool on) {
    ShowFolder();  // a sync folder may have appeared since the dialog opened
    if (on && !setup_.find_folder()) {
      if (setup_.no_cloud_folder) setup_.no_cloud_folder(this);
      QSignalBlocker block(use_);
      use_->setChecked(false);
    }
  });
  layout->addWidget(use_);

  auto* row = new QHBoxLayout;
  sign_up_ = NamedButton(QStringLiteral("Set up Dropbox account"), this);
  connect(sign_up_, &QPushButton::clicked, this,
          [this, &urls] { urls.Open(QUrl(platform::ToQString(setup_.sign_up_address))); });
  row->addWidget(sign_up_);
  choose_ = NamedButton(QStringLiteral("&Choose another sync folder..."), this);
  connect(choose_, &QPushButton::clicked, this, &CloudDialog::ChooseFolder);
  row->addWidget(choose_);
  row->addStretch();
  ok_ = NamedButton(QStringLiteral("OK"), this);
  ok_->setDefault(true);
  connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
  row->addWidget(ok_);
  layout->addLayout(row);
  // The folder label is filled before the dialog is first shown.
  ShowFolder();
}

void CloudDialog::ShowFolder() {
  std::optional<std::filesystem::path> folder = setup_.find_folder();
  folder_->setText(
      folder ? QStringLiteral("Sync folder: %1").arg(QString::fromStdString(folder->string()))
             : QStringLiteral("No sync folder found: make a Dropbox folder on the "
                              "desktop or in your home folder, or choose the "
                              "folder of another sync service."));
}

void CloudDialog::ChooseFolder() {
  std::filesystem::path folder = setup_.pick_folder(this);
  // An empty path means the picker was cancelled, so nothing is remembered or redrawn.
  if (folder.empty()) return;
  if (!setup_.remember_folder(folder)) {
    // The path goes into the message as Windows-1252, with '?' for each character it cannot hold.
    // The label is refreshed whether or not saving worked.
    host_.ShowMessage(
        this, "I could not save the choice of " +
                  platform::ToCp1252Lossy(QString::fromStdString(folder.string()), '?') + ".");
  }
  ShowFolder();
}

}  // namespace mx::ui
