#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// The byte layout of an exercise set: a header, then items, each an item text and an item name,
// both ended by a 0x00 byte. Nothing here reads outside the given bytes.
namespace mx {

inline constexpr std::size_t kMaxSetBytes = 65002;
inline constexpr int kMaxSetItems = 251;
inline constexpr int kMaxAnswers = 9;
inline constexpr int kMaxPairs = 199;
inline constexpr std::size_t kMaxHeaderBytes = 200;
inline constexpr std::size_t kMaxTitleBytes = 50;
inline constexpr char kSectionMark = '\x01';
// The version tag at the start of the header of every set this system writes.
inline constexpr std::string_view kSetFormatTag = "MC 1.4";

inline constexpr std::string_view kVersionWarning =
    "This exercise set may run incorrectly, since it was written for an earlier version of "
    "Moralix.";

enum class ItemKind { kReading, kProblem, kConfig };

// "CONFIG.MCR" anywhere makes a configuration item, otherwise ".MCR" a reading, otherwise a
// problem (case-sensitive).
ItemKind ItemKindFromName(std::string_view name);

struct RawItem {
  std::string_view text;  // as stored, including a leading section mark
  std::string_view name;
  ItemKind kind = ItemKind::kProblem;
};

struct WalkedSet {
  std::string_view header;     // every byte before the first 0x00 (all of the data if none)
  std::vector<RawItem> items;  // every complete item in file order, configuration items too
  std::string_view trailer;    // bytes after the last complete item
  int shown_items = 0;         // readings plus problems
};

// Walks the items of a set. An item is complete when both its text and its name end with a 0x00
// inside the data.
WalkedSet WalkSet(std::string_view data);

// The version test on the header bytes: true when the warning is to be shown.
bool VersionTestWarns(std::string_view header);

// The first line of the first item: bytes after the header's 0x00 up to the first CR (or 0x00),
// at most 50 bytes. Not trimmed.
std::string_view TitleLine(std::string_view data);

// The bytes of a set that holds one item, as test mode tries out a single-item file.
std::string SingleItemSet(std::string_view text, std::string_view name);

// The item text without one leading section mark and without trailing spaces, CR, LF and NUL.
std::string_view ItemBody(std::string_view text);

}  // namespace mx
