/*
 * Turns a dropped single-item file into test-mode text and a name. OpenTestItem reads the whole
 * file under a size cap. It keeps the part of the shown path after the last slash, backslash or
 * colon, in upper case. It cleans the bytes with TestItemText.
 */
#include "shell/test_item.h"

#include "common/file_io.h"
#include "common/text.h"

namespace mx {

std::string TestItemText(std::string_view bytes) {
  // A one-byte file holding only Ctrl-Z keeps that byte.
  if (bytes.size() > 1 && bytes.back() == '\x1A') bytes.remove_suffix(1);
  bytes = bytes.substr(0, bytes.find('\0'));
  while (!bytes.empty() && (bytes.back() == '\n' || bytes.back() == '\r' || bytes.back() == ' ')) {
    bytes.remove_suffix(1);
  }
  return std::string(bytes);
}

std::string TestModeTitle(std::string_view name) {
  return "MC test - " + ToLowerAscii(name);
}

TestItemOpened OpenTestItem(const std::filesystem::path& file, std::string_view shown_path) {
  TestItemOpened opened;
  FileValue<std::string> bytes = ReadWholeFile(file, kLargestTestItem);
  if (!bytes) {
    // A file that cannot be opened loads nothing; one too big for the buffer is refused.
    if (bytes.result().error() == FileError::kTooLarge) {
      opened.message = "File too big to open: " + std::string(shown_path);
    }
    return opened;
  }
  // The colon also splits a drive letter: "D:rac-1.mcp" becomes "RAC-1.MCP".
  std::size_t slash = shown_path.find_last_of("/\\:");
  std::string_view name =
      slash == std::string_view::npos ? shown_path : shown_path.substr(slash + 1);
  opened.item = TestItem{TestItemText(*bytes), ToUpperAscii(name)};
  return opened;
}

}  // namespace mx
