#include "content/resources.h"

#include <cstdint>

#include "common/text.h"
#include "content/problem_grammar.h"

namespace mx {

namespace {

std::string Key(std::string_view type, std::string_view name) {
  std::string key = ToUpperAscii(type);
  key.push_back('\0');
  key += ToUpperAscii(name);
  return key;
}

void PutLe(std::string& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

bool GetLe(std::string_view data, std::size_t& pos, int bytes, std::uint32_t* value) {
  if (pos > data.size() || data.size() - pos < static_cast<std::size_t>(bytes)) return false;
  *value = 0;
  for (int i = 0; i < bytes; ++i) {
    *value |= static_cast<std::uint32_t>(static_cast<unsigned char>(data[pos + i])) << (8 * i);
  }
  pos += bytes;
  return true;
}

bool GetBytes(std::string_view data, std::size_t& pos, std::uint32_t length,
              std::string_view* out) {
  if (pos > data.size() || data.size() - pos < length) return false;
  *out = data.substr(pos, length);
  pos += length;
  return true;
}

}  // namespace

ResourceIndex::ResourceIndex(std::vector<ResourceEntry> entries) : entries_(std::move(entries)) {
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    by_key_.emplace(Key(entries_[i].type, entries_[i].name), i);
  }
}

std::optional<std::string_view> ResourceIndex::Find(std::string_view type,
                                                    std::string_view name) const {
  auto it = by_key_.find(Key(type, name));
  if (it == by_key_.end()) return std::nullopt;
  return entries_[it->second].data;
}

std::vector<ResourceEntry> ResourceIndex::OfType(std::string_view type) const {
  std::vector<ResourceEntry> out;
  for (const ResourceEntry& entry : entries_) {
    if (EqualsIgnoreCase(entry.type, type)) out.push_back(entry);
  }
  return out;
}

std::optional<ResourceLibrary> ResourceLibrary::Parse(std::string bytes) {
  auto owned = std::make_shared<const std::string>(std::move(bytes));
  std::string_view data = *owned;
  if (!StartsWith(data, "MXX1")) return std::nullopt;
  std::size_t pos = 4;
  std::uint32_t count = 0;
  if (!GetLe(data, pos, 4, &count)) return std::nullopt;
  std::vector<ResourceEntry> entries;
  for (std::uint32_t i = 0; i < count; ++i) {
    std::uint32_t length = 0;
    ResourceEntry entry;
    if (!GetLe(data, pos, 1, &length) || !GetBytes(data, pos, length, &entry.type)) {
      return std::nullopt;
    }
    if (!GetLe(data, pos, 2, &length) || !GetBytes(data, pos, length, &entry.name)) {
      return std::nullopt;
    }
    if (!GetLe(data, pos, 4, &length) || !GetBytes(data, pos, length, &entry.data)) {
      return std::nullopt;
    }
    entries.push_back(entry);
  }
  ResourceLibrary library;
  library.bytes_ = owned;
  library.index_ = std::make_shared<const ResourceIndex>(std::move(entries));
  return library;
}

std::string ResourceLibrary::Serialize(const std::vector<ResourceEntry>& entries) {
  std::string out = "MXX1";
  PutLe(out, static_cast<std::uint32_t>(entries.size()), 4);
  for (const ResourceEntry& entry : entries) {
    PutLe(out, static_cast<std::uint32_t>(entry.type.size()), 1);
    out += entry.type;
    PutLe(out, static_cast<std::uint32_t>(entry.name.size()), 2);
    out += entry.name;
    PutLe(out, static_cast<std::uint32_t>(entry.data.size()), 4);
    out += entry.data;
  }
  return out;
}

StringTable ParseStringTable(std::string_view text) {
  StringTable table;
  for (std::string_view line : SplitLines(text)) {
    std::size_t tab = line.find('\t');
    if (tab == std::string_view::npos) continue;
    std::optional<int> number = ParseInt(line.substr(0, tab));
    if (number) table[*number] = std::string(line.substr(tab + 1));
  }
  return table;
}

std::string SerializeStringTable(const StringTable& table) {
  std::string out;
  for (const auto& [number, text] : table) {
    out += std::to_string(number);
    out += '\t';
    out += text;
    out += "\r\n";
  }
  return out;
}

}  // namespace mx
