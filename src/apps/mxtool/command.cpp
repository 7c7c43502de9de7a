/*
 * Holds the command registry and the program-folder string, dispatches a command line to a
 * command, and provides the helpers commands share. RunTool matches the first two words, then the
 * first word, against Commands(). It answers --help with PrintUsage and otherwise runs the command
 * on the remaining arguments. Commands parse those with ParseArguments, read and write through
 * ReadInput and WriteOutput (where "-" means the standard streams), and pass text through
 * ForTerminal, ForTerminalOrUtf8 or TerminalField before printing it.
 */
#include "command.h"

#include <algorithm>
#include <cstdio>

#include "common/cp1252.h"
#include "common/file_io.h"

namespace mx::tool {

// The function-local static is constructed on first call, so objects initialised at namespace
// scope in other files can add to it whatever the initialisation order between files.
std::vector<Command>& Commands() {
  static std::vector<Command> commands;
  return commands;
}

// Returns a mutable reference that stays empty until something assigns it.
std::string& ProgramFolder() {
  static std::string folder;
  return folder;
}

// --help or -h anywhere after the command name wins, so "mxtool pack x --help" prints the usage
// instead of packing.
bool IsHelp(const std::vector<std::string>& args) {
  return std::any_of(args.begin(), args.end(),
                     [](const std::string& a) { return a == "--help" || a == "-h"; });
}

void PrintUsage(const Command& command, std::ostream& out) {
  // When a command has no usage text, no space is put after its name.
  out << "usage: mxtool " << command.name << (command.usage.empty() ? "" : " ") << command.usage
      << "\n  " << command.summary << "\n";
  // The help text gets a final line feed only when it does not already end with one.
  if (!command.help.empty()) out << command.help << (command.help.back() == '\n' ? "" : "\n");
}

// "-" writes to standard output and reports a stream failure; any other path is written with
// WriteFileAtomically. Either way, the result is true only on success.
bool WriteOutput(const std::string& path, const std::string& bytes, Io& io) {
  if (path == "-") {
    io.out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    io.out.flush();
    if (!io.out) io.err << "mxtool: cannot write to standard output\n";
    return static_cast<bool>(io.out);
  }
  if (FileResult written = WriteFileAtomically(path, bytes); !written) {
    io.err << "mxtool: " << ForTerminalOrUtf8(written.Message("write")) << "\n";
    return false;
  }
  return true;
}

std::optional<std::string> ReadInput(const std::string& path, std::uintmax_t limit,
                                     const std::string& command, Io& io) {
  // "-" reads standard input under the same byte limit as a file.
  FileValue<std::string> bytes =
      path == "-" ? ReadStream(io.in, limit, "standard input") : ReadWholeFile(path, limit);
  if (!bytes) {
    io.err << "mxtool " << command << ": " << ForTerminalOrUtf8(bytes.result().Message("read"))
           << "\n";
    return std::nullopt;
  }
  return std::move(*bytes);
}

namespace {

void AppendEscape(std::string& out, const char* format, unsigned value) {
  char escape[8];
  std::snprintf(escape, sizeof escape, format, value);
  out += escape;
}

// UTF-8 text with line ends made line feeds (unless they are escaped too, in a field) and
// control characters escaped.
std::string TerminalText(std::string_view utf8, bool field) {
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    auto byte = static_cast<unsigned char>(utf8[i]);
    if (!field && byte == '\r') {
      if (i + 1 < utf8.size() && utf8[i + 1] == '\n') continue;
      out.push_back('\n');
    } else if (!field && (byte == '\n' || byte == '\t')) {
      out.push_back(static_cast<char>(byte));
    } else if (byte < 0x20 || byte == 0x7F) {
      AppendEscape(out, "\\x%02x", byte);
    } else if (byte == 0xC2 && i + 1 < utf8.size() &&
               static_cast<unsigned char>(utf8[i + 1]) >= 0x80 &&
               static_cast<unsigned char>(utf8[i + 1]) <= 0x9F) {
      // C1 controls (U+0080-U+009F), which some terminals obey as escape sequences.
      AppendEscape(out, "\\u%04x", static_cast<unsigned char>(utf8[++i]));
    } else {
      out.push_back(static_cast<char>(byte));
    }
  }
  return out;
}

}  // namespace

std::string ForTerminal(std::string_view cp1252_text) {
  return TerminalText(Cp1252ToUtf8(cp1252_text), false);
}

// Valid UTF-8 is shown as it is; anything else is taken as Windows-1252. Plain ASCII is valid
// UTF-8, so it comes out the same either way.
std::string ForTerminalOrUtf8(std::string_view text) {
  return IsValidUtf8(text) ? TerminalText(text, false) : ForTerminal(text);
}

std::string TerminalField(std::string_view cp1252_text) {
  return TerminalText(Cp1252ToUtf8(cp1252_text), true);
}

// When an option was given more than once, its first value is returned; the fallback is used when
// the option is absent or has no values.
std::string Arguments::Value(const std::string& option, const std::string& fallback) const {
  auto it = options.find(option);
  return it == options.end() || it->second.empty() ? fallback : it->second.front();
}

// value_counts gives the number of values each known option takes, and each occurrence appends its
// values. A bare "-" is positional, which lets it stand for a standard stream. For example, with
// {"-o", 1}, the arguments "a -o b" give positional a and -o [b]. A trailing "-o" fails with
// "needs 1 value", and a second positional argument fails when max_positional is 1.
std::optional<Arguments> ParseArguments(const std::vector<std::string>& args,
                                        const std::map<std::string, int>& value_counts,
                                        std::size_t max_positional, const std::string& command,
                                        Io& io) {
  Arguments parsed;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    auto option = value_counts.find(arg);
    if (option != value_counts.end()) {
      std::size_t count = static_cast<std::size_t>(option->second);
      // i is below args.size(), so the count of remaining arguments cannot wrap around.
      if (args.size() - i - 1 < count) {
        io.err << "mxtool " << command << ": " << arg << " needs " << count << " value"
               << (count == 1 ? "" : "s") << "\n";
        return std::nullopt;
      }
      std::vector<std::string>& values = parsed.options[arg];
      values.insert(values.end(), args.begin() + static_cast<long>(i) + 1,
                    args.begin() + static_cast<long>(i + 1 + count));
      i += count;
    } else if (arg.size() > 1 && arg[0] == '-') {
      io.err << "mxtool " << command << ": unknown option \"" << arg << "\"\n";
      return std::nullopt;
    } else if (parsed.positional.size() < max_positional) {
      parsed.positional.push_back(arg);
    } else {
      io.err << "mxtool " << command << ": unexpected argument \"" << arg << "\"\n";
      return std::nullopt;
    }
  }
  return parsed;
}

namespace {

void PrintOverview(std::ostream& out) {
  out << "mxtool: author, pack and run Moralix exercise sets; check and collect score files.\n\n"
         "Commands:\n";
  // A copy is sorted, leaving the registry's own order untouched.
  std::vector<Command> sorted = Commands();
  std::sort(sorted.begin(), sorted.end(),
            [](const Command& a, const Command& b) { return a.name < b.name; });
  for (const Command& command : sorted) {
    std::string head = command.name + " " + command.usage;
    out << "  " << head << "\n      " << command.summary << "\n";
  }
  out << "\nRun \"mxtool COMMAND --help\" for the details of one command.\n\n"
         "Exit status of every command:\n"
         "  0  it did what was asked (and a check found nothing wrong)\n"
         "  1  it did not do all that was asked, or a check found faults; the reason is\n"
         "     printed on standard error\n"
         "  2  the command line was wrong (unknown command or option, missing argument)\n"
         "  3  an unexpected error inside mxtool\n";
}

}  // namespace

int RunTool(const std::vector<std::string>& args, Io& io) {
  // With no arguments, the overview goes to standard error with exit status 2. An explicit help
  // request prints it to standard output with 0.
  if (args.empty() || args[0] == "--help" || args[0] == "-h" || args[0] == "help") {
    PrintOverview(args.empty() ? io.err : io.out);
    return args.empty() ? 2 : 0;
  }
  // Two-word commands first ("score check"), then one-word ones.
  for (std::size_t words : {2u, 1u}) {
    if (args.size() < words) continue;
    std::string name = args[0];
    if (words == 2) name += " " + args[1];
    for (const Command& command : Commands()) {
      if (command.name != name) continue;
      std::vector<std::string> rest(args.begin() + static_cast<long>(words), args.end());
      if (IsHelp(rest)) {
        PrintUsage(command, io.out);
        return 0;
      }
      return command.run(rest, io);
    }
  }
  // A group word alone ("score") lists its commands.
  bool group = false;
  for (const Command& command : Commands()) {
    // rfind from position 0 tests for a prefix, so "score" lists every command named "score ...".
    if (command.name.rfind(args[0] + " ", 0) == 0) {
      if (!group) io.err << "mxtool " << args[0] << ": choose one of:\n";
      group = true;
      io.err << "  mxtool " << command.name << " " << command.usage << "\n";
    }
  }
  if (group) return 2;
  // Neither a command nor a group word: the first argument is reported with exit status 2.
  io.err << "mxtool: unknown command \"" << args[0] << "\" (see mxtool --help)\n";
  return 2;
}

}  // namespace mx::tool
