#pragma once

#include "ui/moralix/feature_controller.h"

// Auditory mode: the automatic-reading switch, repeating the last message, reading the current
// problem, the auditory help and menu, the voice settings, and the question asked once when a
// screen reader is running.
namespace mx::ui {

class AuditoryController : public FeatureController {
  Q_OBJECT
 public:
  using FeatureController::FeatureController;
  void Register(CommandRegistry& commands) override;

 private:
  // Reads the screen: forced when a command asked for it, through automatic reading when the
  // student only pressed Escape on the screen.
  void ReadProblem(bool forced);
  void OpenAuditoryMenu();
  void OpenVoiceSettings();
  void ApplyVoice();
};

}  // namespace mx::ui
