#include "content/problem_grammar.h"

#include <gtest/gtest.h>

namespace mx {
namespace {

TEST(MultipleChoice, AnswersFeedbackAndMarkers) {
  MultipleChoice p = ParseMultipleChoice(
      "Which?\r\n\r\n. first\r\n\r\n  fb one\r\nmore\r\n,second\r\n.. fixed wrong\r\nfb three\r\n"
      ",, fixed right\r\nfb four");
  EXPECT_EQ(p.question, "Which?");  // line breaks before the first answer are dropped
  ASSERT_EQ(p.answers.size(), 4u);
  EXPECT_EQ(p.answers[0].text, "first");
  EXPECT_EQ(p.answers[0].feedback, "fb one\r\nmore");
  EXPECT_FALSE(p.answers[0].fixed);
  EXPECT_TRUE(p.answers[1].right);
  EXPECT_EQ(p.answers[1].feedback, "");  // directly followed by an answer line
  EXPECT_TRUE(p.answers[2].fixed);
  EXPECT_FALSE(p.answers[2].right);
  EXPECT_TRUE(p.answers[3].fixed);
  EXPECT_EQ(p.right, 4);  // the last right answer wins
  EXPECT_FALSE(p.starts_with_dot);
}

TEST(MultipleChoice, RepeatedFeedback) {
  MultipleChoice p = ParseMultipleChoice(
      "Q\r\n. a\r\n=\r\n. b\r\nshared\r\n, c\r\n=\r\n. d\r\n= not a repeat\r\n. e\r\n =");
  ASSERT_EQ(p.answers.size(), 5u);
  EXPECT_EQ(p.answers[0].feedback, "=");  // nothing to repeat under the first answer
  EXPECT_EQ(p.answers[2].feedback, "shared");
  EXPECT_EQ(p.answers[3].feedback, "= not a repeat");
  EXPECT_EQ(p.answers[4].feedback, "= not a repeat");  // "=" within the last seven characters
}

TEST(MultipleChoice, OnlyNineAnswersAndNoQuestionForDotStart) {
  std::string text = ".1\r\n";
  for (int i = 2; i <= 10; ++i) text += ". " + std::to_string(i) + "\r\n";
  MultipleChoice p = ParseMultipleChoice(text);
  EXPECT_TRUE(p.starts_with_dot);
  EXPECT_EQ(p.question, "");
  ASSERT_EQ(p.answers.size(), 9u);
  EXPECT_EQ(p.answers[8].feedback, ". 10");  // the tenth marker line is feedback text
  EXPECT_EQ(p.right, 0);
}

TEST(MultipleChoice, MarkerInsideALineIsText) {
  MultipleChoice p = ParseMultipleChoice("Q. with, markers\r\n. a\r\ntext. more, text");
  EXPECT_EQ(p.question, "Q. with, markers");
  ASSERT_EQ(p.answers.size(), 1u);
  EXPECT_EQ(p.answers[0].feedback, "text. more, text");
}

TEST(Matching, ModesAndPairs) {
  EXPECT_EQ(MatchingMode("=\r\na = bb"), 1);
  EXPECT_EQ(MatchingMode("==\r\na = bb"), 2);
  EXPECT_EQ(MatchingMode("===\r\na = bb"), 3);
  EXPECT_EQ(MatchingMode("====\r\n"), 0);
  EXPECT_EQ(MatchingMode("= x\r\n"), 0);
  EXPECT_FALSE(ParseMatching("Question\r\n. a").has_value());

  std::optional<Matching> m = ParseMatching(
      "=\r\n  term one =  its definition  \r\nshort =x\r\nspace= x\r\n=starts with equals\r\n"
      "no equals sign\r\nleft = right = more");
  ASSERT_TRUE(m.has_value());
  ASSERT_EQ(m->pairs.size(), 3u);
  EXPECT_EQ(m->pairs[0].left, "term one");
  EXPECT_EQ(m->pairs[0].right, "its definition");
  EXPECT_EQ(m->pairs[1].left, "space");  // " x" is two characters
  EXPECT_EQ(m->pairs[1].right, "x");
  EXPECT_EQ(m->pairs[2].right, "right = more");  // split at the first "="
}

TEST(Matching, AtMost199Pairs) {
  std::string text = "=\r\n";
  for (int i = 0; i < 250; ++i)
    text += "t" + std::to_string(i) + " = d" + std::to_string(i) + "\r\n";
  EXPECT_EQ(ParseMatching(text)->pairs.size(), 199u);
}

}  // namespace
}  // namespace mx
