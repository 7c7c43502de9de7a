#include <exception>
#include <filesystem>
#include <iostream>

#include "command.h"
#include "os/native_files.h"

int main(int argc, char** argv) {
  mx::os::InstallNativeFiles();
  std::ios::sync_with_stdio(false);
  try {
    std::error_code error;
    std::filesystem::path self = std::filesystem::canonical("/proc/self/exe", error);
    if (error) self = std::filesystem::absolute(argv[0], error);
    mx::tool::ProgramFolder() = self.parent_path().string();
    std::vector<std::string> args(argv + 1, argv + argc);
    mx::tool::Io io{std::cin, std::cout, std::cerr};
    int code = mx::tool::RunTool(args, io);
    std::cout.flush();
    if (!std::cout && code == mx::tool::kExitDone) {
      std::cerr << "mxtool: cannot write to standard output\n";
      return mx::tool::kExitNotDone;
    }
    return code;
  } catch (const std::bad_alloc&) {
    std::cerr << "mxtool: out of memory\n";
  } catch (const std::exception& exception) {
    std::cerr << "mxtool: unexpected error: " << exception.what() << "\n";
  } catch (...) {
    std::cerr << "mxtool: unexpected error\n";
  }
  return mx::tool::kExitInternal;
}
