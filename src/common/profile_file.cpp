#include "common/profile_file.h"

#include "common/text.h"

namespace mx {

namespace {

bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f' || c == 0x1a;
}

std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

bool IsBlankLine(std::string_view text) {
  return TrimBlanks(text).empty();
}

// Lower case for the letters of Windows-1252: A-Z, the accented capitals 0xC0-0xDE (without the
// multiplication sign 0xD7), and the capitals S, OE and Z with caron/ligature and Y diaeresis.
char FoldLetter(char c) {
  auto byte = static_cast<unsigned char>(c);
  if ((byte >= 'A' && byte <= 'Z') || (byte >= 0xC0 && byte <= 0xDE && byte != 0xD7)) {
    return static_cast<char>(byte + 32);
  }
  switch (byte) {
    case 0x8A:
      return static_cast<char>(0x9A);
    case 0x8C:
      return static_cast<char>(0x9C);
    case 0x8E:
      return static_cast<char>(0x9E);
    case 0x9F:
      return static_cast<char>(0xFF);
    default:
      return c;
  }
}

// The name as the indexes hold it and look it up.
std::string_view Name(std::string_view name) {
  return TrimBlanks(name);
}

bool HasLineBreakOrNul(std::string_view text) {
  for (char c : text) {
    if (c == '\r' || c == '\n' || c == '\0') return true;
  }
  return false;
}

std::string CutToLimit(std::string_view text) {
  return std::string(text.substr(0, kMaxProfileValueBytes));
}

// The section name of a header line ("[name]", the last "]" closing it), or nullopt.
std::optional<std::string_view> HeaderName(std::string_view line) {
  std::string_view text = TrimBlanks(line);
  if (text.empty() || text.front() != '[') return std::nullopt;
  std::size_t close = text.rfind(']');
  if (close == std::string_view::npos || close == 0) return std::nullopt;
  return TrimBlanks(text.substr(1, close - 1));
}

}  // namespace

namespace profile_detail {

std::size_t NameHash::operator()(std::string_view name) const {
  std::size_t hash = 14695981039346656037ull;
  for (char c : name) {
    hash ^= static_cast<unsigned char>(FoldLetter(c));
    hash *= 1099511628211ull;
  }
  return hash;
}

bool NameEqual::operator()(std::string_view a, std::string_view b) const {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (FoldLetter(a[i]) != FoldLetter(b[i])) return false;
  }
  return true;
}

}  // namespace profile_detail

int ProfileStore::ReadInt(std::string_view section, std::string_view key, int default_value) const {
  // A missing key reads as the empty text, which is no integer either.
  std::optional<int> value = ParseInt(ReadString(section, key));
  return value ? *value : default_value;
}

bool IsStorableProfileSection(std::string_view name) {
  std::string_view trimmed = TrimBlanks(name);
  return !trimmed.empty() && !HasLineBreakOrNul(name) &&
         trimmed.find_first_of("[]") == std::string_view::npos;
}

bool IsStorableProfileKey(std::string_view name) {
  std::string_view trimmed = TrimBlanks(name);
  return !trimmed.empty() && !HasLineBreakOrNul(name) &&
         trimmed.find('=') == std::string_view::npos && trimmed.front() != '[' &&
         trimmed.front() != ';';
}

// ---------------------------------------------------------------------------------------------
// ProfileDocument

ProfileDocument ProfileDocument::Parse(std::string_view bytes) {
  ProfileDocument document;
  std::size_t start = 0;
  while (start < bytes.size()) {
    // A line ends at CR LF, LF or a lone CR.
    std::size_t end = bytes.find_first_of("\r\n", start);
    if (end == std::string_view::npos) end = bytes.size();
    std::string_view line = bytes.substr(start, end - start);
    start = end + 1;
    if (end < bytes.size() && bytes[end] == '\r' && start < bytes.size() && bytes[start] == '\n') {
      ++start;
    }

    if (std::optional<std::string_view> name = HeaderName(line)) {
      Section section;
      section.has_header = true;
      section.name = std::string(*name);
      section.header = std::string(line);
      document.section_index_.emplace(std::string(*name), document.sections_.size());
      document.sections_.push_back(std::move(section));
      continue;
    }
    if (document.sections_.empty()) document.sections_.emplace_back();
    AddLine(document.sections_.back(), std::string(line));
  }
  return document;
}

// A line of a section; an entry when it has a key before its first "=" and is no comment.
ProfileDocument::Line ProfileDocument::MakeLine(std::string text, bool in_section) {
  Line line;
  line.text = std::move(text);
  std::string_view view = line.text;
  std::size_t equals = view.find('=');
  std::string_view trimmed = TrimBlanks(view);
  if (!in_section || equals == std::string_view::npos || trimmed.empty() ||
      trimmed.front() == ';') {
    return line;
  }
  std::string_view key = TrimBlanks(view.substr(0, equals));
  if (key.empty()) return line;
  std::string_view value = TrimBlanks(view.substr(equals + 1));
  line.is_entry = true;
  line.key = std::string(key);
  line.value_pos =
      value.empty() ? view.size() : static_cast<std::size_t>(value.data() - view.data());
  line.value_len = value.size();
  return line;
}

void ProfileDocument::AddLine(Section& section, std::string text) {
  Line line = MakeLine(std::move(text), section.has_header);
  if (line.is_entry) section.index.emplace(line.key, section.lines.size());
  section.lines.push_back(std::move(line));
}

void ProfileDocument::Reindex(Section& section) {
  section.index.clear();
  for (std::size_t i = 0; i < section.lines.size(); ++i) {
    if (section.lines[i].is_entry) section.index.emplace(section.lines[i].key, i);
  }
}

std::string ProfileDocument::Serialize() const {
  std::size_t size = 0;
  for (const Section& section : sections_) {
    size += section.header.size() + 2;
    for (const Line& line : section.lines) size += line.text.size() + 2;
  }
  std::string bytes;
  bytes.reserve(size);
  for (const Section& section : sections_) {
    if (section.has_header) bytes.append(section.header).append("\r\n");
    for (const Line& line : section.lines) bytes.append(line.text).append("\r\n");
  }
  return bytes;
}

ProfileDocument::Section* ProfileDocument::FindSection(std::string_view name) {
  auto found = section_index_.find(Name(name));
  return found == section_index_.end() ? nullptr : &sections_[found->second];
}

const ProfileDocument::Section* ProfileDocument::FindSection(std::string_view name) const {
  auto found = section_index_.find(Name(name));
  return found == section_index_.end() ? nullptr : &sections_[found->second];
}

const ProfileDocument::Line* ProfileDocument::FindEntry(std::string_view section,
                                                        std::string_view key) const {
  if (!IsStorableProfileSection(section) || !IsStorableProfileKey(key)) return nullptr;
  const Section* found_section = FindSection(section);
  if (found_section == nullptr) return nullptr;
  auto found = found_section->index.find(Name(key));
  return found == found_section->index.end() ? nullptr : &found_section->lines[found->second];
}

std::optional<std::string_view> ProfileDocument::FindValue(std::string_view section,
                                                           std::string_view key) const {
  const Line* line = FindEntry(section, key);
  if (line == nullptr) return std::nullopt;
  return std::string_view(line->text).substr(line->value_pos, line->value_len);
}

std::string ProfileDocument::ReadString(std::string_view section, std::string_view key,
                                        std::string_view default_value) const {
  std::optional<std::string_view> value = FindValue(section, key);
  if (!value) {
    while (!default_value.empty() && default_value.back() == ' ') default_value.remove_suffix(1);
    return CutToLimit(default_value);
  }
  std::string_view text = *value;
  if (text.size() >= 2 && (text.front() == '"' || text.front() == '\'') &&
      text.back() == text.front()) {
    text = text.substr(1, text.size() - 2);
  }
  return CutToLimit(text);
}

bool ProfileDocument::HasKey(std::string_view section, std::string_view key) const {
  return FindEntry(section, key) != nullptr;
}

std::vector<std::string> ProfileDocument::ReadKeys(std::string_view section) const {
  std::vector<std::string> keys;
  if (!IsStorableProfileSection(section)) return keys;
  const Section* found = FindSection(section);
  if (found == nullptr) return keys;
  for (const Line& line : found->lines) {
    if (line.is_entry) keys.push_back(line.key);
  }
  return keys;
}

std::vector<std::string> ProfileDocument::ReadSections() const {
  std::vector<std::string> names;
  for (const Section& section : sections_) {
    if (section.has_header && !section.name.empty()) names.push_back(section.name);
  }
  return names;
}

bool ProfileDocument::WriteString(std::string_view section, std::string_view key,
                                  std::string_view value) {
  if (!IsStorableProfileSection(section) || !IsStorableProfileKey(key) ||
      HasLineBreakOrNul(value)) {
    return false;
  }
  Section* target = FindSection(section);
  if (target == nullptr) {
    Section added;
    added.has_header = true;
    added.name = std::string(TrimBlanks(section));
    added.header = "[" + added.name + "]";
    section_index_.emplace(added.name, sections_.size());
    sections_.push_back(std::move(added));
    target = &sections_.back();
  }
  auto found = target->index.find(Name(key));
  if (found != target->index.end()) {
    Line& line = target->lines[found->second];
    std::string text = line.key + "=" + std::string(value);
    if (text == line.text) return true;
    line = MakeLine(std::move(text), true);
    ++revision_;
    return true;
  }
  // A new key goes after the last line of the section that is not blank.
  std::size_t position = target->lines.size();
  while (position > 0 && IsBlankLine(target->lines[position - 1].text)) --position;
  std::string text = std::string(TrimBlanks(key)) + "=" + std::string(value);
  if (position == target->lines.size()) {
    AddLine(*target, std::move(text));
  } else {
    target->lines.insert(target->lines.begin() + static_cast<long>(position),
                         MakeLine(std::move(text), true));
    Reindex(*target);
  }
  ++revision_;
  return true;
}

bool ProfileDocument::DeleteKey(std::string_view section, std::string_view key) {
  if (!IsStorableProfileSection(section) || !IsStorableProfileKey(key)) return false;
  Section* target = FindSection(section);
  if (target == nullptr) return true;
  auto found = target->index.find(Name(key));
  if (found == target->index.end()) return true;
  target->lines.erase(target->lines.begin() + static_cast<long>(found->second));
  Reindex(*target);
  ++revision_;
  return true;
}

bool ProfileDocument::DeleteSection(std::string_view section) {
  if (!IsStorableProfileSection(section)) return false;
  std::string_view name = Name(section);
  std::size_t before = sections_.size();
  std::erase_if(sections_, [name](const Section& s) {
    return s.has_header && profile_detail::NameEqual()(s.name, name);
  });
  if (sections_.size() == before) return true;
  section_index_.clear();
  for (std::size_t i = 0; i < sections_.size(); ++i) {
    if (sections_[i].has_header) section_index_.emplace(sections_[i].name, i);
  }
  ++revision_;
  return true;
}

// ---------------------------------------------------------------------------------------------
// ProfileFile

namespace {

// The document in the file; a missing file reads as an empty one.
FileValue<ProfileDocument> ReadDocument(const std::filesystem::path& path) {
  FileValue<std::string> bytes = ReadWholeFile(path, kMaxScoreFileBytes);
  if (bytes) return ProfileDocument::Parse(*bytes);
  if (bytes.result().error() == FileError::kMissing) return ProfileDocument();
  return bytes.result();
}

}  // namespace

ProfileDocument ProfileFile::Load() const {
  return ReadDocument(path_).value_or(ProfileDocument());
}

FileValue<ProfileDocument> ProfileFile::Read() const {
  return ReadDocument(path_);
}

FileResult ProfileFile::Update(const std::function<bool(ProfileStore&)>& change) {
  ProfileTransaction transaction(path_, durability_);
  if (!transaction.status()) return transaction.status();
  if (!change(transaction)) return FileResult(FileError::kOther, path_);
  return transaction.Commit();
}

std::string ProfileFile::ReadString(std::string_view section, std::string_view key,
                                    std::string_view default_value) const {
  return Load().ReadString(section, key, default_value);
}

bool ProfileFile::HasKey(std::string_view section, std::string_view key) const {
  return Load().HasKey(section, key);
}

std::vector<std::string> ProfileFile::ReadKeys(std::string_view section) const {
  return Load().ReadKeys(section);
}

std::vector<std::string> ProfileFile::ReadSections() const {
  return Load().ReadSections();
}

bool ProfileFile::WriteString(std::string_view section, std::string_view key,
                              std::string_view value) {
  return Update([&](ProfileStore& d) { return d.WriteString(section, key, value); }).ok();
}

bool ProfileFile::DeleteKey(std::string_view section, std::string_view key) {
  return Update([&](ProfileStore& d) { return d.DeleteKey(section, key); }).ok();
}

bool ProfileFile::DeleteSection(std::string_view section) {
  return Update([&](ProfileStore& d) { return d.DeleteSection(section); }).ok();
}

// ---------------------------------------------------------------------------------------------
// ProfileTransaction

ProfileTransaction::ProfileTransaction(std::filesystem::path path, Durability durability)
    : path_(std::move(path)), durability_(durability) {
  FileValue<std::unique_ptr<FileLock>> lock = InstalledOsFiles().LockExclusive(LockFileFor(path_));
  if (!lock) {
    // The lock file's trouble (a missing or read-only folder) is the file's.
    status_ = FileResult(lock.result().error(), path_);
  } else {
    lock_ = std::move(*lock);
  }
  FileValue<ProfileDocument> read = ReadDocument(path_);
  if (read) {
    document_ = std::move(*read);
  } else if (status_) {
    status_ = read.result();
  }
  committed_revision_ = document_.revision();
}

void ProfileTransaction::Clear() {
  document_ = ProfileDocument();
  committed_revision_ = document_.revision();
  cleared_ = true;
}

FileResult ProfileTransaction::Commit() {
  if (!has_changes()) return {};
  if (!status_) return status_;
  if (FileResult written = WriteFileAtomically(path_, document_.Serialize(), durability_);
      !written) {
    return written;
  }
  committed_revision_ = document_.revision();
  cleared_ = false;
  return {};
}

std::string ProfileTransaction::ReadString(std::string_view section, std::string_view key,
                                           std::string_view default_value) const {
  return document_.ReadString(section, key, default_value);
}

bool ProfileTransaction::HasKey(std::string_view section, std::string_view key) const {
  return document_.HasKey(section, key);
}

std::vector<std::string> ProfileTransaction::ReadKeys(std::string_view section) const {
  return document_.ReadKeys(section);
}

std::vector<std::string> ProfileTransaction::ReadSections() const {
  return document_.ReadSections();
}

bool ProfileTransaction::WriteString(std::string_view section, std::string_view key,
                                     std::string_view value) {
  return document_.WriteString(section, key, value);
}

bool ProfileTransaction::DeleteKey(std::string_view section, std::string_view key) {
  return document_.DeleteKey(section, key);
}

bool ProfileTransaction::DeleteSection(std::string_view section) {
  return document_.DeleteSection(section);
}

}  // namespace mx
