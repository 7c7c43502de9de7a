#pragma once

#include <functional>
#include <string>

#include "ui/moralix/feature_controller.h"

// No lost progress: leaving an exercise under way asks first (File > Exit, the close box,
// another set, a dropped set file) and can keep it for later; the program's own closes keep it
// without asking; a kept exercise is offered at the next start of its student, and when its set
// is chosen again. The option "Ask before leaving an exercise" switches the question on and
// off.
namespace mx::ui {

class ChoiceDialog;

class KeptRunsController : public FeatureController {
  Q_OBJECT
 public:
  explicit KeptRunsController(TutorContext& context);
  void Register(CommandRegistry& commands) override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Settles leaving the exercise under way. True when that is done at once (go on now); false
  // when the student is asked (go_on runs after the answer, unless they stay) or stays because
  // the exercise could not be kept.
  bool Leave(LeaveCause cause, const std::function<void()>& go_on);
  // Keeps the exercise under way; tells the student when it could not be kept.
  bool KeepOrSay(LeaveCause cause);
  // Tells the student when a kept copy that was to be forgotten could not be removed.
  void SayIfNotForgotten(const FileResult& removed);
  // Keeps the exercise under way when the program ends without a close of the window.
  void KeepBeforeQuitting();
  void OfferAtStart(const std::function<void()>& done);
  void ChooseSet(const std::string& name, const std::function<void()>& load);
  ChoiceDialog* Ask(const std::string& question, std::vector<std::string_view> answers,
                    int escape_answer, std::string_view check_box = {});

  bool closing_settled_ = false;  // the window may close: the exercise is kept or left
};

}  // namespace mx::ui
