#include <filesystem>
#include <iostream>

#include "command.h"

int main(int argc, char** argv) {
  std::error_code error;
  std::filesystem::path self = std::filesystem::canonical("/proc/self/exe", error);
  if (error) self = std::filesystem::absolute(argv[0], error);
  mx::tool::ProgramFolder() = self.parent_path().string();
  std::ios::sync_with_stdio(false);
  std::vector<std::string> args(argv + 1, argv + argc);
  mx::tool::Io io{std::cin, std::cout, std::cerr};
  int code = mx::tool::RunTool(args, io);
  std::cout.flush();
  return code;
}
