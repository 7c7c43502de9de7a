#include "tutoring/screen_text.h"

#include <gtest/gtest.h>

#include "tutoring/answer_selection.h"

namespace mx {
namespace {

ScreenParts FourAnswers() {
  ScreenParts parts;
  parts.question = "Which one?";
  for (const char* text : {"alpha", "beta", "gamma", "delta"}) parts.answers.push_back({' ', text});
  parts.prompt = "What is your answer, Ann?";
  parts.answering_hint = kAnsweringHint;
  return parts;
}

TEST(ScreenText, ProblemLayoutAndActionOffsets) {
  Screen screen = ComposeScreen(FourAnswers());
  EXPECT_EQ(screen.text,
            "Which one?\r\n"
            "\r\n \t {1} \talpha\r\n \t {2} \tbeta\r\n \t {3} \tgamma\r\n \t {4} \tdelta"
            "\r\n\r\nWhat is your answer, Ann?" +
                std::string(kAnsweringHint));
  for (int k = 1; k <= 4; ++k) {
    EXPECT_EQ(screen.text.substr(screen.action_offsets[k], 5), " {" + std::to_string(k) + "} ");
    EXPECT_EQ(HighlightedAction(screen.text, screen.action_offsets[k], 5), k);
  }
  EXPECT_EQ(screen.action_offsets[0], kNoAction);
  EXPECT_EQ(screen.action_offsets[5], kNoAction);
}

TEST(ScreenText, AnsweredProblemAndDotStart) {
  ScreenParts parts = FourAnswers();
  parts.starts_with_dot = true;
  parts.answers[1].mark = 'x';
  parts.answered = true;
  parts.message = "Sorry Ann, 2 is wrong. Please try again.";
  parts.feedback = "Not beta.";
  parts.offer_next = true;
  parts.next_hint = kNextProblemHint;
  Screen screen = ComposeScreen(parts);
  EXPECT_EQ(screen.text.substr(0, 16), "\r\n \t {1} \talpha\r");  // no question, no blank line
  EXPECT_NE(screen.text.find("\r\nx\t {2} \tbeta"), std::string::npos);
  EXPECT_NE(
      screen.text.find("try again.\r\n\r\nNot beta.\r\n\r\n \t {0} \tGo to next problem. (Or"),
      std::string::npos);
  EXPECT_EQ(screen.text.substr(screen.action_offsets[0], 5), " {0} ");
}

TEST(ScreenText, ReadingScreen) {
  ScreenParts parts;
  parts.question = "A reading.";
  parts.reading_label = "Start problems";
  parts.reading_hint = kReadingHint;
  Screen screen = ComposeScreen(parts);
  EXPECT_EQ(screen.text,
            "A reading.\r\n\r\n \t {0} \tStart problems. (Point-&-click with your mouse "
            "or type \"0.\")");
  EXPECT_EQ(screen.action_offsets[0], 14 + 2);
}

TEST(ScreenText, ReadingActionLabels) {
  EXPECT_EQ(ReadingActionLabel(1, 2, 5, false), "Go to next reading");
  EXPECT_EQ(ReadingActionLabel(2, 2, 5, true), "Start problems");
  EXPECT_EQ(ReadingActionLabel(2, 2, 2, true), "To next section");
  EXPECT_EQ(ReadingActionLabel(2, 2, 2, false), "End exercise set");
}

TEST(ScreenText, ReadingsMenuCutsLabelsAndGreysOneReading) {
  std::string long_title(45, 'L');
  ReadingsMenu menu = BuildReadingsMenu({long_title + "\r\nbody", ""}, 2, false);
  EXPECT_TRUE(menu.enabled);
  EXPECT_EQ(menu.entries[0].label, std::string(40, 'L'));
  EXPECT_EQ(menu.entries[1].label, "Reading #2");
  EXPECT_TRUE(menu.entries[1].checked);
  EXPECT_FALSE(BuildReadingsMenu({"only"}, 1, false).enabled);
  EXPECT_TRUE(BuildReadingsMenu({"a", "b"}, 3, true).entries.empty());
}

}  // namespace
}  // namespace mx
