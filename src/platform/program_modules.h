#pragma once

#include <QFunctionPointer>
#include <QString>

// The programs' loadable modules (the network client, the sound output): they lie beside the
// program (the build folder, a portable copy) or in the private library folder of an installed copy
// (lib/ARCHITECTURE/moralix beside bin).
namespace mx::platform {

// Loads the module NAME from the first place that has it and resolves SYMBOL. The module stays
// loaded for the rest of the run: objects it made may outlive any owner here. On failure returns
// nullptr and, when error is given, says why.
QFunctionPointer LoadProgramModule(const QString& name, const char* symbol,
                                   QString* error = nullptr);

}  // namespace mx::platform
