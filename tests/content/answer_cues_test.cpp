#include "content/answer_cues.h"

#include <gtest/gtest.h>

#include "fixture_sets.h"

namespace mx {
namespace {

using testing::Pack;

AnswerCues CuesOf(const std::string& problems) {
  return MeasureAnswerCues(Pack("%%reading\nT\n" + problems));
}

TEST(AnswerCues, LengthOfTheRightAnswerAgainstTheOthers) {
  struct Case {
    const char* problem;
    int measured, longest, shortest;
  };
  const Case cases[] = {
      {"Q\n. aa\nf\n, bbbb\nf\n. cc\nf\n", 1, 1, 0},
      {"Q\n. aaaa\nf\n, bbbb\nf\n. c\nf\n", 1, 0, 0},  // a tie is not the longest
      {"Q\n. aaaa\nf\n, b\nf\n. cc\nf\n", 1, 0, 1},
      {"Q\n. aaa\nf\n,.   bb\\{20}\\{20}\nf\n", 1, 0, 1},  // markers and blanks do not count
      {"Q\n, aaaa\nf\n. bb\nf\n, c\nf\n", 1, 0, 1},        // the last right answer counts
      {"Q\n. a\nf\n. bb\nf\n", 0, 0, 0},                   // no right answer
      {"Q\n, a\nf\n", 0, 0, 0},                            // a single answer
      {"=\na = aa\nb = bb\n", 0, 0, 0},                    // matching
  };
  for (const Case& c : cases) {
    AnswerCues cues = CuesOf(std::string("%%problem\n") + c.problem);
    EXPECT_EQ(cues.problems, c.measured) << c.problem;
    EXPECT_EQ(cues.longest, c.longest) << c.problem;
    EXPECT_EQ(cues.shortest, c.shortest) << c.problem;
  }
}

TEST(AnswerCues, AbsoluteWordsAreWholeWords) {
  for (const char* text : {"It is ALWAYS wrong", "only if", "Can\x92t be known", "can't", "no one",
                           "Every act", "all of them"}) {
    EXPECT_TRUE(HasAbsoluteWord(text)) << text;
  }
  for (const char* text : {"nonetheless", "installed", "everyday", "no, one by one", "Alls"}) {
    EXPECT_FALSE(HasAbsoluteWord(text)) << text;
  }
}

TEST(AnswerCues, LintWarnsAboutCuesButNeverFails) {
  LintOptions options;
  options.role = SetRole::kAny;
  // Five problems: the right answer is the longest in items 2 and 3, every fixed "None" answer is
  // wrong, and only wrong answers say "always" or "never".
  std::string cued =
      "%%reading\nT\n"
      "%%problem\nQ\n. always a\nf\n, bbbbbbbbbbbbbbbbbbbb\nf\n.. None of the above\nf\n"
      "%%problem\nQ\n. never a\nf\n, bbbbbbbbbbbbbbbbbbbb\nf\n.. None of these.\nf\n"
      "%%problem\nQ\n. aa\nf\n, bb\nf\n. cc\nf\n"
      "%%problem\nQ\n. aaa\nf\n, bbb\nf\n. ccc\nf\n"
      "%%problem\nQ\n. aaa\nf\n, bbb\nf\n. ccc\nf\n";
  std::vector<LintFinding> findings = LintSet(Pack(cued), options);
  std::string all;
  for (const LintFinding& f : findings) {
    EXPECT_TRUE(f.warning) << f.message;
    all += f.message + "\n";
  }
  EXPECT_NE(all.find("the right answer is the longest in 2 of 5 multiple-choice problems (40.0%; "
                     "items 2, 3)"),
            std::string::npos)
      << all;
  EXPECT_EQ(all.find("is the shortest"), std::string::npos) << all;
  EXPECT_NE(all.find("the 2 fixed answers beginning \"None\" are all wrong"), std::string::npos);
  EXPECT_NE(all.find("appear in 2 wrong answers and in no right answer"), std::string::npos);

  // The same set with one "None" answer right, "always" in a right answer and shorter right
  // answers gives no advice.
  std::string balanced =
      "%%reading\nT\n"
      "%%problem\nQ\n. always a\nf\n, b always\nf\n.. None of the above\nf\n"
      "%%problem\nQ\n. never a\nf\n. bbbbbbbbbbbbbbbb\nf\n,, None of these.\nf\n"
      "%%problem\nQ\n. aa\nf\n, bb\nf\n. cc\nf\n"
      "%%problem\nQ\n. aaa\nf\n, bbb\nf\n. ccc\nf\n"
      "%%problem\nQ\n. aaa\nf\n, bbb\nf\n. ccc\nf\n";
  EXPECT_TRUE(LintSet(Pack(balanced), options).empty());
}

}  // namespace
}  // namespace mx
