/*
 * Turns a requested set name into loaded set data. A name containing '.' is read as a file (a
 * question bank file is imported into set bytes first); any other name is a resource, taken from
 * the bonus library when it begins with 'H' and from the built-in index otherwise. LoadSetData
 * walks the bytes, applies configuration items to the caller's SetOptions and keeps the readings
 * and problems, replacing them with a random share of the problems when a review fraction is set.
 * ReadData writes from_resources and set_folder into the options, so a later bare file name
 * resolves in the last file's folder.
 */
#include "content/set_loader.h"

#include <algorithm>

#include "common/content_hash.h"
#include "common/cp1252.h"
#include "common/file_io.h"
#include "common/text.h"
#include "content/bank_import.h"
#include "content/set_format.h"

namespace mx {

namespace {

// On Windows both slash kinds separate folders; elsewhere only '/'.
bool IsSeparator(char c) {
#ifdef _WIN32
  return c == '\\' || c == '/';
#else
  return c == '/';
#endif
}

// A question bank file turned into set bytes; nullopt (with the reason) when it cannot be.
std::optional<std::string> ImportBank(const std::string& path, const std::string& bytes,
                                      LoadResult* result) {
  BankImportOptions options;
  // The part after the last separator, or the whole path when there is none.
  options.file_name =
      std::string(std::find_if(path.rbegin(), path.rend(), IsSeparator).base(), path.end());
  BankImport imported = ImportQuestionBank(bytes, options);
  for (const BankNote& note : imported.notes) result->notes.push_back(NoteText(note));
  if (!imported.ok) {
    result->error = LoadError::kNotImported;
    result->detail = NoteText(imported.error);
    return std::nullopt;
  }
  return std::move(imported.set_bytes);
}

std::optional<std::string> ReadData(const std::string& name, SetOptions& options,
                                    const SetSources& sources, LoadResult* result) {
  if (name.find('.') != std::string::npos) {
    options.from_resources = false;
    std::string path = name;
    auto last = std::find_if(path.rbegin(), path.rend(), IsSeparator);
    if (last == path.rend()) {
      // A bare file name goes in the last file's folder; a path with a folder makes that folder,
      // trailing separator kept, the one for the next load.
      path = options.set_folder + path;
    } else {
      options.set_folder = std::string(path.begin(), last.base());
    }
    std::filesystem::path file = PathFromCp1252(path);
    auto read = [&sources](const std::filesystem::path& at, std::uintmax_t limit) {
      return sources.read_file ? sources.read_file(at, limit) : ReadWholeFile(at, limit);
    };
    bool bank = IsQuestionBankName(path);
    // Bank files are read under kMaxBankBytes, set files under kMaxSetBytes.
    FileValue<std::string> data = read(file, bank ? kMaxBankBytes : kMaxSetBytes);
    if (!data) {
      result->error = data.result().error() == FileError::kTooLarge ? LoadError::kTooLarge
                                                                    : LoadError::kUnreadable;
      return std::nullopt;
    }
    if (bank) return ImportBank(path, std::move(*data), result);
    return std::move(*data);
  }
  options.from_resources = true;
  options.set_folder.clear();
  // A name starting with 'H' is looked up only in the bonus library; a missing library or entry
  // gives kNotFound.
  if (!name.empty() && name.front() == 'H') {
    std::optional<ResourceLibrary> bonus = sources.open_bonus ? sources.open_bonus() : std::nullopt;
    if (bonus) {
      if (auto found = bonus->index().Find(kSetResourceType, name)) return std::string(*found);
    }
  } else if (sources.builtin != nullptr) {
    if (auto found = sources.builtin->Find(kSetResourceType, name)) return std::string(*found);
  }
  result->error = LoadError::kNotFound;
  return std::nullopt;
}

// The current folder as Windows-1252 text ending in a separator; empty when it cannot be known
// or written in that code page.
std::string CurrentFolderText() {
  std::error_code error;
  std::filesystem::path folder = std::filesystem::current_path(error);
  if (error) return {};
  std::u8string utf8 = folder.u8string();
  std::string text;
  // Empty when the folder has characters Windows-1252 cannot hold.
  if (!Utf8ToCp1252(std::string(utf8.begin(), utf8.end()), &text)) return {};
  if (text.empty() || !IsSeparator(text.back()))
    text += static_cast<char>(std::filesystem::path::preferred_separator);
  return text;
}

// The length of the run of kind starting at from; e.g. for "--PP-P", '-' from 0 gives 2 and 'P'
// from 2 gives 2.
int CountLeading(const std::string& kinds, std::size_t from, char kind) {
  std::size_t end = kinds.find_first_not_of(kind, from);
  return static_cast<int>((end == std::string::npos ? kinds.size() : end) - from);
}

}  // namespace

std::string LeftOutText(const std::string& name, const std::vector<std::string>& notes) {
  constexpr std::size_t kShown = 12;
  if (notes.empty()) return {};
  std::string text = "Not everything in \"" + name + "\" could be used:";
  // Shows at most 12 notes, each on its own CR LF line; e.g. 15 notes add "... and 3 more".
  for (std::size_t i = 0; i < notes.size() && i < kShown; ++i) text += "\r\n" + notes[i];
  if (notes.size() > kShown) {
    text += "\r\n... and " + std::to_string(notes.size() - kShown) +
            " more (\"mxtool import\" lists them all).";
  }
  return text;
}

bool IsQuestionBankName(std::string_view name) {
  return EndsWithIgnoreCase(name, ".gift");
}

std::string LoadErrorText(LoadError error, const std::string& name, const std::string& detail) {
  switch (error) {
    case LoadError::kNone:
      return {};
    case LoadError::kNotFound:
      return "The exercise set \"" + name + "\" was not found.";
    case LoadError::kUnreadable:
      return "The exercise set file \"" + name + "\" could not be read.";
    case LoadError::kTooLarge:
      return "The exercise set \"" + name + "\" is larger than " + std::to_string(kMaxSetBytes) +
             " bytes and cannot be loaded.";
    case LoadError::kTooManyItems:
      return "The exercise set \"" + name + "\" has more than " + std::to_string(kMaxSetItems) +
             " readings and problems and cannot be loaded.";
    case LoadError::kNotImported:
      return "The questions of \"" + name + "\" could not be read: " + detail;
  }
  return {};
}

std::string SetSourceName(const std::string& requested_name, const std::string& set_folder) {
  std::string name = NormaliseSetName(requested_name);
  // A resource name is its own source; a file name gets the last set's folder when it has no
  // separator and is then anchored to the current folder.
  if (name.find('.') == std::string::npos) return name;
  return AnchoredToCurrentFolder(
      std::any_of(name.begin(), name.end(), IsSeparator) ? name : set_folder + name);
}

std::string AnchoredToCurrentFolder(const std::string& path) {
  // With an empty CurrentFolderText a relative path stays relative.
  return PathFromCp1252(path).is_relative() ? CurrentFolderText() + path : path;
}

// Scratch options keep the caller's folder and flags untouched; any read failure or oversize data
// gives nullopt.
std::optional<SetFingerprint> FingerprintNow(const std::string& source, const SetSources& sources) {
  SetOptions scratch;
  LoadResult outcome;
  std::optional<std::string> data = ReadData(source, scratch, sources, &outcome);
  if (!data || data->size() > kMaxSetBytes) return std::nullopt;
  return SetFingerprint{source, ContentHash(*data)};
}

bool NamesSetFile(std::string_view name) {
  return ContainsIgnoreCase(name, ".MC2") || IsQuestionBankName(name);
}

std::string NormaliseSetName(const std::string& name) {
  // File names keep their hyphens; resource names lose them, e.g. "CH-12" becomes "CH12".
  if (NamesSetFile(name)) return name;
  std::string out;
  for (char c : name) {
    if (c != '-') out.push_back(c);
  }
  return out;
}

LoadResult LoadSetData(const std::string& requested_name, SetOptions& options,
                       const SetSources& sources, Random& random) {
  LoadResult result;
  std::string name = NormaliseSetName(requested_name);
  // A pending next_set marks this load as a continuation. The fraction is copied to
  // review_fraction before this set's configuration items are applied.
  result.continuation = !options.next_set.empty();
  options.review_fraction = options.fraction;
  options.next_set.clear();
  // Computed before ReadData, which may change set_folder.
  std::string source = SetSourceName(name, options.set_folder);

  std::optional<std::string> data = ReadData(name, options, sources, &result);
  if (!data) return result;
  // Imported bank bytes come from a file read under kMaxBankBytes and can exceed this limit.
  if (data->size() > kMaxSetBytes) {
    result.error = LoadError::kTooLarge;
    return result;
  }
  WalkedSet walked = WalkSet(*data);
  if (walked.shown_items > kMaxSetItems) {
    result.error = LoadError::kTooManyItems;
    return result;
  }

  LoadedSet& set = result.set;
  set.fingerprint = {std::move(source), ContentHash(*data)};
  set.version_warning = VersionTestWarns(walked.header);
  set.title_line = std::string(TitleLine(*data));
  set.title = std::string(TrimSpaces(set.title_line));
  for (const RawItem& item : walked.items) {
    if (item.kind == ItemKind::kConfig) {
      ApplyConfigItem(options, item.text);
      continue;
    }
    std::string_view text = item.text;
    if (!text.empty() && text.front() == kSectionMark) text.remove_prefix(1);
    // Only a first shown item that is a reading may carry '~'; it is stripped and marks the set
    // intro-only.
    if (set.items.empty() && item.kind == ItemKind::kReading && StartsWith(text, "~")) {
      text.remove_prefix(1);
      set.intro_only = true;
    }
    set.items.emplace_back(text);
    set.kinds.push_back(item.kind == ItemKind::kReading ? '-' : 'P');
  }

  // Counts only the first section: the leading readings and the problems right after them.
  set.readings = CountLeading(set.kinds, 0, '-');
  set.problems = CountLeading(set.kinds, set.readings, 'P');
  set.total = set.readings + set.problems;
  // An intro-only set opened directly, not as a continuation, gets total and readings of 0;
  // problems keeps its count.
  if (set.intro_only && !result.continuation) set.total = set.readings = 0;

  int f = options.review_fraction;
  // With fraction f, m = max(1, n / f) distinct problems are drawn from all n problems in the set,
  // not only the first section; e.g. n = 10, f = 3 gives m = 3, and n = 2, f = 5 gives m = 1.
  // Chosen problems keep file order and every reading is dropped.
  if (f > 0 && set.problems > 0) {
    std::vector<std::string> problems;
    for (std::size_t i = 0; i < set.items.size(); ++i) {
      if (set.kinds[i] == 'P') problems.push_back(std::move(set.items[i]));
    }
    int n = static_cast<int>(problems.size());
    int m = std::max(1, n / f);
    std::vector<bool> marked(n, false);
    random.Reseed();
    // Repeats until m distinct indices are marked, which ends because m is at most n; it relies on
    // RandInt(n) returning an index below n.
    for (int count = 0; count < m;) {
      int pick = random.RandInt(n);
      if (!marked[pick]) {
        marked[pick] = true;
        ++count;
      }
    }
    set.items.clear();
    for (int i = 0; i < n; ++i) {
      if (marked[i]) set.items.push_back(std::move(problems[i]));
    }
    set.kinds.assign(m, 'P');
    set.readings = 0;
    set.problems = set.total = m;
    set.review_section = true;
  }
  return result;
}

}  // namespace mx
