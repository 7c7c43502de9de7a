#pragma once

#include "ui/moralix/feature_controller.h"

// The screen's text on paper or on the clipboard: File > Print (and the toolbar's print button)
// and File > Capture screen.
namespace mx::ui {

class PrintController : public FeatureController {
  Q_OBJECT
 public:
  using FeatureController::FeatureController;
  void Register(CommandRegistry& commands) override;

 private:
  void PrintScreen();
  void CaptureScreen();
};

}  // namespace mx::ui
