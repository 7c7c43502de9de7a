#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// A dropped file that is neither an exercise set nor a single item is shown on the screen as
// text to read (never to change).
namespace mx {

// Larger files are refused.
inline constexpr std::uintmax_t kLargestViewedFile = 1073741824;  // 2 to the 30th

struct ViewedText {
  std::string text;        // Windows-1252
  bool read_only = false;  // the file held zero bytes (a binary file): marked in the title
};

// The file's bytes as the screen shows them: zero bytes become blanks (and mark the text), and
// lone line feeds become CR LF unless the file is marked or already has a CR LF pair. UTF-8 text
// (the desktop's usual encoding) is shown in Windows-1252, "?" standing for characters that have
// no byte there.
ViewedText PrepareViewedText(std::string bytes);

// "Moralix Editing - " + the path (+ " [Read only]"); a name part longer than 40 characters
// loses its folders first.
std::string ViewedTextTitle(std::string_view path, bool read_only);

struct TextFileOpened {
  std::optional<ViewedText> text;
  std::string message;  // why there is no text: "Error reading file: " or "File too big to open: "
};

// Reads a dropped file for viewing; shown_path (Windows-1252) names it in the messages.
TextFileOpened OpenTextFile(const std::filesystem::path& file, std::string_view shown_path);

}  // namespace mx
