#include "shell/command_line.h"

#include "common/text.h"
#include "content/set_loader.h"

namespace mx {

namespace {

// The file-name part of a path written with either separator.
std::string_view FileNameOf(std::string_view path) {
  std::size_t slash = path.find_last_of("/\\");
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

}  // namespace

StartupArguments ParseCommandLine(const std::vector<std::string>& args) {
  StartupArguments result;
  for (const std::string& arg : args) {
    if (!result.parameters.empty()) result.parameters += ' ';
    result.parameters += arg;
  }
  if (args.empty()) return result;
  const std::string& first = args[0];
  if (EqualsIgnoreCase(FileNameOf(first), "SCORE.MX")) {
    result.score_view = true;
    result.score_file = first;
    return result;
  }
  result.mac_wrapper = first == "macwineskin";
  if (first == "start") {
    result.direct_start = true;
    if (args.size() > 1) result.file_argument = args[1];
  } else if (!result.mac_wrapper) {
    // The wrapper's mode word names no set, so it is not loaded as one.
    result.file_argument = first;
  }
  if (NamesSetFile(first)) result.direct_start = true;
  result.just_updated = result.file_argument == "0";
  return result;
}

bool IsNetworkModeProgram(std::string_view program_path) {
  std::string_view name = FileNameOf(program_path);
  return EqualsIgnoreCase(name, "ZUVUVAD") || EqualsIgnoreCase(name, "ZUVUVAD.EXE");
}

}  // namespace mx
