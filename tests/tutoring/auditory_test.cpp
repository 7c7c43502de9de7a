#include "tutoring/auditory.h"

#include <gtest/gtest.h>

namespace mx {
namespace {

TEST(Auditory, DialogAltKeys) {
  struct Case {
    char key;
    int command;
    bool closes;
    bool during_startup;
  } cases[] = {
      {'\b', 330, false, true}, {'-', 777, false, true}, {'=', 778, false, false},
      {'0', 913, false, true},  {'1', 776, true, false}, {'2', 903, true, false},
      {'3', 706, true, false},  {'4', 306, false, true}, {'5', 190, true, false},
      {'6', 303, true, false},  {'7', 305, true, false}, {'8', 211, true, false},
  };
  for (const Case& c : cases) {
    std::optional<AltKeyCommand> found = DialogAltKey(c.key);
    ASSERT_TRUE(found.has_value()) << c.key;
    EXPECT_EQ(found->command, c.command) << c.key;
    EXPECT_EQ(found->closes, c.closes) << c.key;
    EXPECT_EQ(AltKeyAllowedDuringStartup(c.key), c.during_startup) << c.key;
  }
  EXPECT_FALSE(DialogAltKey('9').has_value());
  EXPECT_FALSE(DialogAltKey('x').has_value());
}

TEST(Auditory, ToggleMessages) {
  EXPECT_EQ(AutomaticReadingToggleMessage(true, {"Mary", "Smith"}),
            "Automatic reading is now turned off. To turn it back on, hit Alt four.");
  EXPECT_EQ(AutomaticReadingToggleMessage(false, {"Mary", "Smith"}),
            "The automatic reading of problems and some menus is now turned on. Do you want to "
            "continue with this Moralix program? Hit Y. if your name is Mary, Smith, hit N. if "
            "you are someone else, or hit Q. for quit, to quit this program. Hit Alt plus zero "
            "to repeat this message, or any message.");
  EXPECT_NE(AutomaticReadingToggleMessage(false, {}).find(
                "Hit Y. for yes, to continue with this program, or hit Q."),
            std::string::npos);
}

}  // namespace
}  // namespace mx
