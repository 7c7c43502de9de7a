#include "content/set_source.h"

#include <gtest/gtest.h>

#include "content/set_format.h"

namespace mx {
namespace {

using namespace std::string_literals;

TEST(SetSource, PacksItemsWithDefaultNamesAndHeader) {
  PackResult packed = PackSetSource(
      "%%# comment\n%%reading\nTitle \xE2\x80\x9Cquoted\xE2\x80\x9D\nline two\n%%section\n"
      "%%problem\nQ\n. a\n%%config\nNO REPEAT\n");
  ASSERT_TRUE(packed.ok) << packed.error;
  EXPECT_EQ(packed.bytes,
            "MC 1.4\x01"
            "2\0"s
            "Title \x93quoted\x94\r\nline two\0"
            "01.MCR\0"s
            "\x01Q\r\n. a\0"
            "02.MCP\0"s
            "NO REPEAT\0CONFIG.MCR\0"s);
  EXPECT_EQ(packed.item_lines, (std::vector<int>{2, 6, 9}));
}

TEST(SetSource, UnpackThenPackIsExact) {
  std::string odd =
      "MC 1.4\x01"
      "118\0"s
      "~Intro only\r\n\ttabbed\r\n\0"
      "0A.MCR\0"s  // intro mark, trailing CR LF
      "\0"
      "weird name \x81\0"s  // empty text, undefined CP1252 byte
      "\0\0"s  // empty text and empty name
      "\x01%% not a directive\r\nlone\rCR and lone\nLF  \r\nback\\{slash\0"
      "X.MCP\0"s
      "\x01\x01two marks \0"
      "CONFIG.MCR\0"s
      "trailing junk\0without name"s;
  std::optional<std::string> source = UnpackSet(odd);
  ASSERT_TRUE(source.has_value());
  PackResult again = PackSetSource(*source);
  ASSERT_TRUE(again.ok) << again.error << "\n" << *source;
  EXPECT_EQ(again.bytes, odd);
  EXPECT_FALSE(UnpackSet("no header terminator").has_value());
}

TEST(SetSource, ErrorsNameTheLine) {
  struct Case {
    const char* source;
    const char* error;
  } cases[] = {
      {"%%reading\nok\nbad \xE2\x82\xAC\xE2\x98\x83\n", "line 3: character at column 8"},
      {"%%reading\nbad \\{4G}\n", "line 2: bad escape"},
      {"%%problem\nx\n%%bogus\n", "line 3: unknown directive %%bogus"},
      {"text first\n%%reading\n", "line 1: text before the first item"},
      {"%%reading x.MCP\n", "line 1: the name \"x.MCP\" makes this item a problem"},
      {"%%reading\n%%section\n", "line 2: %%section is not followed by an item"},
  };
  for (const Case& c : cases) {
    PackResult packed = PackSetSource(c.source);
    EXPECT_FALSE(packed.ok) << c.source;
    EXPECT_EQ(packed.error.rfind(c.error, 0), 0u) << packed.error;
  }
}

TEST(SetSource, RefusesOversizeSets) {
  std::string source = "%%reading\n" + std::string(kMaxSetBytes, 'x') + "\n";
  PackResult packed = PackSetSource(source);
  EXPECT_FALSE(packed.ok);
  EXPECT_NE(packed.error.find("at most 65002"), std::string::npos) << packed.error;
}

}  // namespace
}  // namespace mx
