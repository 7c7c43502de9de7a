/*
 * Reads and builds the byte layout of an exercise set. WalkSet splits the data on 0x00 bytes into
 * a header and text/name pairs, and classifies each pair with ItemKindFromName. TitleLine and
 * VersionTestWarns each find the same header boundary on their own, and SingleItemSet writes the
 * layout for one item. Every reader returns views into the caller's bytes, so those bytes must
 * outlive the results.
 */
#include "content/set_format.h"

#include <algorithm>

#include "common/text.h"
#include "common/version.h"

namespace mx {

// "CONFIG.MCR" is tested first because it also contains ".MCR"; e.g. "XCONFIG.MCR" is a
// configuration item, "INTRO.MCR" a reading and "Q1" a problem.
ItemKind ItemKindFromName(std::string_view name) {
  if (Contains(name, "CONFIG.MCR")) return ItemKind::kConfig;
  if (Contains(name, ".MCR")) return ItemKind::kReading;
  return ItemKind::kProblem;
}

WalkedSet WalkSet(std::string_view data) {
  WalkedSet set;
  std::size_t header_end = data.find('\0');
  if (header_end == std::string_view::npos) {
    set.header = data;
    return set;
  }
  set.header = data.substr(0, header_end);
  std::size_t pos = header_end + 1;
  while (pos < data.size()) {
    std::size_t text_end = data.find('\0', pos);
    // A text or a name without a closing 0x00 ends the walk, and its partial bytes become the
    // trailer.
    if (text_end == std::string_view::npos) break;
    std::size_t name_end = data.find('\0', text_end + 1);
    if (name_end == std::string_view::npos) break;
    RawItem item;
    item.text = data.substr(pos, text_end - pos);
    item.name = data.substr(text_end + 1, name_end - text_end - 1);
    item.kind = ItemKindFromName(item.name);
    if (item.kind != ItemKind::kConfig) ++set.shown_items;
    set.items.push_back(item);
    pos = name_end + 1;
  }
  set.trailer = data.substr(std::min(pos, data.size()));
  return set;
}

bool VersionTestWarns(std::string_view header) {
  header = header.substr(0, std::min(header.size(), kMaxHeaderBytes));
  std::string tag;
  // Only bytes before the first 0x01 count, spaces dropped; e.g. the header SingleItemSet writes
  // gives "MC1.4", whose '.' is at index 3, so no warning. A warning needs the '.' at index 1 and
  // a tag greater, byte by byte, than kVersionDate.
  for (char c : header.substr(0, header.find('\x01'))) {
    if (c != ' ') tag.push_back(c);
  }
  return tag.find('.') == 1 && tag > kVersionDate;
}

std::string_view TitleLine(std::string_view data) {
  std::size_t header_end = data.find('\0');
  if (header_end == std::string_view::npos) return {};
  std::string_view rest = data.substr(header_end + 1);
  // The two-byte view holds CR and an explicit NUL, which a plain literal would cut off; an LF
  // alone does not end the line.
  std::size_t end = rest.find_first_of(std::string_view("\r\0", 2));
  if (end == std::string_view::npos) end = rest.size();
  return rest.substr(0, std::min(end, kMaxTitleBytes));
}

std::string_view ItemBody(std::string_view text) {
  if (!text.empty() && text.front() == kSectionMark) text.remove_prefix(1);
  return TrimTrailingBlanks(text);
}

std::string SingleItemSet(std::string_view text, std::string_view name) {
  std::string bytes = std::string(kSetFormatTag) +
                      "\x01"
                      "1";
  bytes += '\0';
  bytes += text;
  bytes += '\0';
  bytes += name;
  bytes += '\0';
  return bytes;
}

}  // namespace mx
