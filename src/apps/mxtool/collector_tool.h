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
#include "shell/data_folder.h"

namespace mx::tool {

// The score processor's data folder (MORALIX_DATA when set) and the cloud folder
// ($HOME/Desktop/Dropbox/MX); the data folder is created when missing.
inline CollectionFolders CollectorFolders() {
  MoratallyFolderInputs inputs;
  inputs.program_folder = ProgramFolder();
  inputs.user = DataFolderInputsFromEnvironment();
  CollectionFolders folders;
  folders.data_folder = MoratallyDataFolder(inputs);
  std::error_code ignored;
  std::filesystem::create_directories(folders.data_folder, ignored);
  std::filesystem::path home = inputs.user.home ? *inputs.user.home : std::string();
  folders.cloud_folder = home / "Desktop" / "Dropbox" / "MX";
  return folders;
}

inline bool IsUtf8(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    auto byte = static_cast<unsigned char>(text[i]);
    std::size_t length = byte < 0x80         ? 1
                         : (byte >> 5) == 6  ? 2
                         : (byte >> 4) == 14 ? 3
                         : (byte >> 3) == 30 ? 4
                                             : 0;
    if (length == 0 || i + length > text.size()) return false;
    for (std::size_t k = 1; k < length; ++k) {
      if ((static_cast<unsigned char>(text[i + k]) >> 6) != 2) return false;
    }
    i += length;
  }
  return true;
}

// Text for the terminal: Windows-1252 converted to UTF-8 (text that is already UTF-8, such as a
// path of this system, stays), line feeds only.
inline std::string ForTerminal(std::string_view text) {
  std::string utf8 = IsUtf8(text) ? std::string(text) : Cp1252ToUtf8(text);
  std::string out;
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    if (utf8[i] == '\r') {
      if (i + 1 < utf8.size() && utf8[i + 1] == '\n') continue;
      out.push_back('\n');
    } else {
      out.push_back(utf8[i]);
    }
  }
  return out;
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
