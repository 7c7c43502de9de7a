#pragma once

#include "ui/common/program_dialog.h"

// The tutor's dialogs are the programs' common dialogs.
namespace mx::ui {

using TutorDialog = ProgramDialog;

}  // namespace mx::ui
