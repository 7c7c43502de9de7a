#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "common/file_io.h"
#include "common/random.h"
#include "mail_quoting_reference.h"
#include "scores/score_block_decoder.h"
#include "scores/score_block_encoder.h"
#include "scores/score_file_reader.h"
#include "scores/score_record.h"
#include "temp_folder.h"

namespace mx {
namespace {

using namespace std::chrono;

constexpr year_month_day kDate{year(2026), December, day(12)};

// A score file of many records: varied names, titles with ":" and "=", bytes above 127, and
// enough records that code bytes of every kind (0x3A among them) occur.
std::string ManyRecords(int count) {
  Random random = Random::Fixed(2026);
  const char* last_names[] = {"Lee", "Doe", "M\xFCller", "O", "Smithsonian"};
  const char* first_names[] = {"Ann", "Jane", "J\xF6rg", "Bartholomew"};
  const char* titles[] = {"ES00 Introduction", "Unit 2: Kant = Duty", "\x93Quoted\x94 title", "A",
                          "Review: ES01-ES04"};
  std::string text;
  for (int i = 0; i < count; ++i) {
    text += MakeScoreLine(last_names[i % 5], first_names[i % 4], titles[(i / 3) % 5],
                          1 + (i * 37) % 100, random);
    text += "\r\n";
  }
  return text;
}

// Applies a change to every line of the text between the first line that holds the marker and the
// next, as a mail program would when quoting a reply.
std::string EachLine(const std::string& text, const std::function<std::string(std::string)>& f) {
  std::string out;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find("\r\n", start);
    if (end == std::string::npos) end = text.size();
    out += f(text.substr(start, end - start));
    if (end < text.size()) out += "\r\n";
    start = end + 2;
  }
  return out;
}

TEST(EncodeScoreRecords, HexForTheFirstFiveColumnsAndTheColonOnItsOwnLine) {
  std::string record = "\x21\x7F\x80\xFF\x3A Doe Jane: Unit 2: Kant = 84\r\n";
  EXPECT_EQ(EncodeScoreRecords(record + record.substr(0, 3) + "\n:x"),
            "217F80FF3A Doe Jane\r\n: Unit 2: Kant = 84\r\n217F80\n3A78");
  // Columns count from each CR or LF.
  EXPECT_EQ(EncodeScoreRecords("ab\rcdefgh:i:j"), "6162\r6364656667h\r\n:i:j");
}

TEST(EncodeScoreBlock, TheWholeText) {
  std::string file = "\x21\x22\x23\x24\x25 Doe Jane: Unit 2 = 84\r\n";
  EXPECT_EQ(EncodeScoreBlock(file, "Jane", "Doe", kDate),
            "\r\nMoralix scores from Jane Doe (Dec 12, 2026).\r\n\r\n"
            "Students: DON'T DELETE DASHED LINES OR OLD\r\n"
            "SCORES! Don't delete anything that you pasted!\r\n\r\n"
            "Teachers: To process the scores, start Moratally; then\r\n"
            "highlight the whole e-mail (or hit Ctrl-A), or at\r\n"
            "least highlight the dashed lines and everything in\r\n"
            "between, and then just click COPY (or hit Ctrl-C).\r\n\r\n"
            "===-==-===\r\n"
            "2122232425 Doe Jane\r\n: Unit 2 = 84\r\n"
            "===-==-===\r\n"
            "Students: If you delete the dashed lines above, then\r\n"
            "the score processor can't read your scores.\r\n\r\n");
  EXPECT_EQ(FormatBlockDate(year_month_day{year(2027), January, day(1)}), "Jan 1, 2027");
  EXPECT_EQ(FormatBlockDate(year_month_day{year(2026), May, day(31)}), "May 31, 2026");
}

TEST(EncodeScoreFile, SizeLimitsAndMissingFile) {
  testing::TempFolder temp;
  std::filesystem::path file = temp.path() / "Score.mx";
  EXPECT_EQ(EncodeScoreFile(file, "Ann", "Lee", kDate).result().error(), FileError::kMissing);
  ASSERT_TRUE(WriteFileAtomically(file, ""));
  EXPECT_EQ(EncodeScoreFile(file, "Ann", "Lee", kDate).result().error(), FileError::kEmpty);
  std::string largest(1048575, 'x');
  ASSERT_TRUE(WriteFileAtomically(file, largest));
  FileValue<std::string> text = EncodeScoreFile(file, "Ann", "Lee", kDate);
  ASSERT_TRUE(text);
  EXPECT_EQ(*text, EncodeScoreBlock(largest, "Ann", "Lee", kDate));
  ASSERT_TRUE(WriteFileAtomically(file, largest + "x"));
  EXPECT_EQ(EncodeScoreFile(file, "Ann", "Lee", kDate).result().Reason(),
            "it is larger than 1,048,575 bytes");
  EXPECT_EQ(kErrorReadingFile, "Error reading file");
}

TEST(DecodeScoreBlock, RoundTripOfAManyRecordFile) {
  std::string file = ManyRecords(3000);
  bool colon_code = false;
  for (std::size_t at = 0; at < file.size(); at = file.find("\r\n", at) + 2) {
    colon_code |= file.substr(at, 5).find(':') != std::string::npos;
  }
  EXPECT_TRUE(colon_code) << "no code or salt byte 0x3A among the records";
  DecodedScoreBlock decoded = DecodeScoreBlock(EncodeScoreBlock(file, "Ann", "Lee", kDate));
  EXPECT_TRUE(decoded.found);
  // The trailing line end is part of the file; only trailing blanks are dropped.
  EXPECT_EQ(decoded.file_bytes, file);
  ScoreFileReading reading = ReadScoreText(decoded.file_bytes);
  EXPECT_EQ(reading.genuine.size(), 3000u);
  EXPECT_TRUE(reading.faked.empty());
}

TEST(DecodeScoreBlock, QuotedIndentedAndReflowedBlocksGiveTheSameFile) {
  std::string file = ManyRecords(200);
  std::string block = "Hi teacher,\r\n" + EncodeScoreBlock(file, "Ann", "Lee", kDate) + "Bye\r\n";
  auto prefixed = [](const std::string& prefix) {
    return [prefix](std::string line) { return prefix + line; };
  };
  struct Style {
    const char* name;
    std::function<std::string(std::string)> change;
  };
  const Style styles[] = {
      {"> ", prefixed("> ")},
      {">", prefixed(">")},
      {"> > ", prefixed("> > ")},
      {">> ", prefixed(">> ")},
      {"> >> ", prefixed("> >> ")},
      {"> > > > ", prefixed("> > > > ")},
      {"indented", prefixed("    ")},
      {"tab-free mixed", prefixed(" >  > ")},
      // A soft line break: a blank at the end of every line, as format=flowed writes.
      {"flowed", [](std::string line) { return line + " "; }},
      {"flowed and quoted", [](std::string line) { return "> " + line + "   "; }},
  };
  for (const Style& style : styles) {
    DecodedScoreBlock decoded = DecodeScoreBlock(EachLine(block, style.change));
    EXPECT_TRUE(decoded.found) << style.name;
    EXPECT_EQ(decoded.file_bytes, file) << style.name;
  }
  // Quoted twice over, once with each style.
  std::string twice = EachLine(EachLine(block, prefixed("> ")), prefixed(">"));
  EXPECT_EQ(DecodeScoreBlock(twice).file_bytes, file);
}

TEST(DecodeScoreBlock, LineEndsOfOtherSystemsAndBlankLines) {
  std::string file = ManyRecords(50);
  std::string block = EncodeScoreBlock(file, "Ann", "Lee", kDate);
  auto replace_all = [](std::string text, const std::string& from, const std::string& to) {
    std::string out;
    std::size_t start = 0, at;
    while ((at = text.find(from, start)) != std::string::npos) {
      out += text.substr(start, at - start) + to;
      start = at + from.size();
    }
    return out + text.substr(start);
  };
  EXPECT_EQ(DecodeScoreBlock(replace_all(block, "\r\n", "\n")).file_bytes, file);
  EXPECT_EQ(DecodeScoreBlock(replace_all(block, "\r\n", "\r")).file_bytes, file);
  // A blank line between every two lines: the halves of each record still join, and the blank
  // lines come back as line ends of the records.
  std::string spaced = DecodeScoreBlock(replace_all(block, "\r\n", "\r\n\r\n")).file_bytes;
  ScoreFileReading reading = ReadScoreText(spaced);
  EXPECT_EQ(reading.genuine.size(), 50u);
  EXPECT_TRUE(reading.faked.empty());
}

TEST(DecodeScoreBlock, DroppedLines) {
  const std::string header = "To: teacher\r\n===-==-===\r\n";
  const std::string footer = "===-==-===\r\nBye\r\n";
  struct Case {
    const char* name;
    std::string body;
    std::string file;
  };
  const Case cases[] = {
      {"lower-case hex", "2122232425 Lee Ann\r\n: A = 1\r\n21222324ab Doe Jane\r\n: B = 2\r\n",
       "!\"#$% Lee Ann: A = 1\r\n"},
      {"not a record", "Hello there, this is text\r\n2122232425 Lee Ann\r\n: A = 1\r\n",
       "!\"#$% Lee Ann: A = 1\r\n"},
      {"nine hex digits", "212223242 Lee Ann\r\n: A = 1\r\n", ""},
      // Fewer than 13 characters from the first hex digit to the end of the text.
      {"short last record", "2122232425 Lee Ann: A = 1\r\n2122232425 X",
       "!\"#$% Lee Ann: A = 1\r\n"},
      {"13 characters left", "2122232425 X\r\n", "!\"#$% X\r\n"},
      {"zero byte", "0022232425 Lee\r\n", "!\"#$% Lee\r\n"},
      {"code byte 0x3A", "3A3A3A3A3A Lee Ann\r\n: A = 1\r\n", "::::: Lee Ann: A = 1\r\n"},
      {"trailing blanks", "2122232425 Lee Ann   \r\n: A = 1   \r\n  \r\n",
       "!\"#$% Lee Ann: A = 1\r\n\r\n"},
  };
  for (const Case& c : cases) {
    DecodedScoreBlock decoded = DecodeScoreBlock(header + c.body + footer);
    EXPECT_TRUE(decoded.found) << c.name;
    EXPECT_EQ(decoded.file_bytes, c.file) << c.name;
  }
}

TEST(DecodeScoreBlock, OnlyTheFirstCompleteBlockCounts) {
  std::string first = ManyRecords(3);
  std::string second = ManyRecords(5);
  std::string text = EncodeScoreBlock(first, "Ann", "Lee", kDate) + "\r\n> " +
                     EncodeScoreBlock(second, "Bob", "Lee", kDate);
  EXPECT_EQ(DecodeScoreBlock(text).file_bytes, first);
  EXPECT_FALSE(DecodeScoreBlock("no block here").found);
  EXPECT_FALSE(DecodeScoreBlock("===-==-===\r\n2122232425 Lee Ann\r\n: A = 1\r\n").found);
  // The character after the first marker always goes, even when it is not a line end.
  DecodedScoreBlock glued = DecodeScoreBlock("===-==-===X2122232425 Lee\r\n===-==-===");
  EXPECT_TRUE(glued.found);
  EXPECT_EQ(glued.file_bytes, "!\"#$% Lee\r\n");
}

TEST(UndoMailQuoting, MatchesTheStraightforwardReplacementsOnRandomText) {
  std::mt19937 generator(12345);
  const char alphabet[] = {'\r', '\n', ' ', '>', ':', 'A', '-'};
  for (int round = 0; round < 20000; ++round) {
    std::string text(generator() % 40, ' ');
    for (char& c : text) c = alphabet[generator() % sizeof alphabet];
    ASSERT_EQ(UndoMailQuoting(text), test::ReferenceUndoMailQuoting(text)) << text;
  }
}

TEST(UndoMailQuoting, MatchesTheStraightforwardReplacementsOnMailedBlocks) {
  std::string block = EncodeScoreBlock(ManyRecords(60), "Ann", "Lee", kDate);
  const std::vector<std::function<std::string(std::string)>> changes = {
      [](std::string line) { return "> " + line; },
      [](std::string line) { return "> > " + line; },
      [](std::string line) { return ">>" + line; },
      [](std::string line) { return "  " + line + "  "; },
      [](std::string line) {
        return line.size() > 30 ? line.substr(0, 30) + " \r\n" + line.substr(30) : line;
      },
      [](std::string line) { return "> " + line + " \r\n"; },
  };
  for (const auto& change : changes) {
    std::string text = NormalizeLineEnds(EachLine(block, change));
    EXPECT_EQ(UndoMailQuoting(text), test::ReferenceUndoMailQuoting(text));
  }
}

}  // namespace
}  // namespace mx
