#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// Test mode: a single-item file (a problem ".MCP" or a reading ".MCR" of an exercise set, kept in
// a file of its own while an author writes it) is shown on the screen as the engine shows that
// item in a set, so it can be tried out. Nothing done in test mode is recorded.
namespace mx {

// Test files fill a buffer of at most this many bytes.
inline constexpr std::size_t kLargestTestItem = 65525;

struct TestItem {
  std::string text;  // the item text, as an exercise set holds it
  std::string name;  // the file's name in capitals: "11B.MCR" (a reading) or "RAC-1.MCP"
};

// The item text of a file's bytes: a final Ctrl-Z (byte 26) dropped when there is more than one
// byte, the text ending at its first zero byte, trailing line ends and blanks removed.
std::string TestItemText(std::string_view bytes);

// "MC test - " + the file's name in lower case.
std::string TestModeTitle(std::string_view name);

struct TestItemOpened {
  std::optional<TestItem> item;
  std::string message;  // empty when the file could not be opened (nothing is said then)
};

// Reads a test file; shown_path (Windows-1252) is the path as dropped. A file larger than the
// buffer is refused with a message instead of overrunning it.
TestItemOpened OpenTestItem(const std::filesystem::path& file, std::string_view shown_path);

}  // namespace mx
