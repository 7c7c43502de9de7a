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

TEST(Auditory, VoiceIsHeardOnlyInAuditoryModeAndBesideAReaderByChoice) {
  struct Case {
    bool automatic_reading, forced, screen_reader, voice_with_reader, audible;
  } cases[] = {
      {false, false, false, false, false}, {true, false, false, false, true},
      {false, true, false, false, true},   {true, false, true, false, false},
      {false, true, true, false, false},   {true, false, true, true, true},
  };
  for (const Case& c : cases) {
    AuditoryState state;
    state.automatic_reading = c.automatic_reading;
    state.forced = c.forced;
    state.screen_reader = c.screen_reader;
    state.voice_with_reader = c.voice_with_reader;
    EXPECT_EQ(VoiceAudible(state), c.audible)
        << c.automatic_reading << c.forced << c.screen_reader << c.voice_with_reader;
  }
}

TEST(Auditory, SpeechTextReadsNaturally) {
  struct Case {
    std::string_view text, spoken;
  } cases[] = {
      // Typographic Windows-1252 characters.
      {"\x93"
       "Duty\x94 isn\x92t \x91good\x92\x97Kant\x85",
       "\"Duty\" isn't 'good', Kant..."},
      {"Pages 3\x96"
       "5 \x96 see\xA0them",
       "Pages 3 to 5, see them."},
      // A problem: answers by number, no tabs, the rule line and its hint after it.
      {"Which is right?\r\n\r\n \t {1} \tKant\r\n \t {2} \tMill\r\n\r\n"
       "Your answer?\r\n------------------------------\r\nTO ANSWER: Point-&-click or type.",
       "Which is right?\n1. Kant.\n2. Mill.\nYour answer?\nTO ANSWER: Point-and-click or type."},
      // Judged answers say their marks; the next-problem action and a "{0}" inside a line.
      {"Q\r\n>\t {1} \tYes\r\nx\t {2} \tNo\r\n\r\n \t {0} \tGo on (type {0})",
       "Q.\n1, right answer. Yes.\n2, wrong answer. No.\n0. Go on (type 0)."},
      {"\r\n\r\n", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(SpeechText(c.text), c.spoken) << c.text;
}

}  // namespace
}  // namespace mx
