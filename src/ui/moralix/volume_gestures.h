#pragma once

#include <QObject>

class QWidget;

// Ctrl with the mouse wheel and pinching on a touchpad or touchscreen change the volume over a
// window: the wheel turned away from the user or fingers spread apart make it louder.
namespace mx::ui {

class TutorSounds;

class VolumeGestures : public QObject {
 public:
  // Watches the widget (and what its children pass up to it).
  VolumeGestures(QWidget* widget, TutorSounds& sounds);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Steps(int steps);

  TutorSounds& sounds_;
  int wheel_ = 0;     // eighths of a degree not yet turned into a step
  double pinch_ = 0;  // scale change not yet turned into a step
};

}  // namespace mx::ui
