#pragma once

#include "ui/moralix/feature_controller.h"

// How the screen looks: the colour, font, quotes and toolbar dialogs (the quotes dialog also in
// the first run). Each dialog tries its choice at once, keeps it on OK (writing the settings only
// when they changed) and puts the old one back on Cancel.
namespace mx::ui {

class AppearanceController : public FeatureController {
  Q_OBJECT
 public:
  using FeatureController::FeatureController;
  void Register(CommandRegistry& commands) override;

 private:
  void OpenColours();
  void OpenFont();
  // done (when given) runs once the dialog has closed (the first run's step).
  void OpenQuotes(std::function<void()> done);
  void OpenToolbar();
  void Finished(const std::function<void()>& done = {});
};

}  // namespace mx::ui
