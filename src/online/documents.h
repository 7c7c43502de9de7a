#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "content/resources.h"

// The programs' own documents (help texts, the set-source format, the teacher's guide to the
// score processor): compiled into the programs and written into the documents folder ("Docs" in
// the data folder) when they are first opened there.
namespace mx {

inline constexpr std::string_view kDocumentsFolderName = "Docs";
inline constexpr std::string_view kDocumentResourceType = "DOC";
// The score processor's help page.
inline constexpr std::string_view kTallyHelpFile = "TallyHelp.htm";

// The bytes of the built-in document of that file name (letter case ignored), as they are
// written to disk (UTF-8); nullopt when the program has no such document.
std::optional<std::string> BuiltinDocument(const ResourceIndex& resources,
                                           std::string_view file_name);

enum class DocumentState {
  kNotBuiltIn,  // not one of the program's documents; nothing written
  kCurrent,     // already in the folder and newer than the program
  kWritten,     // written now
  kFailed,      // could not be written
};

// Writes the built-in document into the folder (created when missing) when the file there is
// missing or not newer than the program file.
DocumentState InstallDocument(const ResourceIndex& resources, const std::filesystem::path& folder,
                              std::string_view file_name,
                              const std::filesystem::path& program_file);

}  // namespace mx
