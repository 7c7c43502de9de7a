#pragma once

#include <QString>
#include <vector>

#include "shell/file_types.h"

// Writing the programs' file types for the user from the copy of the desktop files compiled into
// the program (the Qt resource folder ":/share"), and updating the desktop's databases.
namespace mx::platform {

// Every file below the folder, by its relative path.
std::vector<DesktopFile> DesktopFilesIn(const QString& folder = QStringLiteral(":/share"));

enum class DatabaseUpdate {
  kInBackground,  // the tools run on their own; the program does not wait for them
  kWait,          // wait for the tools to finish (tests)
};

// Plans and writes the program's files in the user's folder, then runs update-mime-database and
// update-desktop-database on what changed, where those tools are installed. Returns what was
// written and removed.
FileTypeRegistration RegisterFileTypes(DesktopProgram program, const QString& program_path,
                                       const std::vector<DesktopFile>& files,
                                       const FileTypeFolders& folders, DatabaseUpdate update);

// The registration of a normal start: quiet, and nothing from a temporary folder or a build tree.
void RegisterFileTypesAtStart(DesktopProgram program);

}  // namespace mx::platform
