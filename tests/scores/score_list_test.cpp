#include "scores/score_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/random.h"
#include "scores/score_record.h"
#include "temp_folder.h"

namespace mx {
namespace {

using Entries = std::vector<std::string>;

class ScoreListTest : public ::testing::Test {
 protected:
  // A genuine record line with its line end.
  std::string Record(const std::string& last, const std::string& first, const std::string& title,
                     int score) {
    return MakeScoreLine(last, first, title, score, random_) + "\r\n";
  }
  Entries List(const std::string& file) { return ListScores(file).entries; }

  Random random_ = Random::Fixed(7);
};

TEST_F(ScoreListTest, TheHigherScoreStaysInEitherOrderAndAnEqualOneKeepsTheEarlierEntry) {
  std::string low = Record("Lee", "Ann", "Kant", 99);
  std::string high = Record("Lee", "Ann", "Kant", 100);
  EXPECT_EQ(List(low + high), Entries{"Lee Ann: Kant = 100"});
  EXPECT_EQ(List(high + low), Entries{"Lee Ann: Kant = 100"});
  // Equal scores: the later record, whatever its letter case, does not replace the earlier.
  EXPECT_EQ(List(Record("Lee", "Ann", "Kant", 80) + Record("LEE", "ANN", "KANT", 80)),
            Entries{"Lee Ann: Kant = 80"});
}

TEST_F(ScoreListTest, NamesDifferingInCaseAreOnePersonAndTheBetterRecordBringsItsCase) {
  std::string file = Record("lee", "ann", "kant", 70) + Record("Lee", "Ann", "Kant", 90) +
                     Record("LEE", "ANN", "KANT", 85);
  EXPECT_EQ(List(file), Entries{"Lee Ann: Kant = 90"});
}

TEST_F(ScoreListTest, EntriesAreInAlphabeticalOrderIgnoringCase) {
  std::string file = Record("Zed", "Amy", "Mill", 50) + Record("lee", "Bob", "Kant", 60) +
                     Record("Lee", "Ann", "Mill", 70) + Record("Lee", "Ann", "Hume", 80) +
                     Record("adams", "Cy", "Kant", 9);
  EXPECT_EQ(List(file), (Entries{"adams Cy: Kant = 9", "Lee Ann: Hume = 80", "Lee Ann: Mill = 70",
                                 "lee Bob: Kant = 60", "Zed Amy: Mill = 50"}));
}

TEST_F(ScoreListTest, ShortLinesAndMissingFilesListNoScores) {
  // 12 bytes or fewer are passed over; 13 bytes make an entry of their seventh byte on.
  EXPECT_EQ(List("abcde Lee A=\r\n\r\nx\r\nabcde L:t = 5\r\n"), Entries{"L:t = 5"});
  ScoreListing missing = ListScores(std::nullopt);
  EXPECT_EQ(missing.entries, Entries{std::string(kNoScoresListed)});
  EXPECT_EQ(missing.print_text, "No scores are listed.");
  EXPECT_EQ(missing.spoken,
            "I will now read your highest score on each exercise. Hit Alt plus zero to repeat "
            "this message, or ENTER to end the reading of scores. No scores are listed.");
  EXPECT_EQ(List("abcde Lee A=\r\n"), Entries{std::string(kNoScoresListed)});
  testing::TempFolder temp;
  EXPECT_EQ(ReadScoreListing(temp.path() / "Score.mx").entries,
            Entries{std::string(kNoScoresListed)});
}

TEST_F(ScoreListTest, ThePrintTextAndTheSpokenMessage) {
  ScoreListing listing =
      ListScores(Record("Lee", "Ann", "Hume", 80) + Record("Lee", "Ann", "Mill", 7));
  EXPECT_EQ(listing.print_text, "Lee Ann: Hume = 80\r\nLee Ann: Mill = 7");
  EXPECT_EQ(listing.spoken,
            std::string(kScoresSpokenIntro) + "Lee Ann: Hume = 80, Lee Ann: Mill = 7");
}

TEST_F(ScoreListTest, ALineWithoutABlankPushesOutNoOtherEntry) {
  std::string file = Record("Lee", "Ann", "Hume", 80) + "abcdeXwithoutanyblank\r\n";
  EXPECT_EQ(List(file), (Entries{"Lee Ann: Hume = 80", "withoutanyblank"}));
}

TEST(ScoreOrder, DigitStrings) {
  struct Case {
    const char* score;
    const char* than;
    bool greater;
  };
  for (const Case& c : {Case{"100", "99", true}, Case{"99", "100", false}, Case{"80", "80", false},
                        Case{"81", "80", true}, Case{"9", "10", false}}) {
    EXPECT_EQ(ScoreGreater(c.score, c.than), c.greater) << c.score << " > " << c.than;
  }
  EXPECT_EQ(EntryScore("Lee Ann: Kant = 77 \r"), "77");
  EXPECT_EQ(EntryScoreKey("Lee Ann: Kant = 77 \r"), "Lee Ann: Kant = ");
}

}  // namespace
}  // namespace mx
