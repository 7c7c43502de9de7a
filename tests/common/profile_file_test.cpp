/*
 * Tests the INI-style profile layer at three levels. ProfileDocument parses text into lines with a
 * case-insensitive index over sections and keys. It reads, writes and deletes while keeping every
 * untouched line, and serializes with CRLF. ProfileFile rereads the file on each call and replaces
 * it through a renamed temporary file beside a lock file. ProfileTransaction reads the file once,
 * collects changes in memory and writes them all in one Commit, keeping them when the commit
 * fails.
 */
#include "common/profile_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "common/file_io.h"
#include "temp_folder.h"

namespace mx {
namespace {

namespace fs = std::filesystem;

using testing::TempFolder;

// An unreadable or absent file yields "<missing>", so it cannot be mistaken for an empty file.
std::string Read(const fs::path& path) {
  return ReadWholeFile(path, kMaxScoreFileBytes).value_or("<missing>");
}

TEST(ProfileDocumentTest, ReadsNamesWithoutRegardToCaseOrBlanks) {
  // Names match regardless of case and surrounding blanks, with Windows-1252 accented letters
  // folded as well. A value wrapped in a pair of quotes loses them, but an unmatched opening quote
  // stays part of the value.
  ProfileDocument doc = ProfileDocument::Parse(
      "[Misc]\r\n"
      "Number of sets = 3 \r\n"
      "  [ Names ]  \r\n"
      "Smith John=ABC\r\n"
      "Quoted=\"in quotes\"\r\n"
      "Half=\"open\r\n"
      "[S\xC9LECTION]\r\n"
      "\xC9t\xE9=1\r\n");
  EXPECT_EQ(doc.ReadString("misc", "NUMBER OF SETS"), "3");
  EXPECT_EQ(doc.ReadString("names", "  smith JOHN "), "ABC");
  EXPECT_EQ(doc.ReadString("Names", "Quoted"), "in quotes");
  EXPECT_EQ(doc.ReadString("Names", "Half"), "\"open");
  // Accented capitals of Windows-1252 match their small letters.
  EXPECT_EQ(doc.ReadString("s\xE9lection", "\xC9T\xC9"), "1");
  // The default is trimmed too, so "none  " comes back as "none".
  EXPECT_EQ(doc.ReadString("Names", "Nobody", "none  "), "none");
  EXPECT_EQ(doc.ReadString("Nowhere", "Smith John", "x"), "x");
  EXPECT_TRUE(doc.HasKey("NAMES", "smith john"));
  EXPECT_FALSE(doc.HasKey("Misc", "Smith John"));
}

// ReadString caps its result at 259 bytes. With 300 'x' bytes and a 'y' at index 258, the result
// ends exactly at that 'y'. FindValue still returns the full 300 bytes, and an over-long default
// is cut the same way.
TEST(ProfileDocumentTest, ValuesAreReadWithAtMost259Bytes) {
  std::string long_value(300, 'x');
  long_value[258] = 'y';
  ProfileDocument doc = ProfileDocument::Parse("[A]\r\nk=" + long_value + "\r\n");
  std::string read = doc.ReadString("A", "k");
  EXPECT_EQ(read.size(), 259u);
  EXPECT_EQ(read.back(), 'y');
  EXPECT_EQ(doc.FindValue("A", "k")->size(), 300u);
  EXPECT_EQ(doc.ReadString("A", "missing", long_value).size(), 259u);
}

// Lines before any section, ';' comments, lines without '=' and lines with an empty key are not
// keys. Duplicate keys are all listed, but a lookup finds the first one. A later section whose
// name differs only in case is listed, but its keys stay unreachable.
TEST(ProfileDocumentTest, ListsKeysAndSectionsInFileOrder) {
  ProfileDocument doc = ProfileDocument::Parse(
      "stray=before any section\n"
      "[SS]\n"
      "2=Brown Ann\n"
      "; a comment=with equals\n"
      "no equals sign\n"
      "=no key\n"
      "10=Adams Bob\n"
      "1=Clark Cy\n"
      "2=Duplicate\n"
      "[Nums]\n"
      "1=Logic\n"
      "[ss]\n"
      "3=Hidden by the first SS section\n");
  EXPECT_EQ(doc.ReadKeys("ss"), (std::vector<std::string>{"2", "10", "1", "2"}));
  EXPECT_EQ(doc.ReadString("SS", "2"), "Brown Ann");  // the first of duplicate keys
  EXPECT_EQ(doc.ReadString("SS", "3"), "");
  EXPECT_EQ(doc.ReadSections(), (std::vector<std::string>{"SS", "Nums", "ss"}));
  EXPECT_EQ(doc.ReadString("stray", "stray"), "");
}

// Only optional blanks, an optional sign directly before the digits and decimal digits are
// accepted, after quotes are stripped. Hex, fractions, trailing text, "- 4" and 99999999999
// (beyond int range) all give the default.
TEST(ProfileDocumentTest, ReadIntGivesTheDefaultForAnythingButAWholeNumber) {
  struct Case {
    const char* value;
    int expected;
  };
  const Case cases[] = {{"12", 12},          {" 7 ", 7},     {"+3", 3},   {"-4", -4},
                        {"12abc", -1},       {"", -1},       {"1.5", -1}, {"0x10", -1},
                        {"99999999999", -1}, {"\"42\"", 42}, {"- 4", -1}};
  for (const Case& c : cases) {
    ProfileDocument doc = ProfileDocument::Parse(std::string("[A]\r\nk=") + c.value + "\r\n");
    EXPECT_EQ(doc.ReadInt("A", "k", -1), c.expected) << c.value;
  }
  EXPECT_EQ(ProfileDocument().ReadInt("A", "k", 250), 250);
}

// A rewrite keeps the key's spelling from the file and drops blanks around '='. A new key goes
// after the section's last key, ahead of its trailing blank lines. An unknown section is appended
// at the end, and every line end becomes CRLF.
TEST(ProfileDocumentTest, WritingKeepsEveryOtherLineAndUsesCrLf) {
  ProfileDocument doc = ProfileDocument::Parse(
      "; written by hand\n"
      "[Misc]\n"
      "Number Of Sets = 2\n"
      "\n"
      "[Names]\n"
      "Smith John=!!\n"
      "\n"
      "\n");
  EXPECT_TRUE(doc.WriteString("MISC", "number of sets", "3"));  // keeps the file's spelling
  EXPECT_TRUE(doc.WriteString("Misc", "Version", "1"));         // before the blank line
  EXPECT_TRUE(doc.WriteString("names", "Brown Ann", "d"));
  EXPECT_TRUE(doc.WriteString("SS", "1", "Smith John"));  // new section at the end
  EXPECT_EQ(doc.Serialize(),
            "; written by hand\r\n"
            "[Misc]\r\n"
            "Number Of Sets=3\r\n"
            "Version=1\r\n"
            "\r\n"
            "[Names]\r\n"
            "Smith John=!!\r\n"
            "Brown Ann=d\r\n"
            "\r\n"
            "\r\n"
            "[SS]\r\n"
            "1=Smith John\r\n");
  // The index follows the inserted lines.
  EXPECT_EQ(doc.ReadString("Names", "smith john"), "!!");
  EXPECT_EQ(doc.ReadString("Names", "BROWN ANN"), "d");
  EXPECT_EQ(doc.ReadKeys("Misc"), (std::vector<std::string>{"Number Of Sets", "Version"}));
}

// The value survives a write and reparse although it holds '=', '[' and ';', so only the first '='
// on a line splits key from value.
TEST(ProfileDocumentTest, KeepsWindows1252BytesAndScoreCharactersInValues) {
  // Score strings use bytes 33 and 50..150, which include "=", "[", ";" and quote-free bytes
  // above 127.
  std::string score = "!2=[;d]\x7F\x80\x96";
  score += static_cast<char>(150);
  std::string name = "M\xFCller \xC5sa";
  ProfileDocument doc;
  ASSERT_TRUE(doc.WriteString("Names", name, score));
  ProfileDocument again = ProfileDocument::Parse(doc.Serialize());
  EXPECT_EQ(again.ReadString("Names", "m\xDCller \xE5sa"), score);
  EXPECT_EQ(again.ReadKeys("Names"), std::vector<std::string>{name});
}

// Deleting a key or section that does not exist still reports success. DeleteSection removes every
// section whose name matches without regard to case. The revision counter grows with the changes.
TEST(ProfileDocumentTest, DeletesKeysAndSections) {
  ProfileDocument doc =
      ProfileDocument::Parse("[SS]\r\n1=A\r\n2=B\r\n3=C\r\n[Names]\r\nA=!\r\n[ss]\r\n9=Z\r\n");
  std::uint64_t revision = doc.revision();
  EXPECT_TRUE(doc.DeleteKey("ss", "2"));
  EXPECT_EQ(doc.ReadKeys("SS"), (std::vector<std::string>{"1", "3"}));
  EXPECT_EQ(doc.ReadString("SS", "3"), "C");
  EXPECT_TRUE(doc.DeleteKey("SS", "7"));
  EXPECT_TRUE(doc.DeleteKey("Nowhere", "7"));
  EXPECT_TRUE(doc.DeleteSection("SS"));  // every section of that name
  EXPECT_GT(doc.revision(), revision);
  EXPECT_EQ(doc.Serialize(), "[Names]\r\nA=!\r\n");
  EXPECT_EQ(doc.ReadString("Names", "A"), "!");
}

// Every call below is refused and leaves the document byte-for-byte unchanged. The key must not
// contain '=', start with '[' or ';', or be blank. The value must not contain a line break or NUL.
// The section name must be non-empty and free of ']'.
TEST(ProfileDocumentTest, RefusesNamesAndValuesThatLinesCannotHold) {
  ProfileDocument doc = ProfileDocument::Parse("[A]\r\nk=v\r\n");
  const std::string before = doc.Serialize();
  EXPECT_FALSE(doc.WriteString("A", "Logic = Fun", "1"));
  EXPECT_FALSE(doc.WriteString("A", "[Title]", "1"));
  EXPECT_FALSE(doc.WriteString("A", "; title", "1"));
  EXPECT_FALSE(doc.WriteString("A", "  ", "1"));
  EXPECT_FALSE(doc.WriteString("A", "k", "two\r\nlines"));
  EXPECT_FALSE(doc.WriteString("A", "k", std::string("nul\0byte", 8)));
  EXPECT_FALSE(doc.WriteString("B]", "k", "1"));
  EXPECT_FALSE(doc.WriteString("", "k", "1"));
  EXPECT_FALSE(doc.DeleteKey("A", "a=b"));
  EXPECT_EQ(doc.Serialize(), before);
  EXPECT_EQ(doc.ReadString("A", "[Title]", "d"), "d");
  // Names with inner brackets, colons and quotes are fine.
  EXPECT_TRUE(doc.WriteString("A", "Intro 01: \"Arguments\" [1]", "1"));
  EXPECT_EQ(ProfileDocument::Parse(doc.Serialize()).ReadString("A", "intro 01: \"arguments\" [1]"),
            "1");
}

// CRLF, LF and a lone CR each end a line, and a last line without any ending is still read.
// Serialize always writes CRLF and ends the final line.
TEST(ProfileDocumentTest, TakesCrLfLfAndLoneCrAsLineEnds) {
  for (const char* end : {"\r\n", "\n", "\r"}) {
    SCOPED_TRACE(::testing::PrintToString(end));
    std::string e = end;
    ProfileDocument doc = ProfileDocument::Parse("[Misc]" + e + "Number of sets=2" + e + e +
                                                 "[Sets]" + e + "Logic=1" + e + "Ethics=2");
    EXPECT_EQ(doc.ReadInt("Misc", "Number of sets", 0), 2);
    EXPECT_EQ(doc.ReadKeys("Sets"), (std::vector<std::string>{"Logic", "Ethics"}));
    EXPECT_EQ(doc.Serialize(),
              "[Misc]\r\nNumber of sets=2\r\n\r\n[Sets]\r\nLogic=1\r\nEthics=2\r\n");
  }
}

// Reading or deleting on a missing file succeeds without creating it, and the first write does
// create it. An empty value stays a key, yet ReadInt falls back to the default for it. Removing
// the last section leaves an empty file in place.
TEST(ProfileFileTest, CreatesTheFileOnFirstWriteAndReplacesItAtomically) {
  TempFolder folder;
  fs::path path = folder.path() / "Moratally.ini";
  ProfileFile file(path);
  EXPECT_EQ(file.ReadString("Moratally", "Syncing", "0"), "0");
  EXPECT_TRUE(file.DeleteKey("Moratally", "Syncing"));
  EXPECT_FALSE(fs::exists(path));  // deleting creates nothing

  EXPECT_TRUE(file.WriteString("Moratally", "Syncing", "1"));
  EXPECT_TRUE(file.WriteString("Moratally", "Student disk", "E:\\MX"));
  EXPECT_EQ(Read(path), "[Moratally]\r\nSyncing=1\r\nStudent disk=E:\\MX\r\n");
  EXPECT_TRUE(file.WriteString("Moratally", "Syncing", ""));  // an empty value stays a key
  EXPECT_EQ(file.ReadKeys("moratally"), (std::vector<std::string>{"Syncing", "Student disk"}));
  EXPECT_EQ(file.ReadInt("Moratally", "Syncing", 7), 7);
  EXPECT_TRUE(file.DeleteSection("MORATALLY"));
  EXPECT_EQ(Read(path), "");
  // Only the file and its lock file are left: every rewrite went through a renamed temporary file.
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder.path())) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{".Moratally.ini.lock", "Moratally.ini"}));

  // The write fails when the parent directory is missing, and the directory is not created.
  EXPECT_FALSE(ProfileFile(folder.path() / "missing" / "x.ini").WriteString("A", "k", "v"));
  EXPECT_FALSE(fs::exists(folder.path() / "missing"));
}

// No copy is cached between calls, so the later write merges into the content another program
// left, and the line ends are normalized.
TEST(ProfileFileTest, EveryReadSeesTheFileAsItIsOnDisk) {
  TempFolder folder;
  fs::path path = folder.path() / "Data.mxo";
  ProfileFile file(path);
  ASSERT_TRUE(file.WriteString("Misc", "Number of sets", "1"));
  // Another program rewrites the file between two calls.
  ASSERT_TRUE(WriteFileAtomically(path, "[Misc]\nNumber of sets=2\n[Sets]\nLogic=2\n"));
  EXPECT_EQ(file.ReadInt("Misc", "Number of sets", 0), 2);
  ASSERT_TRUE(file.WriteString("Sets", "Ethics", "1"));
  EXPECT_EQ(Read(path), "[Misc]\r\nNumber of sets=2\r\n[Sets]\r\nLogic=2\r\nEthics=1\r\n");
}

// A transaction whose writes cancel out still counts as changed and writes its empty section
// header. A transaction with no changes commits successfully without creating its file.
TEST(ProfileTransactionTest, GathersWritesIntoOneRewrite) {
  TempFolder folder;
  fs::path path = folder.path() / "Data.mxo";
  ASSERT_TRUE(WriteFileAtomically(path, "[Misc]\r\nNumber of sets=1\r\n"));
  {
    ProfileTransaction batch(path);
    EXPECT_FALSE(batch.has_changes());
    EXPECT_TRUE(batch.WriteString("Misc", "Number of sets", "2"));
    EXPECT_TRUE(batch.WriteString("Sets", "Logic", "2"));
    // Reads inside the batch see its pending writes; the file does not yet.
    EXPECT_EQ(batch.ReadInt("misc", "number of sets", 0), 2);
    EXPECT_EQ(batch.ReadKeys("Sets"), std::vector<std::string>{"Logic"});
    EXPECT_EQ(ProfileFile(path).ReadInt("Misc", "Number of sets", 0), 1);
    EXPECT_TRUE(batch.has_changes());
    ASSERT_TRUE(batch.Commit());
    EXPECT_FALSE(batch.has_changes());
    EXPECT_EQ(Read(path), "[Misc]\r\nNumber of sets=2\r\n[Sets]\r\nLogic=2\r\n");
  }
  {
    ProfileTransaction discarded(path);
    EXPECT_TRUE(discarded.DeleteSection("Sets"));
  }  // never committed
  EXPECT_EQ(ProfileFile(path).ReadString("Sets", "Logic"), "2");

  fs::path fresh = folder.path() / "Temp.ini";
  ProfileTransaction untouched(fresh);
  EXPECT_TRUE(untouched.WriteString("Misc", "S", "1"));
  EXPECT_TRUE(untouched.DeleteKey("Misc", "S"));
  ASSERT_TRUE(untouched.Commit());  // the file gets the (empty) result
  EXPECT_EQ(Read(fresh), "[Misc]\r\n");
  ProfileTransaction no_change(folder.path() / "Other.ini");
  ASSERT_TRUE(no_change.Commit());
  EXPECT_FALSE(fs::exists(folder.path() / "Other.ini"));
}

// A commit refused by a read-only file leaves the file and the pending changes untouched. It
// reports kNotWritable with a readable message. Once permission returns, the same batch commits,
// and the file keeps its permission bits.
TEST(ProfileTransactionTest, AFailedCommitKeepsThePendingChanges) {
  TempFolder folder;
  fs::path path = folder.path() / "Data.mxo";
  ASSERT_TRUE(WriteFileAtomically(path, "[Misc]\r\n"));
  fs::permissions(path, fs::perms::owner_read);
  ProfileTransaction batch(path);
  ASSERT_TRUE(batch.WriteString("Misc", "Version", "1"));
  FileResult refused = batch.Commit();
  EXPECT_EQ(refused.error(), FileError::kNotWritable);
  EXPECT_EQ(refused.Message("write"), "cannot write " + path.string() + ": it is write-protected");
  EXPECT_TRUE(batch.has_changes());
  EXPECT_EQ(Read(path), "[Misc]\r\n");
  fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);
  ASSERT_TRUE(batch.Commit());
  EXPECT_EQ(Read(path), "[Misc]\r\nVersion=1\r\n");
  EXPECT_EQ(fs::status(path).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write);
}

// When the path is a directory, construction records kNotRegular. Writes are still taken in
// memory, but Commit returns the same error and nothing on disk is replaced.
TEST(ProfileTransactionTest, AFileThatCannotBeReadIsNeverRewritten) {
  TempFolder folder;
  fs::path path = folder.path() / "Data.mxo";
  fs::create_directory(path);  // not a file: reading it fails
  {
    ProfileTransaction batch(path);
    EXPECT_EQ(batch.status().error(), FileError::kNotRegular);
    ASSERT_TRUE(batch.WriteString("Misc", "Version", "1"));
    EXPECT_EQ(batch.Commit().error(), FileError::kNotRegular);
  }
  EXPECT_TRUE(fs::is_directory(path));
  EXPECT_FALSE(ProfileFile(path).WriteString("Misc", "Version", "1"));
}

}  // namespace
}  // namespace mx
