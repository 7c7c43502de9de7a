/*
 * Filters a widget's events to turn Ctrl plus wheel and pinch gestures into volume steps on
 * TutorSounds. Wheel and pinch amounts are gathered in accumulators. Only whole steps are taken,
 * and the remainder is kept for the next event.
 */
#include "ui/moralix/volume_gestures.h"

#include <QGestureEvent>
#include <QNativeGestureEvent>
#include <QPinchGesture>
#include <QWheelEvent>
#include <QWidget>

#include "ui/moralix/tutor_sounds.h"

namespace mx::ui {

namespace {

constexpr int kWheelNotch = 120;     // one notch of an ordinary wheel
constexpr double kPinchStep = 0.15;  // a pinch this much wider or narrower is one step

}  // namespace

VolumeGestures::VolumeGestures(QWidget* widget, TutorSounds& sounds)
    : QObject(widget), sounds_(sounds) {
  widget->grabGesture(Qt::PinchGesture);
  widget->installEventFilter(this);
}

void VolumeGestures::Steps(int steps) {
  for (; steps > 0; --steps) sounds_.VolumeUp();
  for (; steps < 0; ++steps) sounds_.VolumeDown();
}

bool VolumeGestures::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::Wheel: {
      auto* wheel = static_cast<QWheelEvent*>(event);
      // Without Ctrl, the wheel event goes on to the base filter untouched.
      if (!(wheel->modifiers() & Qt::ControlModifier)) break;
      // Fine-grained wheels and touchpads send small amounts: a step per notch's worth.
      wheel_ += wheel->angleDelta().y();
      // Example: two events of 60 add up to 120 and give one step with 0 left. An event of -130
      // gives -1 step, because division truncates toward zero, and leaves -10.
      int steps = wheel_ / kWheelNotch;
      wheel_ -= steps * kWheelNotch;
      Steps(steps);
      return true;
    }
    case QEvent::NativeGesture: {
      auto* gesture = static_cast<QNativeGestureEvent*>(event);
      if (gesture->gestureType() != Qt::ZoomNativeGesture) break;
      pinch_ += gesture->value();
      // Example: an accumulated 0.4 gives 2 steps and leaves about 0.1.
      int steps = static_cast<int>(pinch_ / kPinchStep);
      pinch_ -= steps * kPinchStep;
      Steps(steps);
      return true;
    }
    case QEvent::Gesture: {
      auto* gestures = static_cast<QGestureEvent*>(event);
      auto* pinch = static_cast<QPinchGesture*>(gestures->gesture(Qt::PinchGesture));
      if (pinch == nullptr) break;
      pinch_ += pinch->scaleFactor() - 1.0;  // the change since the last event
      int steps = static_cast<int>(pinch_ / kPinchStep);
      pinch_ -= steps * kPinchStep;
      Steps(steps);
      // At the end of the gesture the leftover is dropped, so the next pinch starts from zero.
      if (pinch->state() == Qt::GestureFinished) pinch_ = 0;
      gestures->accept(pinch);
      return true;
    }
    default:
      break;
  }
  // Events not taken above go on to the base class filter.
  return QObject::eventFilter(watched, event);
}

}  // namespace mx::ui
