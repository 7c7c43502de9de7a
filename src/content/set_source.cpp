#include "content/set_source.h"

#include <cstdio>
#include <optional>
#include <vector>

#include "common/cp1252.h"
#include "common/text.h"
#include "content/set_format.h"

namespace mx {

namespace {

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// Converts one source line (UTF-8 with \{HH} escapes) to bytes.
bool DecodeLine(std::string_view line, std::string* out, std::string* error) {
  out->clear();
  std::size_t pos = 0;
  while (pos < line.size()) {
    std::size_t escape = line.find("\\{", pos);
    std::string_view plain =
        line.substr(pos, escape == std::string_view::npos ? std::string_view::npos : escape - pos);
    std::string bytes;
    std::size_t bad = 0;
    if (!Utf8ToCp1252(plain, &bytes, &bad)) {
      *error = "character at column " + std::to_string(pos + bad + 1) +
               " has no Windows-1252 form (use \\{HH} for a byte, or another character)";
      return false;
    }
    *out += bytes;
    if (escape == std::string_view::npos) break;
    if (escape + 4 >= line.size() || line[escape + 4] != '}' || HexValue(line[escape + 2]) < 0 ||
        HexValue(line[escape + 3]) < 0) {
      *error = "bad escape at column " + std::to_string(escape + 1) +
               " (write \\{HH} with two "
               "hexadecimal digits)";
      return false;
    }
    out->push_back(static_cast<char>(HexValue(line[escape + 2]) * 16 + HexValue(line[escape + 3])));
    pos = escape + 5;
  }
  return true;
}

std::string Hex(unsigned char byte) {
  char buffer[8];
  std::snprintf(buffer, sizeof buffer, "\\{%02X}", byte);
  return buffer;
}

// Bytes that are written as escapes: control bytes other than TAB, and the five bytes
// Windows-1252 leaves undefined (they would turn into invisible C1 controls in an editor).
bool NeedsEscape(unsigned char byte) {
  if (byte < 0x20) return byte != '\t';
  return byte == 0x7F || byte == 0x81 || byte == 0x8D || byte == 0x8F || byte == 0x90 ||
         byte == 0x9D;
}

// Converts bytes to source text; CR, LF and other control bytes become escapes.
std::string EncodeBytes(std::string_view bytes) {
  std::string out;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    unsigned char byte = static_cast<unsigned char>(bytes[i]);
    if (NeedsEscape(byte) || (byte == '\\' && i + 1 < bytes.size() && bytes[i + 1] == '{')) {
      out += Hex(byte);
    } else {
      out += Cp1252ToUtf8(bytes.substr(i, 1));
    }
  }
  return out;
}

struct SourceItem {
  std::string directive;  // reading, problem, config or item
  std::string name;       // empty: default name
  bool section = false;
  int line = 0;
  std::vector<std::string> lines;  // decoded bytes of each text line
};

std::string DefaultName(const SourceItem& item, int number) {
  if (item.directive == "item") return item.name;  // exactly as written, even when empty
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%02d", number);
  if (item.directive == "reading") return std::string(buffer) + ".MCR";
  if (item.directive == "problem") return std::string(buffer) + ".MCP";
  return "CONFIG.MCR";
}

}  // namespace

std::string EncodeSourceTextLine(std::string_view bytes) {
  std::string head;
  if (StartsWith(bytes, "%%")) {
    head = Hex('%');
    bytes.remove_prefix(1);
  }
  if (!bytes.empty() && (bytes.back() == ' ' || bytes.back() == '\t')) {
    return head + EncodeBytes(bytes.substr(0, bytes.size() - 1)) +
           Hex(static_cast<unsigned char>(bytes.back()));
  }
  return head + EncodeBytes(bytes);
}

PackResult PackSetSource(std::string_view source) {
  PackResult result;
  std::optional<std::string> header;
  std::optional<std::string> trailer;
  std::vector<SourceItem> items;
  bool pending_section = false;
  int pending_section_line = 0;

  auto fail = [&result](int line, const std::string& message) {
    result.ok = false;
    result.error = "line " + std::to_string(line) + ": " + message;
    return result;
  };

  if (StartsWith(source, "\xEF\xBB\xBF")) source.remove_prefix(3);  // byte-order mark
  int number = 0;
  std::size_t pos = 0;
  while (pos < source.size()) {
    ++number;
    std::string_view line = NextLine(source, &pos);

    if (StartsWith(line, "%%")) {
      std::string_view rest = line.substr(2);
      if (StartsWith(rest, "#")) continue;
      std::size_t space = rest.find(' ');
      std::string word(rest.substr(0, space));
      std::string_view argument =
          space == std::string_view::npos ? std::string_view() : rest.substr(space + 1);
      std::string decoded;
      std::string error;
      if (!DecodeLine(argument, &decoded, &error)) return fail(number, error);
      if (word == "header") {
        if (header || !items.empty()) return fail(number, "%%header must come first, once");
        header = decoded;
      } else if (word == "trailer") {
        if (trailer) return fail(number, "only one %%trailer is allowed");
        trailer = decoded;
      } else if (word == "section") {
        if (!argument.empty()) return fail(number, "%%section takes no argument");
        pending_section = true;
        pending_section_line = number;
      } else if (word == "reading" || word == "problem" || word == "config" || word == "item") {
        if (trailer) return fail(number, "no item may follow %%trailer");
        if (decoded.find('\0') != std::string::npos) {
          return fail(number, "an item name cannot hold the byte 00");
        }
        if (!decoded.empty() && word != "item") {
          ItemKind kind = ItemKindFromName(decoded);
          bool fits = (word == "reading" && kind == ItemKind::kReading) ||
                      (word == "problem" && kind == ItemKind::kProblem) ||
                      (word == "config" && kind == ItemKind::kConfig);
          if (!fits) {
            return fail(number, "the name \"" + std::string(argument) + "\" makes this item a " +
                                    (kind == ItemKind::kReading   ? "reading"
                                     : kind == ItemKind::kProblem ? "problem"
                                                                  : "configuration item") +
                                    ", not a " + word);
          }
        }
        SourceItem item;
        item.directive = word;
        item.name = decoded;
        item.section = pending_section;
        item.line = number;
        pending_section = false;
        items.push_back(std::move(item));
      } else {
        return fail(number, "unknown directive %%" + word +
                                " (expected header, section, reading, problem, config, item, "
                                "trailer or #)");
      }
      continue;
    }
    if (items.empty()) {
      if (TrimSpaces(line).empty()) continue;
      return fail(number,
                  "text before the first item (start an item with %%reading, "
                  "%%problem, %%config or %%item)");
    }
    if (trailer) return fail(number, "text after %%trailer");
    std::string decoded;
    std::string error;
    if (!DecodeLine(line, &decoded, &error)) return fail(number, error);
    if (decoded.find('\0') != std::string::npos) {
      return fail(number, "item text cannot hold the byte 00");
    }
    items.back().lines.push_back(std::move(decoded));
  }
  if (pending_section) return fail(pending_section_line, "%%section is not followed by an item");

  int shown = 0;
  for (const SourceItem& item : items) {
    std::string name = item.name.empty() ? DefaultName(item, 0) : item.name;  // kind only
    if (ItemKindFromName(name) != ItemKind::kConfig) ++shown;
  }
  std::string out = header ? *header : std::string(kSetFormatTag) + "\x01" + std::to_string(shown);
  out.push_back('\0');
  int counter = 0;
  for (const SourceItem& item : items) {
    bool shown_item =
        item.directive == "reading" || item.directive == "problem" ||
        (item.directive == "item" && ItemKindFromName(item.name) != ItemKind::kConfig);
    if (shown_item) ++counter;
    if (item.section) out.push_back(kSectionMark);
    for (std::size_t i = 0; i < item.lines.size(); ++i) {
      if (i > 0) out += "\r\n";
      out += item.lines[i];
    }
    out.push_back('\0');
    out += item.name.empty() ? DefaultName(item, counter) : item.name;
    out.push_back('\0');
  }
  if (trailer) out += *trailer;
  if (out.size() > kMaxSetBytes) {
    return fail(number, "the packed set has " + std::to_string(out.size()) +
                            " bytes; a set may have at most " + std::to_string(kMaxSetBytes));
  }
  if (shown > kMaxSetItems) {
    return fail(number, "the set has " + std::to_string(shown) +
                            " readings and problems; a set may have at most " +
                            std::to_string(kMaxSetItems));
  }
  result.ok = true;
  result.bytes = std::move(out);
  for (const SourceItem& item : items) result.item_lines.push_back(item.line);
  return result;
}

std::optional<std::string> UnpackSet(std::string_view bytes) {
  if (bytes.find('\0') == std::string_view::npos) return std::nullopt;
  WalkedSet set = WalkSet(bytes);
  std::string out = "%%header " + EncodeSourceTextLine(set.header) + "\n";
  for (const RawItem& item : set.items) {
    std::string_view text = item.text;
    if (!text.empty() && text.front() == kSectionMark) {
      out += "%%section\n";
      text.remove_prefix(1);
    }
    out += "%%item " + EncodeSourceTextLine(item.name) + "\n";
    if (text.empty()) continue;
    // Lines end at CR LF; lone CR and LF bytes are written as escapes.
    std::size_t pos = 0;
    while (true) {
      std::size_t end = text.find("\r\n", pos);
      out += EncodeSourceTextLine(
          text.substr(pos, end == std::string_view::npos ? std::string_view::npos : end - pos));
      out += "\n";
      if (end == std::string_view::npos) break;
      pos = end + 2;
    }
  }
  if (!set.trailer.empty()) out += "%%trailer " + EncodeSourceTextLine(set.trailer) + "\n";
  return out;
}

}  // namespace mx
