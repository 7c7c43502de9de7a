#pragma once

#include "ui/moralix/feature_controller.h"

// Auditory mode: automatic reading of problems and repeating the last message.
namespace mx::ui {

class AuditoryController : public FeatureController {
  Q_OBJECT
 public:
  using FeatureController::FeatureController;
  void Register(CommandRegistry& commands) override;
};

}  // namespace mx::ui
