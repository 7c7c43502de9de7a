#pragma once

#include <string>
#include <string_view>

namespace mx {

// What "--version" prints, the answer the programs give an installer that asks which version is
// installed: the version date, the date in words and the program's full path, one per line.
std::string VersionReply(std::string_view program_path);

// True when the arguments (after the program name) ask for the version reply.
bool AsksForVersion(int argc, const char* const* argv);

}  // namespace mx
