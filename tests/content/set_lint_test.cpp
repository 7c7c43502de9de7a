#include "content/set_lint.h"

#include <gtest/gtest.h>

#include "fixture_sets.h"

namespace mx {
namespace {

using testing::Pack;

std::vector<std::string> Messages(const std::string& source, LintOptions options) {
  std::vector<std::string> out;
  for (const LintFinding& f : LintSet(Pack(source), options)) {
    out.push_back(std::to_string(f.item) + ":" + std::to_string(f.line) + " " + f.message);
  }
  return out;
}

bool Has(const std::vector<std::string>& messages, const std::string& part) {
  for (const std::string& m : messages) {
    if (m.find(part) != std::string::npos) return true;
  }
  return false;
}

TEST(SetLint, RolesFromNames) {
  EXPECT_EQ(RoleFromName("ES01"), SetRole::kChapter);
  EXPECT_EQ(RoleFromName("ET11A"), SetRole::kChapter);
  EXPECT_EQ(RoleFromName("ETV4B"), SetRole::kVocabulary);
  EXPECT_EQ(RoleFromName("ESZ4"), SetRole::kReview);
  EXPECT_EQ(RoleFromName("ETR4A"), SetRole::kReview);
  EXPECT_EQ(RoleFromName("FE8"), SetRole::kReview);
  EXPECT_EQ(RoleFromName("FE7"), SetRole::kChapter);
  EXPECT_EQ(RoleFromName("H01"), SetRole::kChapter);
}

TEST(SetLint, ProblemRules) {
  LintOptions options;
  options.role = SetRole::kAny;
  auto messages = Messages(
      "%%reading\nT\n%%problem\nQ?\n. a\nfa\n. b\nfb\n. c\nfc\n"  // item 2: no right answer
      "%%problem\nQ?\n, a\nfa\n, b\nfb\n. c\n"                    // item 3: two right, no fb
      "%%problem\nQ?\n. a\nfa\n, b\nfb\n... and so on\n"          // item 4: ellipsis answer
      "%%problem\nQ?\n. a\nfa\n, b\nfb\n",                        // item 5: two answers
      options);
  EXPECT_TRUE(Has(messages, "2:2 the problem has 0 right answers"));
  EXPECT_TRUE(Has(messages, "3:2 the problem has 2 right answers"));
  EXPECT_TRUE(Has(messages, "3:6 this answer has no feedback"));
  EXPECT_TRUE(Has(messages, "4:6 this line begins with more than two markers"));
  EXPECT_TRUE(Has(messages, "5:2 the problem has 2 answers; write three to six"));
}

TEST(SetLint, StructureTitlesAndReviews) {
  LintOptions options;
  options.name = "ES01";
  options.catalogue_title = "Intro 01: Arguments";
  auto chapter =
      Messages("%%reading\nWrong Title\n%%problem\nQ\n. a\nx\n, b\ny\n. c\nz\n", options);
  EXPECT_TRUE(Has(chapter, "differs from the catalogue's \"Intro 01: Arguments\""));
  EXPECT_TRUE(Has(chapter, "a chapter set needs at least two sections"));
  EXPECT_TRUE(Has(chapter, "1 multiple-choice problems; a chapter set needs at least 16"));

  LintOptions review;
  review.name = "ESR1";
  review.set_exists = [](const std::string& name) { return name == "ES01"; };
  auto messages = Messages("%%reading\nReview\n%%config\nSETS=es-01 ES99\nFRACTION=4\n", review);
  EXPECT_TRUE(Has(messages, "2:1 the listed set ES99 does not exist"));
  EXPECT_FALSE(Has(messages, "ES-01"));
  EXPECT_TRUE(Has(messages, "needs SETS=, FRACTION= and NO REPEAT"));

  LintOptions vocabulary;
  vocabulary.name = "ETV1";
  auto pairs = Messages("%%reading\nWords\n%%problem\n===\na = aa\nb = aa\nbad line\n", vocabulary);
  EXPECT_TRUE(Has(pairs, "2:3 this pair repeats a term or definition"));
  EXPECT_TRUE(Has(pairs, "2:4 not a matching pair"));
  EXPECT_TRUE(Has(pairs, "2 pairs; at least 15 are needed"));
}

}  // namespace
}  // namespace mx
