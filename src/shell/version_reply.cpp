#include "shell/version_reply.h"

#include "shell/tutor_settings.h"

namespace mx {

std::string VersionReply(std::string_view program_path) {
  return std::string(kProgramVersion) + "\n" + std::string(kProgramVersionWords) + "\n" +
         std::string(program_path) + "\n";
}

bool AsksForVersion(int argc, const char* const* argv) {
  return argc == 2 && std::string_view(argv[1]) == "--version";
}

}  // namespace mx
