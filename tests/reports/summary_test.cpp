#include "reports/summary.h"

#include <gtest/gtest.h>

namespace mx {
namespace {

TEST(SummaryTest, FormatAverageCutsToTwoDecimals) {
  struct Case {
    long long sum, count;
    const char* text;
  };
  const Case cases[] = {{200, 3, "66.66"}, {250, 3, "83.33"},  {150, 3, "50.00"},
                        {75, 1, "75.00"},  {0, 4, "0.00"},     {5, 0, "0"},
                        {1, 3, "0.33"},    {100, 1, "100.00"}, {2, 3, "0.66"}};
  for (const Case& c : cases)
    EXPECT_EQ(FormatAverage(c.sum, c.count), c.text) << c.sum << "/" << c.count;
}

TEST(SummaryTest, SummaryTextCoversEveryForm) {
  struct Case {
    int sum, done, selected;
    const char* text;
  };
  const Case cases[] = {
      {0, 0, 0, "No selected exercises done "},
      {0, 0, 3, "No selected exercises done "},
      {150, 2, 3, "2 of 3 selected exercises done at 50.00 average"},
      {90, 1, 2, "1 of 2 selected exercises done at 45.00 average"},
      {80, 2, 1, "2 of 1 selected exercise done at 80.00 average"},
      {90, 1, 1, "The one selected exercise done at 90.00 average"},
      {250, 3, 3, "All 3 selected exercises done at 83.33 average"},
      {75, 1, 0, "1 exercise done at 75.00 average"},
      {200, 3, 0, "3 exercises done at 66.66 average"},
  };
  for (const Case& c : cases) EXPECT_EQ(SummaryText(c.sum, c.done, c.selected), c.text);
}

TEST(SummaryTest, CapitalizesNames) {
  const std::pair<const char*, const char*> cases[] = {{"mcdonald ann", "McDonald Ann"},
                                                       {"o'brien tom", "O'Brien Tom"},
                                                       {"SMITH JOHN", "Smith John"},
                                                       {"van der berg  eva", "Van Der Berg  Eva"},
                                                       {"tomcat o'", "Tomcat O'"},
                                                       {"", ""},
                                                       {"m\xFCller j\xD6rg", "M\xFCller J\xD6rg"}};
  for (const auto& [name, shown] : cases) EXPECT_EQ(CapitalizeName(name), shown) << name;
}

TEST(SummaryTest, ListTitlesAndOrder) {
  EXPECT_EQ(StudentListTitle(1), "1 name");
  EXPECT_EQ(StudentListTitle(0), "0 names");
  EXPECT_EQ(ExerciseListTitle(1), "1 exercise");
  EXPECT_EQ(ExerciseListTitle(12), "12 exercises");
  std::vector<std::string> entries = {"logic", "\xC9thique", "Ethics", "apple", "Logic", "b"};
  SortListEntries(entries);
  EXPECT_EQ(entries,
            (std::vector<std::string>{"apple", "b", "Ethics", "Logic", "logic", "\xC9thique"}));
}

}  // namespace
}  // namespace mx
