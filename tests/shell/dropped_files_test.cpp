// Files dropped on the tutor's window: the recent-files list, text viewing and test files.
#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "common/file_io.h"
#include "shell/recent_files.h"
#include "shell/test_item.h"
#include "shell/text_view.h"
#include "temp_folder.h"

namespace mx {
namespace {

namespace fs = std::filesystem;

// Fills slots in the order given, starting at 0. The remaining slots keep their default empty
// strings, so each comparison below also checks that the trailing slots are empty.
RecentEntries Entries(std::initializer_list<const char*> values) {
  RecentEntries entries;
  std::size_t i = 0;
  for (const char* value : values) entries[i++] = value;
  return entries;
}

// The lambda counts a path as still existing unless it is in `gone`. This lets these cases choose
// which files have vanished without touching the disk. It captures `gone` by reference, which is
// valid because it is only used during the call.
RecentEntries Remember(const RecentEntries& entries, const char* path,
                       std::set<std::string> gone = {}) {
  return RememberFile(
      entries, path, [&gone](std::string_view file) { return gone.count(std::string(file)) == 0; });
}

TEST(RecentFiles, TheListMovesUpDropsTheGoneAndKeepsPins) {
  EXPECT_EQ(Remember({}, "/a.txt"), Entries({"/a.txt"}));
  // The same file twice (in another case) moves up instead of appearing twice.
  EXPECT_EQ(Remember(Entries({"/b.txt", "/A.TXT", "/c.txt"}), "/a.txt"),
            Entries({"/a.txt", "/b.txt", "/c.txt"}));
  // Files that are gone are emptied and the rest close up.
  EXPECT_EQ(Remember(Entries({"/a.txt", "/gone.txt", "/b.txt"}), "/c.txt", {"/gone.txt"}),
            Entries({"/c.txt", "/a.txt", "/b.txt"}));
  // A pinned file keeps its pin when it is opened again.
  EXPECT_EQ(Remember(Entries({"/a.txt", "* /b.txt"}), "/B.txt"), Entries({"* /B.txt", "/a.txt"}));

  // A full list: the last entry that is not pinned drops off, the pins stay at the end.
  RecentEntries full;
  // Fills every slot with "/f1" to "/f18" before the last two are pinned.
  for (std::size_t i = 0; i < kRecentFileCount; ++i) full[i] = "/f" + std::to_string(i + 1);
  full[16] = "* /f17";
  full[17] = "* /f18";
  // The new path takes slot 0 and the unpinned entries shift down one. "/f16", the last unpinned
  // entry, has nowhere to go because slots 16 and 17 hold pins.
  RecentEntries after = Remember(full, "/new");
  EXPECT_EQ(after[0], "/new");
  EXPECT_EQ(after[1], "/f1");
  EXPECT_EQ(after[15], "/f15");  // "/f16" dropped off
  EXPECT_EQ(after[16], "* /f17");
  EXPECT_EQ(after[17], "* /f18");

  // All 18 pinned: the new path takes the last place.
  for (std::string& entry : full) entry = "* " + entry.substr(entry.find('/'));
  // Every entry is now pinned, so none can drop off. The pins keep slots 0 to 16, and "/new"
  // replaces "* /f18" in the last slot.
  RecentEntries pinned = Remember(full, "/new");
  EXPECT_EQ(pinned[0], "* /f1");
  EXPECT_EQ(pinned[16], "* /f17");
  EXPECT_EQ(pinned[17], "/new");
}

TEST(RecentFiles, KeptInTheSettingsFile) {
  testing::TempFolder folder;
  fs::path settings = folder / "MX.ini";
  std::ofstream(folder / "a.txt") << "a";
  std::ofstream(folder / "b.txt") << "b";
  std::string a = (folder / "a.txt").string();
  std::string b = (folder / "b.txt").string();
  // Remembering a, then b, then a again leaves two entries, because the repeated a moves up
  // instead of being added twice.
  RememberFile(settings, a);
  RememberFile(settings, b);
  RememberFile(settings, a);
  EXPECT_EQ(RecentFileList(ReadRecentFiles(settings)).size(), 2u);
  fs::remove(folder / "b.txt");
  // This call checks existence on the real disk, so the removed b.txt is dropped and a is left
  // alone.
  RememberFile(settings, a);
  RecentEntries entries = ReadRecentFiles(settings);
  EXPECT_EQ(entries, Entries({a.c_str()}));
  // The emptied last slot is still written to the settings file, as a File18 key with an empty
  // value and a CR LF line end.
  EXPECT_NE(ReadWholeFile(settings, kMaxScoreFileBytes)->find("File18=\r\n"), std::string::npos);
}

// A zero byte is shown as a blank and makes the view read only. Lone line feeds become CR LF only
// in text that has no CR LF and is not read only. UTF-8 is converted with '?' for a character that
// has no single-byte form, and a leading byte order mark is dropped.
TEST(TextView, ZeroBytesLineFeedsAndTheDesktopsUtf8) {
  struct Case {
    std::string bytes;
    std::string shown;
    bool read_only;
  } cases[] = {
      {std::string("a\0b", 3), "a b", true},
      {"one\ntwo\n", "one\r\ntwo\r\n", false},
      {"one\r\ntwo\nthree", "one\r\ntwo\nthree", false},  // one CR LF pair: left as it is
      {std::string("a\0\nb", 4), "a \nb", true},          // marked: line feeds stay
      {"caf\xC3\xA9 \xE2\x80\x9Cq\xE2\x80\x9D \xE4\xB8\xAD!", "caf\xE9 \x93q\x94 ?!", false},
      {"\xEF\xBB\xBFna\xC3\xAFve", "na\xEFve", false},
      {"caf\xE9", "caf\xE9", false},  // Windows-1252 already
  };
  for (const Case& c : cases) {
    ViewedText viewed = PrepareViewedText(c.bytes);
    EXPECT_EQ(viewed.text, c.shown) << c.bytes;
    EXPECT_EQ(viewed.read_only, c.read_only) << c.bytes;
  }
}

// When the path plus " [Read only]" runs past 40 characters, only the file name is kept. The
// xyz.txt path is 29 characters, so it fits alone but reaches 41 with the 12-character suffix. The
// last path is 41 characters by itself.
TEST(TextView, TitleKeepsTheNameWithinFortyCharacters) {
  struct Case {
    const char* path;
    bool read_only;
    const char* title;
  } cases[] = {
      {"/home/ann/notes.txt", false, "Moralix Editing - /home/ann/notes.txt"},
      {"/home/ann/notes.txt", true, "Moralix Editing - /home/ann/notes.txt [Read only]"},
      // 29 characters and the suffix make 41: the folders go.
      {"/home/ann/work/ethics/xyz.txt", true, "Moralix Editing - xyz.txt [Read only]"},
      {"/home/ann/work/ethics/xyz.txt", false, "Moralix Editing - /home/ann/work/ethics/xyz.txt"},
      {"/home/ann/a-very-long-folder-name/abc.txt", false, "Moralix Editing - abc.txt"},
  };
  for (const Case& c : cases) EXPECT_EQ(ViewedTextTitle(c.path, c.read_only), c.title);
}

TEST(TextView, UnreadableAndOversizeFilesAreRefused) {
  testing::TempFolder folder;
  // The first argument is the file actually read. The second is the name used in messages, so the
  // error shows "/x/none.txt" rather than the temporary path.
  TextFileOpened missing = OpenTextFile(folder / "none.txt", "/x/none.txt");
  EXPECT_FALSE(missing.text);
  EXPECT_EQ(missing.message, "Error reading file: /x/none.txt");
  // A folder cannot be read as text either.
  EXPECT_EQ(OpenTextFile(folder.path(), "/x").message, "Error reading file: /x");
  std::ofstream(folder / "big.txt") << "x";
  // Resizing makes a sparse file, so the size limit is checked without writing that many bytes.
  fs::resize_file(folder / "big.txt", kLargestViewedFile + 1);  // sparse
  EXPECT_EQ(OpenTextFile(folder / "big.txt", "big.txt").message, "File too big to open: big.txt");
  // Shrinking to 5 bytes leaves "x" followed by four zero bytes, and each zero byte is shown as a
  // blank: "x    ".
  fs::resize_file(folder / "big.txt", 5);
  TextFileOpened small = OpenTextFile(folder / "big.txt", "big.txt");
  ASSERT_TRUE(small.text);
  EXPECT_EQ(small.text->text, std::string("x\0\0\0\0", 5).replace(1, 4, "    "));
}

// One trailing 0x1A byte is cut, unless it is the whole text. The text ends at the first zero
// byte, and the blanks and line ends before it are trimmed, as in "Q?\r\n \r\n" becoming "Q?".
TEST(TestItem, TheFileHoldsOneItemText) {
  struct Case {
    std::string bytes;
    std::string text;
  } cases[] = {
      {"Q?\r\n. right\x1A", "Q?\r\n. right"},
      {"\x1A", "\x1A"},  // a single byte stays
      {std::string("Q?\r\n \r\n\0\0", 9), "Q?"},
      {std::string("Q?\0tail", 7), "Q?"},
  };
  for (const Case& c : cases) EXPECT_EQ(TestItemText(c.bytes), c.text);
  // The file name in the test-mode title is lower-cased.
  EXPECT_EQ(TestModeTitle("11B.MCR"), "MC test - 11b.mcr");
}

TEST(TestItem, OpenedByNameAndLimitedToItsBuffer) {
  testing::TempFolder folder;
  // Written in binary so the CR LF pairs and the final 0x1A reach the file unchanged.
  std::ofstream(folder / "Rac-1.mcp", std::ios::binary) << "Which?\r\n. Yes\r\n. No\x1A";
  TestItemOpened opened = OpenTestItem(folder / "Rac-1.mcp", "/home/ann/Rac-1.mcp");
  ASSERT_TRUE(opened.item);
  // The item's name is the file name, upper-cased.
  EXPECT_EQ(opened.item->name, "RAC-1.MCP");
  EXPECT_EQ(opened.item->text, "Which?\r\n. Yes\r\n. No");
  // A missing test file gives no item and, unlike OpenTextFile, no message.
  EXPECT_FALSE(OpenTestItem(folder / "none.mcp", "none.mcp").item);
  EXPECT_TRUE(OpenTestItem(folder / "none.mcp", "none.mcp").message.empty());
  // One byte over kLargestTestItem is enough to refuse the file.
  std::ofstream(folder / "big.mcp", std::ios::binary) << std::string(kLargestTestItem + 1, 'x');
  TestItemOpened big = OpenTestItem(folder / "big.mcp", "big.mcp");
  EXPECT_FALSE(big.item);
  EXPECT_EQ(big.message, "File too big to open: big.mcp");
}

}  // namespace
}  // namespace mx
