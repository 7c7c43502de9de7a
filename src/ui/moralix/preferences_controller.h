#pragma once

#include "ui/moralix/feature_controller.h"

// Preferences: the student's name (also asked for on the first run) and the help balloons.
namespace mx::ui {

class PreferencesController : public FeatureController {
  Q_OBJECT
 public:
  using FeatureController::FeatureController;
  void Register(CommandRegistry& commands) override;

 private:
  // The name dialog; done (when given) runs once it has closed.
  void OpenNameDialog(std::function<void()> done);
};

}  // namespace mx::ui
