#include "content/catalogue.h"

#include <gtest/gtest.h>

namespace mx {
namespace {

StringTable Program() {
  return {{100, "Book One"},     {101, "ES00|Intro|"},     {102, "ES01|Arguments|"},
          {103, "no bar here"},  {104, "ES02|Arguments|"}, {200, "Book Two"},
          {201, "ET00|Theory|"}, {300, "Book Three"},      {400, "Book Four"},
          {401, "FE1|Film|"}};
}

TEST(Catalogue, BooksOfTheProgramThenTheBonusLibrary) {
  Catalogue without(Program(), std::nullopt);
  EXPECT_EQ(without.book_titles(),
            (std::vector<std::string>{"Book One", "Book Two", "Book Three", "Book Four"}));

  StringTable bonus = {{10100, "Bonus Book"}, {10101, "H01|Lying|"}};
  Catalogue with(Program(), bonus);
  ASSERT_EQ(with.book_titles().size(), 5u);
  EXPECT_EQ(with.book_titles()[4], "Bonus Book");
  EXPECT_EQ(with.ExerciseTitles(Catalogue::BookValue(4)), (std::vector<std::string>{"Lying"}));
  EXPECT_EQ(with.ChooseExercise(500, "Lying"), "H01");
}

TEST(Catalogue, ExerciseListSkipsStringsWithoutABar) {
  Catalogue catalogue(Program(), std::nullopt);
  EXPECT_EQ(catalogue.ExerciseTitles(100),
            (std::vector<std::string>{"Intro", "Arguments", "Arguments"}));
  EXPECT_TRUE(catalogue.ExerciseTitles(300).empty());
  EXPECT_TRUE(catalogue.ExerciseTitles(900).empty());
}

TEST(Catalogue, ChoosingTakesTheLastMatchingStringOfTheBook) {
  Catalogue catalogue(Program(), std::nullopt);
  EXPECT_EQ(catalogue.ChooseExercise(100, "Arguments"), "ES02");
  EXPECT_EQ(catalogue.ChooseExercise(100, "Intro"), "ES00");
  EXPECT_EQ(catalogue.ChooseExercise(200, "Intro"), std::nullopt);  // another book's title
  EXPECT_EQ(catalogue.ChooseExercise(100, "Argu"), std::nullopt);   // whole titles only
}

TEST(Catalogue, AGapInTheBonusBooksKeepsTitlesAndExercisesTogether) {
  StringTable bonus = {{10200, "Second Bonus"}, {10201, "H20|Twenty|"}};
  Catalogue catalogue(Program(), bonus);
  ASSERT_EQ(catalogue.book_titles().back(), "Second Bonus");
  EXPECT_EQ(catalogue.ExerciseTitles(500), (std::vector<std::string>{"Twenty"}));
}

TEST(Catalogue, PreselectionAndSpokenTexts) {
  std::vector<std::string> titles = {"Intro", "Arguments"};
  EXPECT_EQ(PreselectedExercise(titles, "Arguments"), 1);
  EXPECT_EQ(PreselectedExercise(titles, "Other"), std::nullopt);
  EXPECT_EQ(SpokenBookText(kPickerSpokenPrefix, "Book One"),
            "Welcome to the dialog box for selecting an exercise. Book One, is the currently "
            "selected book. To pick an exercise from this book, hit the TAB key. To choose "
            "another book, use the up arrow, or down arrow. Hit the ESCAPE key to exit from "
            "this dialog box.");
  EXPECT_EQ(SpokenExerciseText("Intro"),
            "Intro, is the currently selected exercise. To do this exercise, hit the ENTER key. "
            "To select another exercise, use the up arrow, or down arrow. Hit the ESCAPE key to "
            "exit from this dialog box.");
}

}  // namespace
}  // namespace mx
