#pragma once

#include "ui/moralix/feature_controller.h"

// The student's scores: the scores dialog (Tools menu, Alt+8, the toolbar) with what follows it,
// and the copy to flash drives.
namespace mx::ui {

class ScoresController : public FeatureController {
  Q_OBJECT
 public:
  using FeatureController::FeatureController;
  void Register(CommandRegistry& commands) override;

 private:
  void OpenScores();
  void OpenCopy();
};

}  // namespace mx::ui
