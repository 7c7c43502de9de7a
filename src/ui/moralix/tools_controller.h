#pragma once

#include "ui/moralix/feature_controller.h"

// Tools that start other programs: the score processor beside the tutor.
namespace mx::ui {

class ToolsController : public FeatureController {
  Q_OBJECT
 public:
  using FeatureController::FeatureController;
  void Register(CommandRegistry& commands) override;

 private:
  void RunMoratally();
};

}  // namespace mx::ui
