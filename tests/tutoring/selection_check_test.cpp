#include "tutoring/selection_check.h"

#include <gtest/gtest.h>

namespace mx {
namespace {

TEST(SelectionCheck, OnlyActionsAndLinksStay) {
  std::string screen =
      "Question about http://example.org here\r\n\r\n \t {1} \tYes\r\n \t {2} \tNo";
  int action_1 = static_cast<int>(screen.find(" {1} "));
  int link = static_cast<int>(screen.find("http:"));
  EXPECT_FALSE(IsStraySelection(screen, action_1, 5));
  EXPECT_FALSE(IsStraySelection(screen, link, 18));
  EXPECT_FALSE(IsStraySelection(screen, 0, 0));
  EXPECT_TRUE(IsStraySelection(screen, 0, 5));             // five letters are not an action
  EXPECT_TRUE(IsStraySelection(screen, action_1 + 1, 5));  // off by one
  EXPECT_TRUE(IsStraySelection(screen, action_1, 12));     // over two lines
  EXPECT_TRUE(IsStraySelection(screen, link - 10, 5));
}

}  // namespace
}  // namespace mx
