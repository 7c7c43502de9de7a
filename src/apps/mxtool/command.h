#pragma once

#include <functional>
#include <iostream>
#include <string>
#include <vector>

// The commands of mxtool. Each cmd_*.cpp file registers its commands with a static Register
// object; main() dispatches on the first argument.
namespace mx::tool {

struct Io {
  std::istream& in;
  std::ostream& out;
  std::ostream& err;
};

struct Command {
  std::string name;     // "pack", or "score check" for a two-word command
  std::string usage;    // arguments, for the help text
  std::string summary;  // one line
  std::string help;     // further lines of help (may be empty)
  std::function<int(const std::vector<std::string>& args, Io& io)> run;
};

std::vector<Command>& Commands();

struct Register {
  explicit Register(Command command) { Commands().push_back(std::move(command)); }
};

// Runs mxtool with the given arguments (without the program name).
int RunTool(const std::vector<std::string>& args, Io& io);

// Small helpers shared by the commands.
bool IsHelp(const std::vector<std::string>& args);
void PrintUsage(const Command& command, std::ostream& out);
// Writes bytes to a file or, for "-", to standard output.
bool WriteOutput(const std::string& path, const std::string& bytes, Io& io);
// The folder holding the running program (for Bonus.mxx); set by main().
std::string& ProgramFolder();

}  // namespace mx::tool
