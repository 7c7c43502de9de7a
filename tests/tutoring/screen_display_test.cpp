#include "tutoring/screen_display.h"

#include <gtest/gtest.h>

#include "tutoring/screen_text.h"

namespace mx {
namespace {

TEST(ScreenDisplay, LineBreaksBecomeOneCharacter) {
  EXPECT_EQ(DisplayText("a\r\nb\rc\nd\r\n"), "a\nb\nc\nd\n");
  std::string text = "ab\r\n\r\ncd";
  // a b CR LF CR LF c d  ->  a b LF LF c d
  int expected[] = {0, 1, 2, 2, 3, 3, 4, 5, 6};
  for (int offset = 0; offset <= 8; ++offset) {
    EXPECT_EQ(DisplayPosition(text, offset), expected[offset]) << offset;
  }
  for (int position = 0; position <= 6; ++position) {
    int offset = ScreenOffset(text, position);
    EXPECT_EQ(DisplayPosition(text, offset), position) << position;
  }
  EXPECT_EQ(ScreenOffset(text, 4), 6);
  EXPECT_EQ(ScreenOffset(text, 99), 8);
}

TEST(ScreenDisplay, ActionOffsetsMapToTheirMarkers) {
  ScreenParts parts;
  parts.question = "Question?\r\nSecond line";
  parts.answers = {{' ', "First"}, {' ', "Second"}, {' ', "Third"}};
  parts.prompt = "What is your answer, Ann?";
  Screen screen = ComposeScreen(parts);
  std::string display = DisplayText(screen.text);
  for (int k = 1; k <= 3; ++k) {
    int position = DisplayPosition(screen.text, screen.action_offsets[k]);
    EXPECT_EQ(display.substr(position, 5), " {" + std::to_string(k) + "} ");
    EXPECT_EQ(ScreenOffset(screen.text, position), screen.action_offsets[k]);
  }
}

}  // namespace
}  // namespace mx
