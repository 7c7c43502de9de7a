/*
 * Parents each controller to the main window, so the window deletes it.
 */
#include "ui/moralix/feature_controller.h"

namespace mx::ui {

FeatureController::FeatureController(TutorContext& context)
    : QObject(&context.window), context_(context) {}

FeatureController::~FeatureController() = default;

}  // namespace mx::ui
