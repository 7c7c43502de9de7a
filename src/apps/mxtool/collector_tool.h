#pragma once

// What the score processor's commands of mxtool share: the folders they work in and the
// conversion of their output for a terminal.
#include <filesystem>
#include <string>
#include <string_view>

#include "collector/collection_file.h"
#include "collector/collection_path.h"
#include "collector/moratally_settings.h"
#include "command.h"
#include "common/cp1252.h"
#include "common/data_folder.h"
#include "online/cloud_folder.h"

namespace mx::tool {

// The score processor's data folder (MORALIX_DATA when set) and the cloud data folder ("MX" in
// the cloud folder the windows find too; empty when there is none); the data folder is created
// when missing.
inline CollectionFolders CollectorFolders() {
  MoratallyFolderInputs inputs;
  inputs.program_folder = ProgramFolder();
  inputs.user = DataFolderInputsFromEnvironment();
  CollectionFolders folders;
  folders.data_folder = MoratallyDataFolder(inputs);
  std::error_code ignored;
  std::filesystem::create_directories(folders.data_folder, ignored);
  folders.cloud_folder = FindCloudDataFolder(CloudFolderPlacesFromEnvironment());
  return folders;
}

// The file of an existing collection named on the command line; prints a message naming the
// command and returns nullopt when there is none.
inline std::optional<std::filesystem::path> ExistingCollection(const std::string& name,
                                                               const CollectionFolders& folders,
                                                               const std::string& command, Io& io) {
  std::optional<std::filesystem::path> path = ResolveCollectionPath(name, folders);
  std::error_code error;
  if (!path || !std::filesystem::is_regular_file(*path, error)) {
    io.err << "mxtool " << command << ": no score collection " << ForTerminalOrUtf8(name) << "\n";
    return std::nullopt;
  }
  return path;
}

// A command-line argument as Windows-1252 text (names, titles); false when it cannot be.
inline bool ArgumentText(const std::string& argument, std::string* text) {
  return Utf8ToCp1252(argument, text);
}

// The selection stored in a collection's mask, active when it selects anything.
inline ExerciseSelection StoredSelection(std::string_view mask) {
  ExerciseSelection selection;
  selection.flags = FlagsFromMask(mask);
  selection.count = selection.CountFlags();
  return selection;
}

}  // namespace mx::tool
