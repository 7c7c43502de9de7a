/*
 * Builds the update dialog's widgets and turns their clicks into settings changes and signals. The
 * choice of how often to check and the delete box are written to UpdateSettings at once, and Close
 * does not undo them. Check now, the two site buttons and ticking the box only emit signals, which
 * UpdateChecker handles. Without configured sites the dialog holds just the explanation and Close.
 */
#include "ui/common/update_dialog.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "platform/text.h"

namespace mx::ui {

UpdateDialog::UpdateDialog(DialogHost& host, const ProgramTexts& texts, const SiteTable& sites,
                           UpdateSettings& settings, QWidget* parent)
    : ProgramDialog(host, parent), settings_(settings) {
  setWindowTitle(platform::ToQString(texts.update_title));
  auto* layout = new QVBoxLayout(this);
  close_ = NamedButton(QStringLiteral("C&lose"), this);
  connect(close_, &QPushButton::clicked, this, &QDialog::reject);

  // The early return leaves auto_check_, check_now_, del_setup_ and site_buttons_ null, so their
  // accessors return null in such a build; Close is then the default button.
  if (!sites.configured()) {
    no_sites_ = new QLabel(QString::fromLatin1(kNoSitesSentence), this);
    no_sites_->setWordWrap(true);
    no_sites_->setMinimumWidth(360);
    layout->addWidget(no_sites_);
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(close_);
    layout->addLayout(row);
    close_->setDefault(true);
    return;
  }

  auto* top = new QHBoxLayout;
  auto* frame = new QGroupBox(
      QStringLiteral("Automatically check when start %1").arg(platform::ToQString(texts.name)),
      this);
  auto* frame_layout = new QVBoxLayout(frame);
  auto* group = new QButtonGroup(this);
  const char* labels[] = {"Every &third time", "Every &ninth time", "Ne&ver"};
  // Button ids 1 to 3 equal the stored auto_check values, so a clicked id is saved as it is;
  // labels[value - 1] gives each button its text.
  for (int value = 1; value <= 3; ++value) {
    auto* button = new QRadioButton(QString::fromLatin1(labels[value - 1]), frame);
    // The accessible name drops the mnemonic marker: "Ne&ver" becomes "Never".
    button->setAccessibleName(QString::fromLatin1(labels[value - 1]).remove(QLatin1Char('&')));
    group->addButton(button, value);
    frame_layout->addWidget(button);
    auto_check_[value - 1] = button;
  }
  // Expects auto_check() to be 1, 2 or 3, the same range as the button ids.
  auto_check_[settings_.auto_check() - 1]->setChecked(true);
  connect(group, &QButtonGroup::idClicked, this,
          [this](int value) { settings_.SetAutoCheck(value); });
  top->addWidget(frame);

  auto* buttons = new QVBoxLayout;
  check_now_ = NamedButton(QStringLiteral("&Check now"), this);
  check_now_->setDefault(true);
  connect(check_now_, &QPushButton::clicked, this, &UpdateDialog::checkNowRequested);
  buttons->addWidget(check_now_);
  buttons->addWidget(close_);
  buttons->addStretch();
  top->addLayout(buttons);
  layout->addLayout(top);

  del_setup_ = new QCheckBox(QStringLiteral("&Delete MXSetup.exe after update"), this);
  del_setup_->setAccessibleName(QStringLiteral("Delete MXSetup.exe after update"));
  // The box is set before it is connected, so its first state neither writes the setting nor asks
  // for a deletion.
  del_setup_->setChecked(settings_.del_setup());
  connect(del_setup_, &QCheckBox::toggled, this, [this](bool on) {
    settings_.SetDelSetup(on);
    // Only ticking the box asks for the leftover file to be deleted; unticking just stores the
    // choice.
    if (on) emit deleteSetupRequested();
  });
  layout->addWidget(del_setup_);
  auto* note = new QLabel(
      QStringLiteral("The only reason to keep this setup file is to use it to install %1 on "
                     "another computer (perhaps one without Web access).")
          .arg(platform::ToQString(texts.name)),
      this);
  note->setWordWrap(true);
  layout->addWidget(note);
  if (!texts.update_note.empty()) {
    auto* program_note = new QLabel(platform::ToQString(texts.update_note), this);
    program_note->setWordWrap(true);
    layout->addWidget(program_note);
  }
  layout->addWidget(
      new QLabel(QStringLiteral("Or you can manually re-install %1 from either of these:")
                     .arg(platform::ToQString(texts.name)),
                 this));
  auto* sites_row = new QHBoxLayout;
  // Exactly two site buttons, matching the indexes 0 and 1 that UpdateChecker uses.
  for (int index = 0; index < 2; ++index) {
    QString caption = platform::ToQString(sites.sites[index].display_name) + QStringLiteral("/mx");
    auto* button = new QPushButton(caption, this);
    button->setAccessibleName(QStringLiteral("Open the download page on %1").arg(caption));
    connect(button, &QPushButton::clicked, this, [this, index] { emit siteRequested(index); });
    sites_row->addWidget(button);
    site_buttons_[index] = button;
  }
  layout->addLayout(sites_row);
  setMinimumWidth(420);
}

}  // namespace mx::ui
