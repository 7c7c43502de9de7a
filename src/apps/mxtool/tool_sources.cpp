#include "tool_sources.h"

#include "command.h"
#include "common/cp1252.h"
#include "common/file_io.h"
#include "content/bonus_library.h"
#include "content/builtin_resources.h"

namespace mx::tool {

namespace {

namespace fs = std::filesystem;

// The length of the UTF-8 sequence at text[i] and its code point; 1 and nullopt for a byte that
// starts no valid sequence.
std::size_t DecodeUtf8(std::string_view text, std::size_t i, std::optional<char32_t>* code_point) {
  auto byte = static_cast<unsigned char>(text[i]);
  *code_point = std::nullopt;
  if (byte < 0x80) {
    *code_point = byte;
    return 1;
  }
  std::size_t length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 0;
  if (length == 0 || i + length > text.size()) return 1;
  if (!IsValidUtf8(text.substr(i, length))) return 1;
  char32_t value = byte & (0x7F >> length);
  for (std::size_t k = 1; k < length; ++k) {
    value = (value << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
  }
  *code_point = value;
  return length;
}

std::string AliasOf(std::string_view native) {
  std::string alias;
  for (std::size_t i = 0; i < native.size();) {
    std::optional<char32_t> code_point;
    i += DecodeUtf8(native, i, &code_point);
    int byte = code_point ? CodePointToCp1252(*code_point) : -1;
    alias.push_back(byte < 0 ? '?' : static_cast<char>(byte));
  }
  return alias;
}

}  // namespace

SetArgument SetNameForEngine(const std::string& argument) {
  SetArgument result;
  if (Utf8ToCp1252(argument, &result.name) && PathFromCp1252(result.name) == fs::path(argument)) {
    return result;
  }
  result.name = AliasOf(argument);
  result.native = NativeSetFile{result.name, fs::path(argument)};
  return result;
}

SetSources ToolSetSources(const fs::path& data_folder, std::optional<NativeSetFile> native) {
  SetSources sources =
      MakeSetSources(&BuiltinResources(), BonusLibraryFolders(fs::path(ProgramFolder()), data_folder));
  if (native) {
    fs::path alias = PathFromCp1252(native->alias);
    sources.read_file = [alias, native = *native](const fs::path& requested, std::uintmax_t limit) {
      fs::path file = requested;
      if (requested == alias) {
        file = native.file;
      } else if (requested.parent_path() == alias.parent_path()) {
        file = native.file.parent_path() / requested.filename();
      }
      return ReadWholeFile(file, limit);
    };
  }
  return sources;
}

}  // namespace mx::tool
