#include "content/set_format.h"

#include <gtest/gtest.h>

#include <string>

namespace mx {
namespace {

using namespace std::string_literals;

TEST(SetFormat, WalksItemsByTheirTerminators) {
  std::string data =
      "MC 1.4\x01"
      "18\0"s
      "Title line\r\nmore\0"
      "0A.MCR\0"s
      "\x01Question\r\n. a\0"
      "01.MCP\0"s
      "SETS=X\0"
      "CONFIG.MCR\0"s
      "dangling text without a name"s;
  WalkedSet set = WalkSet(data);
  EXPECT_EQ(set.header,
            "MC 1.4\x01"
            "18");
  ASSERT_EQ(set.items.size(), 3u);
  EXPECT_EQ(set.items[0].kind, ItemKind::kReading);
  EXPECT_EQ(set.items[1].text, "\x01Question\r\n. a");
  EXPECT_EQ(set.items[1].kind, ItemKind::kProblem);
  EXPECT_EQ(set.items[2].kind, ItemKind::kConfig);
  EXPECT_EQ(set.shown_items, 2);
  EXPECT_EQ(set.trailer, "dangling text without a name");
  EXPECT_EQ(TitleLine(data), "Title line");
  EXPECT_EQ(ItemBody(set.items[1].text), "Question\r\n. a");
}

TEST(SetFormat, DataWithoutTerminatorsHasNoItems) {
  EXPECT_TRUE(WalkSet("MC 1.4").items.empty());
  EXPECT_TRUE(WalkSet(""s).items.empty());
  EXPECT_TRUE(WalkSet("MC\0text only\0"s).items.empty());  // a name without its terminator
}

TEST(SetFormat, ItemKindsComeFromTheName) {
  struct Case {
    const char* name;
    ItemKind kind;
  } cases[] = {
      {"0A.MCR", ItemKind::kReading},    {"11B.MCR", ItemKind::kReading},
      {"0A1.MCP", ItemKind::kProblem},   {"01.mcr", ItemKind::kProblem},
      {"RAC-1.MCP", ItemKind::kProblem}, {"XCONFIG.MCR", ItemKind::kConfig},
      {"", ItemKind::kProblem},
  };
  for (const Case& c : cases) EXPECT_EQ(ItemKindFromName(c.name), c.kind) << c.name;
}

TEST(SetFormat, VersionTest) {
  EXPECT_FALSE(
      VersionTestWarns("MC 1.4\x01"
                       "18"));
  EXPECT_FALSE(VersionTestWarns("MC 1.4"));
  EXPECT_TRUE(
      VersionTestWarns("3.0\x01"
                       "5"));
  EXPECT_TRUE(VersionTestWarns(" 3 . 0"));    // spaces are removed first
  EXPECT_FALSE(VersionTestWarns("2.0\x01"));  // not above "20190325" byte-wise
  EXPECT_FALSE(
      VersionTestWarns("\x01"
                       "3.0"));  // the tag ends at the 0x01
}

TEST(SetFormat, TitleLineStopsAtCrAndFiftyBytes) {
  std::string long_title(60, 'x');
  EXPECT_EQ(TitleLine("H\0"s + long_title + "\0N\0"s).size(), 50u);
  EXPECT_EQ(TitleLine("H\0  Spaced  \r\nrest\0N\0"s), "  Spaced  ");
}

}  // namespace
}  // namespace mx
