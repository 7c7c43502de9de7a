#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "common/file_io.h"

// Profile files: the INI-style settings and data files of both programs (MX.ini, Moratally.ini,
// the .mxo score collections, Temp.ini).
//
// The rules are those of the classic profile-string functions:
// - "[name]" lines open sections; "key=value" lines inside a section are entries. Section and
//   key names are matched without regard to letter case (A-Z and the accented letters of
//   Windows-1252) and with surrounding blanks ignored.
// - A value is read with surrounding blanks removed, with one pair of matching surrounding
//   quotes (' or ") removed, and cut to at most kMaxValueBytes bytes.
// - Listing the keys of a section (or the sections of a file) gives them in file order. Lines
//   without "=" and lines beginning with ";" are kept in the file but are not entries.
// - Writing a value replaces the first entry of that key (keeping the key's spelling in the file)
//   or adds the key at the end of its section; a missing section is added at the end of the file,
//   and a missing file is created. Writing no value deletes the key; deleting a section removes
//   its header and all its lines.
// - Text is Windows-1252 bytes, kept as they are; lines may end with CR LF, LF or a lone CR, and
//   every line written ends with CR LF.
//
// Names that these lines cannot hold (empty names, line ends, a key with "=" or beginning with
// "[" or ";", a section name with "]") are refused: the write returns false and changes nothing,
// and a read returns the default.
namespace mx {

inline constexpr std::size_t kMaxProfileValueBytes = 259;

// The operations every form of profile access offers.
class ProfileStore {
 public:
  virtual ~ProfileStore() = default;

  // The value, cut to kMaxProfileValueBytes, or the default (cut the same way) when the key or
  // section is missing.
  virtual std::string ReadString(std::string_view section, std::string_view key,
                                 std::string_view default_value = {}) const = 0;
  // The value as a whole decimal integer (optional sign, surrounding blanks allowed); the default
  // when the key is missing or its value is not a valid integer. Callers apply range corrections.
  int ReadInt(std::string_view section, std::string_view key, int default_value) const;
  // Whether the key exists in the section.
  virtual bool HasKey(std::string_view section, std::string_view key) const = 0;
  // The key names of the section, in file order, as spelt in the file.
  virtual std::vector<std::string> ReadKeys(std::string_view section) const = 0;
  // The section names, in file order, as spelt in the file.
  virtual std::vector<std::string> ReadSections() const = 0;

  // False when the name cannot be stored or the file cannot be written.
  virtual bool WriteString(std::string_view section, std::string_view key,
                           std::string_view value) = 0;
  // Deleting something that does not exist succeeds and changes nothing.
  virtual bool DeleteKey(std::string_view section, std::string_view key) = 0;
  virtual bool DeleteSection(std::string_view section) = 0;
};

namespace profile_detail {
// Hashing and comparing names without regard to letter case, for lookups without copies.
struct NameHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view name) const;
};
struct NameEqual {
  using is_transparent = void;
  bool operator()(std::string_view a, std::string_view b) const;
};
using NameIndex = std::unordered_map<std::string, std::size_t, NameHash, NameEqual>;
}  // namespace profile_detail

// Whether a section or key name can be written to a profile file.
bool IsStorableProfileSection(std::string_view name);
bool IsStorableProfileKey(std::string_view name);

// The parsed form of a profile file, held in memory. Unchanged lines are written back exactly as
// they were read (apart from line ends, which become CR LF).
class ProfileDocument : public ProfileStore {
 public:
  ProfileDocument() = default;
  static ProfileDocument Parse(std::string_view bytes);
  // The file's bytes: every line followed by CR LF.
  std::string Serialize() const;
  bool empty() const { return sections_.empty(); }
  // Raised by every change that alters the file's bytes.
  std::uint64_t revision() const { return revision_; }

  std::string ReadString(std::string_view section, std::string_view key,
                         std::string_view default_value = {}) const override;
  bool HasKey(std::string_view section, std::string_view key) const override;
  std::vector<std::string> ReadKeys(std::string_view section) const override;
  std::vector<std::string> ReadSections() const override;
  bool WriteString(std::string_view section, std::string_view key, std::string_view value) override;
  bool DeleteKey(std::string_view section, std::string_view key) override;
  bool DeleteSection(std::string_view section) override;

  // The stored value without the read limit or quote removal (only blanks trimmed); nullopt when
  // the key is missing.
  std::optional<std::string_view> FindValue(std::string_view section, std::string_view key) const;

 private:
  struct Line {
    std::string text;           // the line as read, or as last written
    std::string key;            // entry lines: the key as spelt in the file, blanks trimmed
    std::size_t value_pos = 0;  // entry lines: where the trimmed value starts in text
    std::size_t value_len = 0;  // entry lines: its length
    bool is_entry = false;
  };
  struct Section {
    bool has_header = false;  // false only for the lines before the first header
    std::string name;         // blanks trimmed
    std::vector<Line> lines;  // the header's own line is not among them
    std::string header;       // the header line as read
    // Key -> index in lines of its first entry.
    profile_detail::NameIndex index;
  };

  Section* FindSection(std::string_view name);
  const Section* FindSection(std::string_view name) const;
  const Line* FindEntry(std::string_view section, std::string_view key) const;
  static void Reindex(Section& section);
  static Line MakeLine(std::string text, bool in_section);
  static void AddLine(Section& section, std::string text);

  std::vector<Section> sections_;
  // Section name -> index in sections_ of its first occurrence.
  profile_detail::NameIndex section_index_;
  std::uint64_t revision_ = 0;
};

// A profile file on disk. Every read loads the file as it is now (another program may have just
// written it); every write is a transaction of its own (see ProfileTransaction).
class ProfileFile : public ProfileStore {
 public:
  explicit ProfileFile(std::filesystem::path path, Durability durability = Durability::kSynced)
      : path_(std::move(path)), durability_(durability) {}
  const std::filesystem::path& path() const { return path_; }

  // The file's current contents (empty when missing or unreadable).
  ProfileDocument Load() const;
  // The same, or why the file cannot be read (a missing file reads as empty).
  FileValue<ProfileDocument> Read() const;

  // Applies change to the file's current contents in one locked transaction; the file is
  // rewritten when change returns true and altered the contents.
  [[nodiscard]] FileResult Update(const std::function<bool(ProfileStore&)>& change);

  std::string ReadString(std::string_view section, std::string_view key,
                         std::string_view default_value = {}) const override;
  bool HasKey(std::string_view section, std::string_view key) const override;
  std::vector<std::string> ReadKeys(std::string_view section) const override;
  std::vector<std::string> ReadSections() const override;
  bool WriteString(std::string_view section, std::string_view key, std::string_view value) override;
  bool DeleteKey(std::string_view section, std::string_view key) override;
  bool DeleteSection(std::string_view section) override;

 private:
  std::filesystem::path path_;
  Durability durability_;
};

// One operation on a profile file (recording one score file): it takes the file's lock (on
// LockFileFor(path)), reads the file under it, gathers changes that reads see at once, and
// Commit() applies them all in one atomic rewrite. The lock is held until the transaction ends,
// so two programs changing one file at once never lose each other's changes. Changes not
// committed are discarded. A file that cannot be locked or read is never rewritten.
class ProfileTransaction : public ProfileStore {
 public:
  explicit ProfileTransaction(std::filesystem::path path,
                              Durability durability = Durability::kSynced);

  const std::filesystem::path& path() const { return path_; }
  const ProfileDocument& document() const { return document_; }
  bool has_changes() const { return cleared_ || document_.revision() != committed_revision_; }
  // Why the file could not be locked or read, if so.
  const FileResult& status() const { return status_; }

  // Starts the file afresh: the next commit writes only what is written from now on.
  void Clear();

  // Writes the document when anything changed. On failure the changes stay pending.
  [[nodiscard]] FileResult Commit();

  std::string ReadString(std::string_view section, std::string_view key,
                         std::string_view default_value = {}) const override;
  bool HasKey(std::string_view section, std::string_view key) const override;
  std::vector<std::string> ReadKeys(std::string_view section) const override;
  std::vector<std::string> ReadSections() const override;
  bool WriteString(std::string_view section, std::string_view key, std::string_view value) override;
  bool DeleteKey(std::string_view section, std::string_view key) override;
  bool DeleteSection(std::string_view section) override;

 private:
  std::filesystem::path path_;
  Durability durability_;
  std::unique_ptr<FileLock> lock_;
  FileResult status_;
  ProfileDocument document_;
  std::uint64_t committed_revision_ = 0;
  bool cleared_ = false;
};

}  // namespace mx
