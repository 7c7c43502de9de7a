/*
 * Creates every feature controller over the one shared context and returns them in a fixed order,
 * which is the order they register in. When two controllers call Handle for the same command, the
 * registry keeps the later one, so this order decides which handler wins.
 */
#include "ui/moralix/controllers.h"

#include "ui/moralix/appearance_controller.h"
#include "ui/moralix/auditory_controller.h"
#include "ui/moralix/exercise_controller.h"
#include "ui/moralix/files_controller.h"
#include "ui/moralix/kept_runs_controller.h"
#include "ui/moralix/online_controller.h"
#include "ui/moralix/preferences_controller.h"
#include "ui/moralix/print_controller.h"
#include "ui/moralix/scores_controller.h"
#include "ui/moralix/sound_controller.h"
#include "ui/moralix/tools_controller.h"

namespace mx::ui {

std::vector<std::unique_ptr<FeatureController>> MakeControllers(TutorContext& context) {
  std::vector<std::unique_ptr<FeatureController>> controllers;
  // A new feature adds its controller here (one line).
  controllers.push_back(std::make_unique<FilesController>(context));
  controllers.push_back(std::make_unique<ExerciseController>(context));
  controllers.push_back(std::make_unique<PreferencesController>(context));
  controllers.push_back(std::make_unique<AuditoryController>(context));
  controllers.push_back(std::make_unique<ToolsController>(context));
  controllers.push_back(std::make_unique<KeptRunsController>(context));
  controllers.push_back(std::make_unique<OnlineController>(context));
  controllers.push_back(std::make_unique<SoundController>(context));
  controllers.push_back(std::make_unique<AppearanceController>(context));
  controllers.push_back(std::make_unique<ScoresController>(context));
  controllers.push_back(std::make_unique<PrintController>(context));
  // The caller receives ownership of every controller through the unique_ptrs.
  return controllers;
}

}  // namespace mx::ui
