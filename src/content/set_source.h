#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The readable source form of an exercise set: UTF-8 text that a teacher can edit in any
// editor. docs/set-source-format.md describes it in full; in short:
//
//   %%header MC 1.4\{01}18     optional header bytes (default "MC 1.4", 0x01, the item count)
//   %%section                  the next item's text begins with the section mark 0x01
//   %%reading [NAME]           a reading (default name NN.MCR, NN the item's number)
//   %%problem [NAME]           a problem (default name NN.MCP)
//   %%config [NAME]            a configuration item (default name CONFIG.MCR)
//   %%item NAME                an item with exactly this name; its kind follows from the name
//   %%trailer BYTES            bytes after the last item (written by unpack only when needed)
//   %%# ...                    a comment
//
// Every other line is item text; an item's lines are joined with CR LF. "\{HH}" anywhere stands
// for the byte with hexadecimal value HH. Text is converted to Windows-1252 when packed.
namespace mx {

struct PackResult {
  bool ok = false;
  std::string bytes;  // the packed set
  std::string error;  // "line N: ..." when not ok
  // The source line of each item's directive, in item order (for messages about items).
  std::vector<int> item_lines;
};

PackResult PackSetSource(std::string_view source);

// The source form of packed set bytes; packing it again gives the same bytes. nullopt when the
// bytes hold no header terminator (no set at all).
std::optional<std::string> UnpackSet(std::string_view bytes);

// The source form of one line of item text (Windows-1252 bytes without a line end): UTF-8, with
// escapes for control bytes, a leading "%%" and a trailing space or tab (editors tend to remove
// those).
std::string EncodeSourceTextLine(std::string_view bytes);

}  // namespace mx
