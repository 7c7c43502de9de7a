#include "scores/score_record.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/random.h"

namespace mx {
namespace {

// An independent reading of the code: 1-based positions, one table row per code byte.
std::string ReferenceCode(const std::string& line) {
  const int divisor[5] = {0, 14, 23, 12, 29};
  const int modulus[5] = {0, 197, 181, 217, 203};
  std::vector<int> s(line.size() + 1);
  for (std::size_t i = 0; i < line.size(); ++i) s[i + 1] = static_cast<unsigned char>(line[i]);
  int n = static_cast<int>(line.size());
  std::string code;
  for (int k = 1; k <= 4; ++k) {
    int v = s[5];
    for (int i = 6; i <= n; ++i) v = (s[i - 1] / divisor[k] + s[i] + v) % modulus[k];
    code.push_back(static_cast<char>(v + 33));
  }
  return code;
}

std::string WithCode(std::string line) {
  std::array<unsigned char, 4> code = AuthenticityCode(line);
  for (int k = 0; k < 4; ++k) line[k] = static_cast<char>(code[k]);
  return line;
}

TEST(AuthenticityCode, MatchesHandComputedValues) {
  struct Case {
    std::string line;
    std::array<unsigned char, 4> code;
  };
  const Case cases[] = {
      // Salt 33, then " A": one step per byte after the salt.
      {"....! A", {167, 165, 167, 165}},
      // Salt 252 and a byte 255: every modulus wraps once.
      {"????\xFC\xFF", {164, 188, 127, 142}},
  };
  for (const Case& c : cases) EXPECT_EQ(AuthenticityCode(c.line), c.code) << c.line;
}

TEST(AuthenticityCode, MatchesAnIndependentImplementationOnRecords) {
  const std::string records[] = {
      "xxxx! Lee Ann: ES00 Introduction = 100",
      "xxxx\xFC Doe Jane: Unit 2 = 84",
      "xxxx\x80 M\xFCller J\xF6rg: \x93Quoted\x94 title: part = two = 7",
      "xxxxZ Smithsonian Bartholomew: A rather long exercise title for testing = 55",
  };
  for (const std::string& record : records) {
    std::array<unsigned char, 4> code = AuthenticityCode(record);
    EXPECT_EQ(std::string(code.begin(), code.end()), ReferenceCode(record)) << record;
    // Positions 1 to 4 never take part.
    std::string other = record;
    other.replace(0, 4, "\xFF\x01\x80 ");
    EXPECT_EQ(AuthenticityCode(other), code);
  }
}

TEST(MakeScoreLine, LaysOutTheRecordAndSignsIt) {
  Random random = Random::Fixed(42);
  std::string line = MakeScoreLine("Lee", "Ann", "  Unit 2: Kant  ", 84, random);
  ASSERT_GT(line.size(), 6u);
  EXPECT_EQ(line.substr(5), " Lee Ann: Unit 2: Kant = 84");
  unsigned salt = static_cast<unsigned char>(line[4]);
  EXPECT_GE(salt, 33u);
  EXPECT_LE(salt, 252u);
  EXPECT_EQ(line.substr(0, 4), ReferenceCode(line));
  EXPECT_TRUE(ScoreLineIsGenuine(line));
}

TEST(MakeScoreLine, SaltsSpreadOverTheWholeRange) {
  Random random = Random::Fixed(7);
  unsigned low = 255, high = 0;
  for (int i = 0; i < 5000; ++i) {
    std::string line = MakeScoreLine("Lee", "Ann", "T", 50, random);
    unsigned salt = static_cast<unsigned char>(line[4]);
    low = std::min(low, salt);
    high = std::max(high, salt);
    ASSERT_TRUE(ScoreLineIsGenuine(line));
  }
  EXPECT_EQ(low, 33u);
  EXPECT_EQ(high, 252u);
}

TEST(ScoreLineIsGenuine, CodeAndSaltBytesAbove127) {
  std::string line = WithCode("....\xFC Lee Ann: \xC9tude = 100");
  bool high_code = false;
  for (int k = 0; k < 4; ++k) high_code |= static_cast<unsigned char>(line[k]) > 127;
  EXPECT_TRUE(high_code);
  EXPECT_TRUE(ScoreLineIsGenuine(line));
}

TEST(ScoreLineIsGenuine, EverySingleByteChangeIsDetected) {
  Random random = Random::Fixed(3);
  std::string line = MakeScoreLine("Lee", "Ann", "ES00 Introduction", 72, random);
  ASSERT_TRUE(ScoreLineIsGenuine(line));
  for (std::size_t i = 0; i < line.size(); ++i) {
    for (int value = 0; value < 256; ++value) {
      if (static_cast<unsigned char>(line[i]) == value) continue;
      std::string changed = line;
      changed[i] = static_cast<char>(value);
      ASSERT_FALSE(ScoreLineIsGenuine(changed)) << "position " << i + 1 << " value " << value;
    }
  }
  std::string ninety_two = line;
  ninety_two[ninety_two.size() - 2] = '9';
  EXPECT_FALSE(ScoreLineIsGenuine(ninety_two));
}

TEST(ScoreLineIsGenuine, ShortLinesAreNever) {
  EXPECT_FALSE(ScoreLineIsGenuine(""));
  EXPECT_FALSE(ScoreLineIsGenuine("\xA7\xA5\xA7"));
  EXPECT_TRUE(ScoreLineIsGenuine(WithCode("....! ")));
}

TEST(ParseScoreLine, SplitsNameTitleAndScore) {
  struct Case {
    std::string line;
    std::string student;
    std::string title;
    int score;
  };
  const Case cases[] = {
      {"CCCCS Lee Ann: ES00 Introduction = 100", "Lee Ann", "ES00 Introduction", 100},
      // The first ":" ends the name; the title keeps its own ":" and "=".
      {"CCCCS Lee Ann: Unit 2: Kant = Duty = 84", "Lee Ann", "Unit 2: Kant = Duty", 84},
      // Not a number.
      {"CCCCS Lee Ann: Unit 2 = 8x", "Lee Ann", "Unit 2", -1},
      {"CCCCS Lee Ann: Unit 2 = -5", "Lee Ann", "Unit 2", -1},
      {"CCCCS Lee Ann: Unit 2 = ", "Lee Ann", "Unit 2", -1},
      // No ":": no name.
      {"CCCCS Lee Ann Unit 2 = 50", "", "Lee Ann Unit 2", 50},
      // ":" as the last character of the name part.
      {"CCCCS Lee Ann: = 50", "Lee Ann", "", 50},
      {"CCCCS Lee Ann:= 50", "Lee Ann", "", 50},
      // Trailing "=" of the title go with the " = ".
      {"CCCCS Lee Ann: Sums == 50", "Lee Ann", "Sums", 50},
      // No blank after position 6 at all.
      {"CCCCS", "", "", -1},
      {"CCCCS 77", "", "", 77},
      {"", "", "", -1},
  };
  for (const Case& c : cases) {
    ScoreLine parsed = ParseScoreLine(c.line);
    EXPECT_EQ(parsed.student, c.student) << c.line;
    EXPECT_EQ(parsed.title, c.title) << c.line;
    EXPECT_EQ(parsed.score, c.score) << c.line;
  }
}

}  // namespace
}  // namespace mx
