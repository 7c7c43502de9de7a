#pragma once

#include <memory>
#include <vector>

#include "ui/moralix/feature_controller.h"

// Every feature controller of the tutor's window, in the order they register.
namespace mx::ui {

std::vector<std::unique_ptr<FeatureController>> MakeControllers(TutorContext& context);

}  // namespace mx::ui
