#include "scores/score_file_reader.h"

#include <gtest/gtest.h>

#include <string>

#include "common/random.h"
#include "scores/score_record.h"

namespace mx {
namespace {

using namespace std::string_literals;

class ScoreFileReaderTest : public ::testing::Test {
 protected:
  std::string Record(const std::string& title, int score) {
    return MakeScoreLine("Lee", "Ann", title, score, random_);
  }
  Random random_ = Random::Fixed(11);
};

TEST_F(ScoreFileReaderTest, ReadsGenuineLinesInOrder) {
  std::string a = Record("ES00 Introduction", 72);
  std::string b = Record("ES00 Introduction", 92);
  std::string c = Record("Unit 2: Kant", 100);
  ScoreFileReading reading = ReadScoreText(a + "\r\n" + b + "\r\n" + c + "\r\n");
  EXPECT_EQ(reading.lines_read, 3);
  ASSERT_EQ(reading.genuine.size(), 3u);
  EXPECT_TRUE(reading.faked.empty());
  EXPECT_EQ(reading.genuine[0].student, "Lee Ann");
  EXPECT_EQ(reading.genuine[0].score, 72);
  EXPECT_EQ(reading.genuine[1].score, 92);
  EXPECT_EQ(reading.genuine[2].title, "Unit 2: Kant");
}

TEST_F(ScoreFileReaderTest, LineEndsOfEveryKindAndSurroundingControls) {
  std::string a = Record("A", 10);
  std::string b = Record("B", 20);
  std::string c = Record("C", 30);
  std::string d = Record("D", 40);
  // LF, lone CR, CR LF, and no end at all; tabs and NULs around a line are trimmed.
  ScoreFileReading reading = ReadScoreText(a + "\n" + b + "\r" + "  \t" + c + " \0\t\r\n"s + d);
  EXPECT_EQ(reading.lines_read, 4);
  ASSERT_EQ(reading.genuine.size(), 4u);
  EXPECT_EQ(reading.genuine[2].title, "C");
  EXPECT_EQ(reading.genuine[3].score, 40);
}

TEST_F(ScoreFileReaderTest, SkipsMarkedBlankAndOutOfLengthLines) {
  std::string good = Record("T", 50);
  std::string marked = Record("QUIRKVbn", 50);
  std::string named = Record("SCORE.MX", 50);
  std::string lower_name = Record("score.mx", 50);  // the search is case-sensitive
  // Lengths around the limits of 12 and 89 bytes, all with correct codes.
  auto of_length = [&](std::size_t length) {
    std::string title(length - std::string("..... Lee Ann:  = 5").size(), 'x');
    std::string line = Record(title, 5);
    EXPECT_EQ(line.size(), length);
    return line;
  };
  std::string text = good + "\r\n" + marked + "\r\n" + named + "\r\n\r\n" + "   \r\n" + lower_name +
                     "\r\n" + of_length(89) + "\r\n" + of_length(90) + "\r\n";
  ScoreFileReading reading = ReadScoreText(text);
  EXPECT_EQ(reading.lines_read, 8);
  ASSERT_EQ(reading.genuine.size(), 3u);
  EXPECT_EQ(reading.genuine[1].title, "score.mx");
  EXPECT_EQ(reading.genuine[2].title.size(), 89u - 19u);
  EXPECT_TRUE(reading.faked.empty());

  // Length is measured before trimming: 11 bytes of text plus a blank is long enough.
  std::string twelve = "\xA7\xA5\xA7\xA5! A";  // 7 genuine bytes
  EXPECT_EQ(ReadScoreText(twelve + "     \r\n").genuine.size(), 1u);
  EXPECT_EQ(ReadScoreText(twelve + "    \r\n").genuine.size(), 0u);
  // Trimming can also make a too-long line count.
  EXPECT_EQ(ReadScoreText(good + std::string(89 - good.size(), ' ')).genuine.size(), 1u);
  EXPECT_EQ(ReadScoreText(good + std::string(90 - good.size(), ' ')).genuine.size(), 0u);
}

TEST_F(ScoreFileReaderTest, ListsEachFakedLineOnceInOrder) {
  std::string good = Record("ES01", 72);
  std::string changed = good;
  changed[changed.size() - 2] = '9';  // 72 -> 92
  std::string other = Record("ES02", 40);
  other[0] = static_cast<char>(other[0] ^ 1);
  ScoreFileReading reading = ReadScoreText(changed + "\r\n" + good + "\r\n" + other + "\r\n " +
                                           changed + "\r\n" + other + "\r\n");
  EXPECT_EQ(reading.lines_read, 5);
  ASSERT_EQ(reading.genuine.size(), 1u);
  EXPECT_EQ(reading.genuine[0].score, 72);
  ASSERT_EQ(reading.faked.size(), 2u);
  EXPECT_EQ(reading.faked[0], changed);
  EXPECT_EQ(reading.faked[1], other);
  EXPECT_EQ(FakedLinesMessage(reading.faked),
            "These scores are faked (or perhaps miswritten to the disk):\n\n" + changed + "\n" +
                other + "\n");
  EXPECT_EQ(FakedLinesMessage({}), "");
}

TEST_F(ScoreFileReaderTest, EmptyText) {
  ScoreFileReading reading = ReadScoreText("");
  EXPECT_EQ(reading.lines_read, 0);
  EXPECT_TRUE(reading.genuine.empty());
}

}  // namespace
}  // namespace mx
