/*
 * Builds the Sound Effects dialog: three option boxes, three volume buttons, a note and OK and
 * Cancel. Ticking a box only plays a sample through the shared TutorSounds. The options themselves
 * are read afterwards through chosen(), so the caller can store them only after OK. For as long as
 * the dialog is open it takes over the volume display, showing the volume in its own title. done()
 * gives the display back and stops any sample music, whichever way the dialog closes.
 */
#include "ui/moralix/sounds_dialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/text.h"
#include "ui/moralix/tutor_sounds.h"
#include "ui/moralix/volume_gestures.h"

namespace mx::ui {

namespace {

QString Text(std::string_view text) {
  // The view is copied into a std::string before conversion.
  return platform::ToQString(std::string(text));
}

}  // namespace

SoundsDialog::SoundsDialog(DialogHost& host, TutorSounds& sounds, const SoundOptions& options,
                           bool mac_wrapper, QWidget* parent)
    : TutorDialog(host, parent), sounds_(sounds) {
  setObjectName(QStringLiteral("Sounds"));
  setWindowTitle(Text(sounds_dialog::kTitle));
  setAccessibleName(Text(sounds_dialog::kTitle));

  error_sounds_ = new QCheckBox(Text(sounds_dialog::kErrorSounds), this);
  finish_music_ = new QCheckBox(Text(sounds_dialog::kFinishMusic), this);
  start_music_ = new QCheckBox(Text(sounds_dialog::kStartMusic), this);
  error_sounds_->setChecked(options.error_sounds);
  finish_music_->setChecked(options.finish_music);
  start_music_->setChecked(options.start_music);
  for (SoundBox which : {SoundBox::kErrorSounds, SoundBox::kFinishMusic, SoundBox::kStartMusic}) {
    QCheckBox* check = box(which);
    // Accessible names drop the '&' mnemonic markers, so a screen reader does not read them.
    check->setAccessibleName(check->text().remove(QLatin1Char('&')));
    connect(check, &QCheckBox::clicked, this,
            [this, which](bool ticked) { Clicked(which, ticked); });
  }

  up_ = new QPushButton(Text(sounds_dialog::kVolumeUp), this);
  down_ = new QPushButton(Text(sounds_dialog::kVolumeDown), this);
  control_ = new QPushButton(Text(sounds_dialog::kVolumeControl), this);
  for (QPushButton* button : {up_, down_, control_}) {
    // With auto-default off, Enter on a focused volume button still presses OK rather than that
    // button.
    button->setAutoDefault(false);
    button->setAccessibleName(button->text().remove(QLatin1Char('&')));
  }
  connect(up_, &QPushButton::clicked, this, [this] { sounds_.VolumeUp(); });
  connect(down_, &QPushButton::clicked, this, [this] { sounds_.VolumeDown(); });
  connect(control_, &QPushButton::clicked, this, [this] {
    // When no desktop volume control opens, the dialog reports it with the shared message.
    if (!sounds_.OpenVolumeControl()) host_.ShowMessage(this, std::string(kNoVolumeControlMessage));
  });
  // The Macintosh wrapper hides the button; the layout below still reserves its grid cell.
  control_->setVisible(!mac_wrapper);

  note_ = new QLabel(Text(sounds_dialog::kNote), this);
  note_->setWordWrap(true);
  note_->setAccessibleName(note_->text());

  auto* buttons = new QDialogButtonBox(this);
  ok_ = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
  cancel_ = buttons->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole);
  ok_->setDefault(true);
  ok_->setAccessibleName(QStringLiteral("OK"));
  cancel_->setAccessibleName(QStringLiteral("Cancel"));
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* volume = new QGridLayout;
  volume->addWidget(up_, 0, 0);
  volume->addWidget(down_, 0, 1);
  volume->addWidget(control_, 0, 2);
  // The note spans all three volume columns in the second row.
  volume->addWidget(note_, 1, 0, 1, 3);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(20, 16, 20, 12);
  layout->addWidget(error_sounds_);
  layout->addWidget(finish_music_);
  layout->addWidget(start_music_);
  layout->addSpacing(10);
  layout->addLayout(volume);
  layout->addSpacing(6);
  layout->addWidget(buttons);
  setMinimumWidth(460);

  // The volume gestures also work while this dialog has focus.
  new VolumeGestures(this, sounds_);
  // While the dialog is open, the volume is shown in its title.
  sounds_.OverrideVolumeDisplay([this](const std::string& text) { setWindowTitle(Text(text)); });
  host_.RememberSpoken(std::string(sounds_dialog::kSpoken));
}

QCheckBox* SoundsDialog::box(SoundBox which) const {
  switch (which) {
    case SoundBox::kErrorSounds:
      return error_sounds_;
    case SoundBox::kFinishMusic:
      return finish_music_;
    case SoundBox::kStartMusic:
      return start_music_;
  }
  // Reached only for a value outside the three enumerators.
  return nullptr;
}

SoundOptions SoundsDialog::chosen() const {
  return {error_sounds_->isChecked(), finish_music_->isChecked(), start_music_->isChecked()};
}

void SoundsDialog::Clicked(SoundBox which, bool ticked) {
  // SampleForClick decides which sounds the click triggers. Stopping runs before playing, so a new
  // sample replaces any music already playing.
  SoundSample sample = SampleForClick(which, ticked);
  if (sample.stop_music) sounds_.StopMusic();
  if (sample.play_effect) sounds_.PlayEffect();
  if (sample.play_music) sounds_.PlayMusic();
}

void SoundsDialog::done(int result) {
  // Either way: the samples end and the volume goes back to the main window's title.
  sounds_.StopMusic();
  // Passing nullptr restores the main window's volume display.
  sounds_.OverrideVolumeDisplay(nullptr);
  TutorDialog::done(result);
}

}  // namespace mx::ui
