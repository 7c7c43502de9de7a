#pragma once

#include "ui/moralix/feature_controller.h"

// The exercise on the screen: answers and "next" from keys and clicks, links, the readings menu
// and "Start problems", and the popup of all menus.
namespace mx::ui {

class ExerciseController : public FeatureController {
  Q_OBJECT
 public:
  explicit ExerciseController(TutorContext& context);
  void Register(CommandRegistry& commands) override;

 private:
  void OnAction(int digit, bool by_keyboard);
  void OnLink(const std::string& link);
};

}  // namespace mx::ui
