/*
 * Builds the three-line reply to "--version" and recognises the command line that asks for it.
 */
#include "shell/version_reply.h"

#include "common/version.h"

namespace mx {

std::string VersionReply(std::string_view program_path) {
  return std::string(kVersionDate) + "\n" + std::string(kVersionDateText) + "\n" +
         std::string(program_path) + "\n";
}

// Only exactly one argument counts, so "--version" followed by anything else does not match.
bool AsksForVersion(int argc, const char* const* argv) {
  return argc == 2 && std::string_view(argv[1]) == "--version";
}

}  // namespace mx
