/*
 * Builds the voice settings dialog from the current settings: a rate slider, a voice list led by a
 * default entry, and a check box for speaking alongside a screen reader. settings() reads the
 * widgets at any time. The Try button and the caller both use it, so a sample uses choices not yet
 * accepted. The welcome prompt is spoken when the dialog is shown.
 */
#include "ui/moralix/voice_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

#include "platform/text.h"

namespace mx::ui {

VoiceDialog::VoiceDialog(DialogHost& host, VoiceSettings current, QStringList voices,
                         std::function<void(const VoiceSettings&)> try_voice, QWidget* parent)
    : TutorDialog(host, parent), current_(std::move(current)) {
  setObjectName(QStringLiteral("VoiceSettings"));
  setWindowTitle(QStringLiteral("Voice settings"));
  rate_ = new QSlider(Qt::Horizontal, this);
  rate_->setRange(kSlowestSpeechRate, kFastestSpeechRate);
  rate_->setPageStep(5);
  rate_->setValue(current_.rate);
  rate_->setAccessibleName(QStringLiteral("Reading rate"));
  rate_->setAccessibleDescription(QStringLiteral("From slow on the left to fast on the right"));
  voice_ = new QComboBox(this);
  // The default entry's data is an empty string, so choosing it gives settings() an empty voice.
  voice_->addItem(QStringLiteral("Default voice"), QString());
  for (const QString& name : voices) voice_->addItem(name, name);
  int index = voice_->findData(platform::ToQString(current_.voice));
  // A stored voice missing from the list shows, and then saves, as the default voice.
  voice_->setCurrentIndex(index >= 0 ? index : 0);
  voice_->setAccessibleName(QStringLiteral("Voice"));
  with_reader_ = new QCheckBox(QStringLiteral("&Speak while a screen reader is running"), this);
  with_reader_->setChecked(current_.reader == ReaderChoice::kVoiceSpeaks);
  with_reader_->setAccessibleName(QStringLiteral("Speak while a screen reader is running"));
  with_reader_->setAccessibleDescription(
      QStringLiteral("When unchecked, Moralix leaves the reading to your screen reader"));

  auto* form = new QFormLayout;
  auto* rate_label = new QLabel(QStringLiteral("&Rate"), this);
  rate_label->setBuddy(rate_);
  auto* voice_label = new QLabel(QStringLiteral("&Voice"), this);
  voice_label->setBuddy(voice_);
  form->addRow(rate_label, rate_);
  form->addRow(voice_label, voice_);
  form->addRow(with_reader_);

  auto* buttons = new QDialogButtonBox(this);
  QPushButton* ok = NamedButton(QStringLiteral("OK"), this);
  QPushButton* cancel = NamedButton(QStringLiteral("Cancel"), this);
  QPushButton* sample = NamedButton(QStringLiteral("&Try"), this);
  sample->setAccessibleDescription(QStringLiteral("Reads a sentence with these settings"));
  buttons->addButton(ok, QDialogButtonBox::AcceptRole);
  buttons->addButton(cancel, QDialogButtonBox::RejectRole);
  buttons->addButton(sample, QDialogButtonBox::ActionRole);
  ok->setDefault(true);
  connect(buttons, &QDialogButtonBox::accepted, this, &VoiceDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &VoiceDialog::reject);
  connect(sample, &QPushButton::clicked, this,
          [this, try_voice = std::move(try_voice)] { try_voice(settings()); });

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(buttons);
  // Tab runs slider, voice, check box, then OK.
  setTabOrder(rate_, voice_);
  setTabOrder(voice_, with_reader_);
  setTabOrder(with_reader_, ok);
  rate_->setFocus();
}

VoiceSettings VoiceDialog::settings() const {
  // Starting from a copy keeps every field the dialog does not show.
  VoiceSettings shown = current_;
  shown.rate = rate_->value();
  // Characters outside the target code page become '?'.
  shown.voice = platform::ToCp1252Lossy(voice_->currentData().toString(), '?');
  bool speaks = with_reader_->isChecked();
  // Left unchecked and never asked: still not asked.
  if (speaks || current_.reader != ReaderChoice::kNotAsked) {
    shown.reader = speaks ? ReaderChoice::kVoiceSpeaks : ReaderChoice::kReaderOnly;
  }
  return shown;
}

void VoiceDialog::showEvent(QShowEvent* event) {
  TutorDialog::showEvent(event);
  // Spoken after the base class has shown the dialog.
  host_.SpeakPrompt(std::string(kVoiceSettingsWelcome));
}

}  // namespace mx::ui
