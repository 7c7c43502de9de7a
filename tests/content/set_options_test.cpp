#include "content/set_options.h"

#include <gtest/gtest.h>

namespace mx {
namespace {

TEST(SetOptions, ConfigurationLines) {
  struct Case {
    const char* text;
    const char* next_set;
    const char* sets;
    int fraction;
    bool random_set;
    bool no_repeat;
  } cases[] = {
      {"nextset=chap2", "CHAP2.MC2", "", 0, false, false},
      {"SETS=es-01 ES02", "", "ES-01 ES02", 5, false, false},
      {"FRACTION=3\r\nSETS=A", "", "A", 3, false, false},
      {"SETS=A\nFRACTION=0", "", "A", 5, false, false},
      {"FRACTION=abc", "", "", 5, false, false},
      {"Random Set\r\nno repeat\r\nsomething else", "", "", 0, true, true},
  };
  for (const Case& c : cases) {
    SetOptions options;
    options.random_set = options.no_repeat = true;  // cleared by every applied item
    options.fraction = 9;
    ApplyConfigItem(options, c.text);
    EXPECT_EQ(options.next_set, c.next_set) << c.text;
    EXPECT_EQ(options.sets_list, c.sets) << c.text;
    EXPECT_EQ(options.fraction, c.fraction) << c.text;
    EXPECT_EQ(options.random_set, c.random_set) << c.text;
    EXPECT_EQ(options.no_repeat, c.no_repeat) << c.text;
  }
}

TEST(SetOptions, IgnoredWhileAListOrAReviewFractionIsActive) {
  SetOptions options;
  options.sets_list = "!";
  ApplyConfigItem(options, "SETS=B\r\nNO REPEAT");
  EXPECT_EQ(options.sets_list, "!");
  EXPECT_FALSE(options.no_repeat);

  SetOptions review;
  review.review_fraction = 4;
  ApplyConfigItem(review, "NEXTSET=X");
  EXPECT_EQ(review.next_set, "");
}

}  // namespace
}  // namespace mx
