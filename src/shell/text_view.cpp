/*
 * Prepares a dropped file for read-only viewing. OpenTextFile reads it under kLargestViewedFile
 * and turns failures into messages. PrepareViewedText replaces zero bytes and sets the read-only
 * mark, widens lone line feeds, and converts UTF-8 with non-ASCII characters to Windows-1252.
 * ViewedTextTitle shortens long paths for the window title.
 */
#include "shell/text_view.h"

#include <algorithm>

#include "common/cp1252.h"
#include "common/file_io.h"
#include "common/text.h"

namespace mx {

namespace {

constexpr std::string_view kReadOnlySuffix = " [Read only]";
constexpr std::size_t kLongestName = 40;

// UTF-8 text with characters outside ASCII, in Windows-1252; other text is left as it is.
std::string FromUtf8(std::string bytes) {
  bool ascii = std::all_of(bytes.begin(), bytes.end(),
                           [](char c) { return static_cast<unsigned char>(c) < 0x80; });
  // Pure ASCII needs no conversion, and bytes that are not valid UTF-8 are returned unchanged.
  if (ascii || !IsValidUtf8(bytes)) return bytes;
  std::string_view text = bytes;
  if (StartsWith(text, "\xEF\xBB\xBF")) text.remove_prefix(3);  // the byte-order mark
  return Utf8ToCp1252Lossy(text);
}

}  // namespace

ViewedText PrepareViewedText(std::string bytes) {
  ViewedText viewed;
  if (bytes.find('\0') != std::string::npos) {
    viewed.read_only = true;
    std::replace(bytes.begin(), bytes.end(), '\0', ' ');
  }
  // A file with zero bytes keeps its line ends; "a\nb" becomes "a\r\nb", but "a\nb\r\nc" is left
  // as it is because it already has one pair.
  if (!viewed.read_only && bytes.find('\n') != std::string::npos &&
      bytes.find("\r\n") == std::string::npos) {
    bytes = ReplaceAll(bytes, "\n", "\r\n");
  }
  viewed.text = FromUtf8(std::move(bytes));
  return viewed;
}

std::string ViewedTextTitle(std::string_view path, bool read_only) {
  std::string name = std::string(path) + std::string(read_only ? kReadOnlySuffix : "");
  // The length test counts the suffix, and erasing up to the last slash keeps it: a 50-character
  // path keeps only its file name plus " [Read only]", while a long path with no slash stays
  // whole.
  if (name.size() > kLongestName) {
    std::size_t slash = path.find_last_of("/\\");
    if (slash != std::string_view::npos) name.erase(0, slash + 1);
  }
  return "Moralix Editing - " + name;
}

TextFileOpened OpenTextFile(const std::filesystem::path& file, std::string_view shown_path) {
  TextFileOpened opened;
  // Only a regular file is read: a device or a pipe would never end.
  FileValue<std::string> bytes = ReadWholeFile(file, kLargestViewedFile);
  if (bytes) {
    opened.text = PrepareViewedText(std::move(*bytes));
  } else if (bytes.result().error() == FileError::kTooLarge) {
    opened.message = "File too big to open: " + std::string(shown_path);
  } else {
    opened.message = "Error reading file: " + std::string(shown_path);
  }
  return opened;
}

}  // namespace mx
