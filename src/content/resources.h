#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// Named resources: the ones compiled into the programs and the ones in a bonus library file.
// Types and names are matched without regard to letter case.
namespace mx {

inline constexpr std::string_view kSetResourceType = "MX";
inline constexpr std::string_view kStringsResourceType = "STRINGS";
inline constexpr std::string_view kCatalogueResourceName = "CATALOGUE";
inline constexpr std::string_view kTextResourceType = "TEXT";

struct ResourceEntry {
  std::string_view type;
  std::string_view name;
  std::string_view data;
};

class ResourceIndex {
 public:
  ResourceIndex() = default;
  explicit ResourceIndex(std::vector<ResourceEntry> entries);

  std::optional<std::string_view> Find(std::string_view type, std::string_view name) const;
  // Entries of one type in their stored order.
  std::vector<ResourceEntry> OfType(std::string_view type) const;
  const std::vector<ResourceEntry>& entries() const { return entries_; }

 private:
  std::vector<ResourceEntry> entries_;
  std::unordered_map<std::string, std::size_t> by_key_;
};

// A bonus library: a container file of resources. Layout (all integers little-endian):
//   "MXX1", u32 entry count, then per entry: u8 type length, type bytes, u16 name length,
//   name bytes, u32 data length, data bytes.
class ResourceLibrary {
 public:
  // nullopt when the bytes are not a well-formed container.
  static std::optional<ResourceLibrary> Parse(std::string bytes);
  static std::string Serialize(const std::vector<ResourceEntry>& entries);

  const ResourceIndex& index() const { return *index_; }

 private:
  std::shared_ptr<const std::string> bytes_;
  std::shared_ptr<const ResourceIndex> index_;
};

// A string table ("number TAB text" lines, CR LF or LF ended) as used for the picker catalogue.
using StringTable = std::map<int, std::string>;
StringTable ParseStringTable(std::string_view text);
std::string SerializeStringTable(const StringTable& table);

}  // namespace mx
