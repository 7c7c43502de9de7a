#pragma once

#include "shell/sounds.h"
#include "ui/moralix/tutor_dialog.h"

class QCheckBox;
class QLabel;
class QPushButton;

// The Sound Effects dialog: the three sound options (ticking a box plays a sample; the options
// change only on OK), the volume buttons, the desktop's volume control, and a note on the
// volume gestures. While it is open its title shows the volume after a change.
namespace mx::ui {

class TutorSounds;

class SoundsDialog : public TutorDialog {
  Q_OBJECT
 public:
  // Without the volume control button in the Macintosh wrapper, which has none to open.
  SoundsDialog(DialogHost& host, TutorSounds& sounds, const SoundOptions& options, bool mac_wrapper,
               QWidget* parent);

  // The boxes' states (the options to store after OK).
  SoundOptions chosen() const;

  QCheckBox* box(SoundBox which) const;
  QPushButton* volume_up_button() const { return up_; }
  QPushButton* volume_down_button() const { return down_; }
  QPushButton* volume_control_button() const { return control_; }
  QPushButton* ok_button() const { return ok_; }
  QPushButton* cancel_button() const { return cancel_; }
  QLabel* note() const { return note_; }

 protected:
  void done(int result) override;

 private:
  void Clicked(SoundBox which, bool ticked);

  TutorSounds& sounds_;
  QCheckBox* error_sounds_;
  QCheckBox* finish_music_;
  QCheckBox* start_music_;
  QPushButton* up_;
  QPushButton* down_;
  QPushButton* control_;
  QLabel* note_;
  QPushButton* ok_;
  QPushButton* cancel_;
};

}  // namespace mx::ui
