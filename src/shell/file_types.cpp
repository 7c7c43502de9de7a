/*
 * Decides which desktop-integration files (desktop entries, the shared MIME file and icons) a
 * program writes into the user's XDG data folder, and then writes them. FileTypeFoldersFrom
 * resolves the user and system data folders. PlanFileTypeRegistration filters the given files
 * through BelongsTo and rewrites the program's own entry with DesktopEntryFor, so that TryExec and
 * Exec name the running binary. It then compares each file with what the user already has and
 * collects writes and removals, which ApplyFileTypeRegistration carries out. The helpers parse
 * entry lines, undo string escapes and Exec quoting, and compare paths after weakly_canonical.
 */
#include "shell/file_types.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "common/file_io.h"
#include "common/text.h"

namespace mx {

namespace fs = std::filesystem;

namespace {

// The one MIME package file that BelongsTo accepts for either program.
constexpr std::string_view kMimeFile = "mime/packages/moralix.xml";
constexpr std::string_view kEntriesFolder = "applications/";
// Desktop entries, MIME files and icons are small; a larger file there is not ours.
constexpr std::uintmax_t kLargestDesktopFile = 4 * 1024 * 1024;

// An unset variable and an empty one both give nullopt, so callers fall back to their defaults in
// both cases.
std::optional<std::string> Env(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr || *value == '\0') return std::nullopt;
  return std::string(value);
}

// The icons (by file name without extension) a program writes.
bool IsIconOf(DesktopProgram program, std::string_view stem) {
  // Stems are matched exactly and case-sensitively, so "Moralix.png" belongs to neither program.
  static constexpr std::array<std::string_view, 3> kTutor = {
      "moralix", "application-x-moralix-score", "application-x-moralix-set"};
  static constexpr std::array<std::string_view, 2> kScoreProcessor = {
      "moratally", "application-x-moralix-collection"};
  // Any value other than kTutor is checked against the score processor's list.
  if (program == DesktopProgram::kTutor) {
    return std::find(kTutor.begin(), kTutor.end(), stem) != kTutor.end();
  }
  return std::find(kScoreProcessor.begin(), kScoreProcessor.end(), stem) != kScoreProcessor.end();
}

// For kTutor this gives "applications/moralix.desktop", the path BelongsTo and
// PlanFileTypeRegistration compare against.
std::string EntryPath(DesktopProgram program) {
  return std::string(kEntriesFolder) + std::string(DesktopName(program)) + ".desktop";
}

// A value of type string in a desktop entry: backslashes doubled.
std::string EscapeString(std::string_view text) {
  return ReplaceAll(text, "\\", "\\\\");
}

// One argument of Exec: quoted when it holds a reserved character, with the characters that stay
// special inside quotes escaped; a literal "%" doubled.
std::string ExecArgument(std::string_view argument) {
  static constexpr std::string_view kReserved = " \t\n\"'\\><~|&;$*?#()`";
  std::string out;
  // For example, "/home/a b/moralix" holds a space and becomes "\"/home/a b/moralix\""; a path
  // with no reserved character is copied as it is, with only its "%" doubled.
  bool quote = argument.find_first_of(kReserved) != std::string_view::npos;
  for (char c : argument) {
    // Inside double quotes only these four characters keep a special meaning, so only they get a
    // backslash.
    if (quote && (c == '"' || c == '`' || c == '$' || c == '\\')) out += '\\';
    out += c;
    // "%" is doubled whether or not the argument is quoted, because Exec field codes begin with
    // "%".
    if (c == '%') out += '%';
  }
  return quote ? '"' + out + '"' : out;
}

// The lines of a desktop entry, without their line ends.
std::vector<std::string_view> EntryLines(std::string_view entry) {
  std::vector<std::string_view> lines;
  // For example, "A=1\r\nB=2\n" gives "A=1" and "B=2"; a final line end adds no empty line, but an
  // empty line in the middle is kept.
  while (!entry.empty()) {
    std::size_t end = entry.find('\n');
    std::string_view line = entry.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    entry = end == std::string_view::npos ? std::string_view() : entry.substr(end + 1);
  }
  return lines;
}

// The value of the first line "KEY=..." (the main group comes first), or nullopt.
std::optional<std::string_view> EntryValue(std::string_view entry, std::string_view key) {
  for (std::string_view line : EntryLines(entry)) {
    // The "=" must follow the key directly, so "Exec" does not match "TryExec=" or "ExecX=", and
    // the size check keeps the index in range.
    if (line.size() > key.size() && StartsWith(line, key) && line[key.size()] == '=') {
      return line.substr(key.size() + 1);
    }
  }
  return std::nullopt;
}

// A string value with its escapes undone.
std::string UnescapeString(std::string_view value) {
  std::string text;
  for (std::size_t i = 0; i < value.size(); ++i) {
    // A backslash at the very end is copied as it is; an unknown escape such as "\\\\" yields the
    // next character, here one backslash.
    if (value[i] == '\\' && i + 1 < value.size()) {
      char next = value[++i];
      text += next == 's'   ? ' '
              : next == 't' ? '\t'
              : next == 'n' ? '\n'
              : next == 'r' ? '\r'
                            : next;
    } else {
      text += value[i];
    }
  }
  return text;
}

// The first word of an Exec value, with the string escapes, the quoting and "%%" undone.
std::string FirstWord(std::string_view value) {
  // String escapes are undone before the quoting, the reverse of DesktopEntryFor's order; for
  // example, Exec `"/a b/moralix" %F` gives "/a b/moralix".
  std::string text = UnescapeString(value);
  std::string word;
  bool quoted = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    // Inside quotes a backslash takes the next character literally, undoing ExecArgument's
    // escapes.
    if (quoted && c == '\\' && i + 1 < text.size()) {
      word += text[++i];
    } else if (c == '"') {
      quoted = !quoted;
    } else if (!quoted && (c == ' ' || c == '\t')) {
      // Leading blanks are skipped; the first blank after a word ends it.
      if (!word.empty()) break;
    } else if (c == '%' && i + 1 < text.size() && text[i + 1] == '%') {
      word += text[++i];
    } else {
      word += c;
    }
  }
  return word;
}

bool ExistsIn(const fs::path& folder, std::string_view relative) {
  std::error_code error;
  // An error, such as a folder that cannot be read, counts as "does not exist".
  return fs::exists(folder / fs::path(std::string(relative)), error);
}

bool SameFolder(const fs::path& a, const fs::path& b) {
  std::error_code error;
  // weakly_canonical resolves symbolic links and "." and ".." in the existing part, so a link to a
  // folder compares equal to the folder itself.
  return fs::weakly_canonical(a, error) == fs::weakly_canonical(b, error);
}

bool Inside(const fs::path& path, const fs::path& folder) {
  std::error_code error;
  fs::path inner = fs::weakly_canonical(path, error);
  fs::path outer = fs::weakly_canonical(folder, error);
  // A folder that could not be resolved contains nothing.
  if (outer.empty()) return false;
  // The comparison is element by element: "/tmp/x/bin" is inside "/tmp", but "/tmpx" is not,
  // because "tmpx" differs from "tmp".
  auto [end, rest] = std::mismatch(outer.begin(), outer.end(), inner.begin(), inner.end());
  (void)rest;
  // A trailing separator makes an empty last element.
  return end == outer.end() || (std::next(end) == outer.end() && end->empty());
}

}  // namespace

std::string_view DesktopName(DesktopProgram program) {
  // Any value other than kTutor names "moratally".
  return program == DesktopProgram::kTutor ? "moralix" : "moratally";
}

bool BelongsTo(DesktopProgram program, std::string_view relative_path) {
  // Both programs write the shared MIME file.
  if (relative_path == kMimeFile) return true;
  if (relative_path == EntryPath(program)) return true;
  if (!StartsWith(relative_path, "icons/")) return false;
  // The name after the last "/" loses its last extension: "icons/hicolor/48x48/apps/moralix.png"
  // gives "moralix"; a name without a "." is used whole.
  std::string_view name = relative_path.substr(relative_path.find_last_of('/') + 1);
  return IsIconOf(program, name.substr(0, name.find_last_of('.')));
}

std::optional<std::string> DesktopEntryFor(std::string_view entry, const fs::path& program_path) {
  std::string program = program_path.string();
  // A desktop entry line cannot hold control characters (below 0x20 and DEL), so such a path, or
  // an empty one, gives nullopt.
  bool writable = !program.empty() && std::none_of(program.begin(), program.end(), [](char c) {
    return static_cast<unsigned char>(c) < 0x20 || c == 0x7f;
  });
  if (!writable) return std::nullopt;
  std::string out;
  for (std::string_view line : EntryLines(entry)) {
    // Existing TryExec lines are dropped; a new one is written before each Exec line, in any
    // group.
    if (StartsWith(line, "TryExec=")) continue;
    if (StartsWith(line, "Exec=")) {
      std::string_view command = line.substr(5);
      // Everything from the first space on (for example " %F") is kept; only the first word is
      // replaced by the program path.
      std::size_t gap = command.find(' ');
      std::string_view rest = gap == std::string_view::npos ? "" : command.substr(gap);
      out += "TryExec=" + EscapeString(program) + "\n";
      // ExecArgument is applied before the string escaping, the reverse of FirstWord's order, so
      // EntryProgram reads back the same path.
      out += "Exec=" + EscapeString(ExecArgument(program)) + std::string(rest) + "\n";
      continue;
    }
    out += std::string(line) + "\n";
  }
  return out;
}

std::string EntryProgram(std::string_view entry) {
  // TryExec is preferred because it holds the path without Exec quoting.
  if (std::optional<std::string_view> try_exec = EntryValue(entry, "TryExec")) {
    return UnescapeString(*try_exec);
  }
  if (std::optional<std::string_view> exec = EntryValue(entry, "Exec")) return FirstWord(*exec);
  return {};
}

bool RegistersFileTypes(const fs::path& program_folder,
                        const std::vector<fs::path>& temporary_folders) {
  for (const fs::path& folder : temporary_folders) {
    if (Inside(program_folder, folder)) return false;
  }
  // A CMake build puts its programs into the build tree or into its "bin" folder.
  for (const fs::path& folder : {program_folder, program_folder.parent_path()}) {
    std::error_code error;
    if (fs::exists(folder / "CMakeCache.txt", error)) return false;
  }
  return true;
}

std::vector<fs::path> TemporaryFolders() {
  std::vector<fs::path> folders = {"/tmp", "/var/tmp", "/dev/shm"};
  // TMPDIR goes first when it is set and non-empty; it is not checked against the fixed folders.
  if (std::optional<std::string> tmpdir = Env("TMPDIR")) folders.insert(folders.begin(), *tmpdir);
  return folders;
}

FileTypeFolders FileTypeFoldersFrom(const std::optional<std::string>& xdg_data_home,
                                    const std::optional<std::string>& home,
                                    const std::optional<std::string>& xdg_data_dirs) {
  FileTypeFolders folders;
  // XDG_DATA_HOME wins over HOME; when both are nullopt, user stays empty and
  // PlanFileTypeRegistration plans nothing.
  if (xdg_data_home) {
    folders.user = *xdg_data_home;
  } else if (home) {
    folders.user = fs::path(*home) / ".local" / "share";
  }
  std::string dirs = xdg_data_dirs.value_or("/usr/local/share:/usr/share");
  std::size_t start = 0;
  // The "<=" lets the last piece be taken when there is no trailing ":"; empty pieces are skipped,
  // so "/a::/b" gives "/a" and "/b".
  while (start <= dirs.size()) {
    std::size_t end = dirs.find(':', start);
    if (end == std::string::npos) end = dirs.size();
    if (end > start) folders.system.emplace_back(dirs.substr(start, end - start));
    start = end + 1;
  }
  return folders;
}

FileTypeFolders FileTypeFoldersFromEnvironment() {
  return FileTypeFoldersFrom(Env("XDG_DATA_HOME"), Env("HOME"), Env("XDG_DATA_DIRS"));
}

FileTypeRegistration PlanFileTypeRegistration(DesktopProgram program, const fs::path& program_path,
                                              const std::vector<DesktopFile>& files,
                                              const FileTypeFolders& folders) {
  FileTypeRegistration plan;
  if (folders.user.empty()) return plan;
  std::vector<fs::path> system;
  for (const fs::path& folder : folders.system) {
    // A system folder that is the user folder is dropped, so the user's own files are not mistaken
    // for system copies.
    if (!SameFolder(folder, folders.user)) system.push_back(folder);
  }
  std::string entry_path = EntryPath(program);
  // For "/usr/bin/moralix" this is "/usr/share"; the copy counts as installed only when that
  // folder holds the program's entry and is one of the system folders.
  fs::path share = program_path.parent_path().parent_path() / "share";
  bool installed = ExistsIn(share, entry_path) &&
                   std::any_of(system.begin(), system.end(), [&share](const fs::path& folder) {
                     return SameFolder(folder, share);
                   });

  // Records which databases the caller must refresh after the plan is applied.
  auto note_change = [&plan](std::string_view relative) {
    if (StartsWith(relative, "mime/")) plan.mime_changed = true;
    if (StartsWith(relative, kEntriesFolder)) plan.entries_changed = true;
  };
  for (const DesktopFile& file : files) {
    if (!BelongsTo(program, file.relative_path)) continue;
    std::string content = file.content;
    if (file.relative_path == entry_path) {
      std::optional<std::string> entry = DesktopEntryFor(file.content, program_path);
      // A program path that cannot be written into an entry skips only the entry; the other files
      // are still planned.
      if (!entry) continue;
      content = std::move(*entry);
    }
    fs::path user_file = folders.user / fs::path(file.relative_path);
    // When the read fails, current is false and the user's file counts as absent.
    FileValue<std::string> current = ReadWholeFile(user_file, kLargestDesktopFile);
    if (installed) {
      bool in_system = std::any_of(system.begin(), system.end(), [&file](const fs::path& folder) {
        return ExistsIn(folder, file.relative_path);
      });
      if (in_system && current && file.relative_path == entry_path) {
        // The user's entry overrides the system's; one whose program is gone only hides it.
        std::string named = EntryProgram(*current);
        std::error_code error;
        // Only an absolute path is checked, so an entry naming a bare command is never removed.
        if (fs::path(named).is_absolute() && !fs::exists(named, error)) {
          plan.removals.push_back(file.relative_path);
          note_change(file.relative_path);
        }
      }
      // An installed copy never overwrites: a file found in a system folder or in the user's
      // folder is left alone.
      if (in_system || current) continue;
    } else if (current && *current == content) {
      continue;
    }
    plan.writes.push_back({file.relative_path, std::move(content)});
    note_change(file.relative_path);
  }
  return plan;
}

bool ApplyFileTypeRegistration(const FileTypeRegistration& registration,
                               const fs::path& user_folder) {
  bool ok = true;
  for (const DesktopFile& file : registration.writes) {
    fs::path path = user_folder / fs::path(file.relative_path);
    std::error_code error;
    fs::create_directories(path.parent_path(), error);
    // The call comes before "&& ok", so every write is tried even after one fails.
    ok = WriteFileAtomically(path, file.content, Durability::kUnsynced).ok() && ok;
  }
  for (const std::string& relative : registration.removals) {
    std::error_code error;
    // Removing a file that is already gone sets no error, so it does not make the result false.
    fs::remove(user_folder / fs::path(relative), error);
    ok = !error && ok;
  }
  return ok;
}

}  // namespace mx
