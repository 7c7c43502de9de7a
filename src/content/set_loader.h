#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/file_result.h"
#include "common/random.h"
#include "content/resources.h"
#include "content/set_options.h"

// Finding a set by name and turning its bytes into the first section of an exercise.
namespace mx {

// Where sets come from. Each function may be empty (nothing found there).
struct SetSources {
  // The program's own resources.
  const ResourceIndex* builtin = nullptr;
  // Opens the bonus library for one load; nullopt when it is missing or unreadable.
  std::function<std::optional<ResourceLibrary>()> open_bonus;
  // Reads a set file, refusing one larger than limit. Empty function: the real file system.
  std::function<FileValue<std::string>(const std::filesystem::path&, std::uintmax_t limit)>
      read_file;
};

// Which set's bytes were read and what they were: the name the set was read under (a file's
// full path, or a resource name) and a hash of its bytes.
struct SetFingerprint {
  std::string source;
  std::uint64_t hash = 0;
  bool operator==(const SetFingerprint&) const = default;
};

// kNotImported: a question bank file (".gift") that could not be turned into a set.
enum class LoadError { kNone, kNotFound, kUnreadable, kTooLarge, kTooManyItems, kNotImported };

// Message for a failed load, naming the set; empty for kNone. `detail` says what is wrong in a
// question bank (kNotImported).
std::string LoadErrorText(LoadError error, const std::string& name, const std::string& detail = "");

struct LoadedSet {
  std::vector<std::string> items;  // readings and problems, section mark (and "~") skipped
  std::string kinds;               // '-' reading, 'P' problem, one per item
  int readings = 0;                // R, P and T of the first section
  int problems = 0;
  int total = 0;
  std::string title_line;  // the raw first line shown in the title bar at once
  std::string title;       // the title line without surrounding spaces
  bool intro_only = false;
  bool version_warning = false;
  bool review_section = false;  // the problems were chosen for a review section
  SetFingerprint fingerprint;
};

struct LoadResult {
  LoadError error = LoadError::kNone;
  bool continuation = false;  // a next-set name was pending when the load began
  LoadedSet set;
  // A question bank: what is wrong with it (kNotImported), or the questions left out of a bank
  // that loaded ("line N: ...").
  std::string detail;
  std::vector<std::string> notes;
};

// The message that lists what a question bank's import left out (the notes of a load), at most
// twelve of them; empty when there are none.
std::string LeftOutText(const std::string& name, const std::vector<std::string>& notes);

// True for a question bank file name (".gift"), which is imported when it is loaded.
bool IsQuestionBankName(std::string_view name);

// True when a name names a set file rather than a built-in set: it holds ".MC2" in any case, or
// it names a question bank.
bool NamesSetFile(std::string_view name);

// Normalises a requested name: a set file's name is kept as it is; in any other every "-" is
// removed.
std::string NormaliseSetName(const std::string& name);

// The fingerprint of a set as it is now, read afresh under its source name; nullopt when it can
// no longer be read.
std::optional<SetFingerprint> FingerprintNow(const std::string& source, const SetSources& sources);

// The name a requested set is read under: a file name becomes a full path (the set folder, or
// the current folder, before a name without one), a resource name stays as it is (normalised).
std::string SetSourceName(const std::string& requested_name, const std::string& set_folder);

// A path (or a set folder) that names the same thing from any current folder: a relative one,
// or an empty set folder (which stands for the current folder), is put under the current folder.
std::string AnchoredToCurrentFolder(const std::string& path);

// Reads and walks the named set and applies its configuration items to the options, following
// the loading rules (continuation, file and resource names, the set folder, the bonus library,
// review sections). On failure the options keep the changes made before the data was read
// (the review fraction and the cleared next-set name), and no items are returned.
LoadResult LoadSetData(const std::string& requested_name, SetOptions& options,
                       const SetSources& sources, Random& random);

}  // namespace mx
