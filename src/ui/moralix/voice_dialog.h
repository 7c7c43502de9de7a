#pragma once

#include <QStringList>
#include <functional>

#include "shell/voice_settings.h"
#include "ui/moralix/tutor_dialog.h"

class QCheckBox;
class QComboBox;
class QSlider;

// "Voice settings": how fast and in which voice auditory mode reads, and whether it speaks while
// a screen reader is running. "Try" reads a sample with the settings shown.
namespace mx::ui {

inline constexpr std::string_view kVoiceSettingsWelcome =
    "Welcome to the dialog box for the voice settings. Use the arrow keys to change the rate, "
    "hit TAB to choose a voice, and ENTER when you are done.";
inline constexpr std::string_view kVoiceSample = "This is how Moralix will read to you.";

class VoiceDialog : public TutorDialog {
  Q_OBJECT
 public:
  VoiceDialog(DialogHost& host, VoiceSettings current, QStringList voices,
              std::function<void(const VoiceSettings&)> try_voice, QWidget* parent);

  // The settings as the dialog shows them.
  VoiceSettings settings() const;
  QSlider* rate() const { return rate_; }
  QComboBox* voice() const { return voice_; }
  QCheckBox* with_reader() const { return with_reader_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  VoiceSettings current_;
  QSlider* rate_;
  QComboBox* voice_;
  QCheckBox* with_reader_;
};

}  // namespace mx::ui
