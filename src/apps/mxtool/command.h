#pragma once

#include <cstdint>
#include <functional>
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The commands of mxtool. Each cmd_*.cpp file registers its commands with a static Register
// object; main() dispatches on the first argument.
namespace mx::tool {

// Exit statuses, the same for every command.
inline constexpr int kExitDone = 0;      // did what was asked (checks found nothing wrong)
inline constexpr int kExitNotDone = 1;   // did not do all that was asked, or a check found faults
inline constexpr int kExitUsage = 2;     // the command line was wrong
inline constexpr int kExitInternal = 3;  // an unexpected error inside mxtool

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

// Arguments of one command: options with a fixed number of values, and positional arguments.
struct Arguments {
  std::vector<std::string> positional;
  std::map<std::string, std::vector<std::string>> options;  // values of each given option

  bool Has(const std::string& option) const { return options.count(option) != 0; }
  // The first value of an option, or the fallback.
  std::string Value(const std::string& option, const std::string& fallback = "") const;
};

// Parses args against `value_counts` (option -> number of values it takes; a repeated option
// collects all its values). Prints a message naming the command and returns nullopt for an
// unknown option, an option short of values, or more than max_positional positional arguments.
std::optional<Arguments> ParseArguments(const std::vector<std::string>& args,
                                        const std::map<std::string, int>& value_counts,
                                        std::size_t max_positional, const std::string& command,
                                        Io& io);

// Text for the terminal: Windows-1252 converted to UTF-8, CR LF and CR as line feeds, and every
// other control character shown as a visible escape ("\x1b", "\u009b"), so that text stored in
// a file can never move the cursor, erase the screen or hide a line.
std::string ForTerminal(std::string_view cp1252_text);
// The same for text that may already be UTF-8 (such as a path of this system), which is kept.
std::string ForTerminalOrUtf8(std::string_view text);
// One field of a line (a name, a title): line ends and tabs are escaped too.
std::string TerminalField(std::string_view cp1252_text);

// The whole of an input file, or of standard input for "-", refused when larger than limit;
// prints "mxtool COMMAND: cannot read FILE: REASON" when it cannot be read.
std::optional<std::string> ReadInput(const std::string& path, std::uintmax_t limit,
                                     const std::string& command, Io& io);

// Small helpers shared by the commands.
bool IsHelp(const std::vector<std::string>& args);
void PrintUsage(const Command& command, std::ostream& out);
// Writes bytes to a file or, for "-", to standard output.
bool WriteOutput(const std::string& path, const std::string& bytes, Io& io);
// The folder holding the running program (for Bonus.mxx); set by main().
std::string& ProgramFolder();

}  // namespace mx::tool
