/*
 * Tests how the command line is sorted into score view, direct start, the Mac wrapper, a file
 * argument and the just-updated mark, and the network-mode check by program name.
 */
#include <gtest/gtest.h>

#include "shell/command_line.h"

namespace mx {
namespace {

TEST(CommandLine, FormsInOrder) {
  struct Case {
    std::vector<std::string> args;
    bool score_view;
    bool direct;
    bool mac;
    const char* file;
    bool updated;
  } cases[] = {
      {{}, false, false, false, "", false},
      {{"/media/usb/MX/score.MX"}, true, false, false, "", false},
      {{"start"}, false, true, false, "", false},
      {{"start", "ES01"}, false, true, false, "ES01", false},
      {{"macwineskin"}, false, false, true, "", false},
      {{"ES01"}, false, false, false, "ES01", false},
      {{"/home/a/Chap1.mc2"}, false, true, false, "/home/a/Chap1.mc2", false},
      {{"/home/a/my-bank.gift"}, false, true, false, "/home/a/my-bank.gift", false},
      {{"0"}, false, false, false, "0", true},
      {{"start", "0"}, false, true, false, "0", true},
      {{"/home/a/Score.mx.bak"}, false, false, false, "/home/a/Score.mx.bak", false},
  };
  // A score file name gives score view, but "Score.mx.bak" is an ordinary file argument. A path to
  // a .mc2 or .gift file counts as a direct start, and "0" alone or after "start" marks an update.
  for (const Case& c : cases) {
    StartupArguments parsed = ParseCommandLine(c.args);
    std::string label = c.args.empty() ? "(none)" : c.args[0];
    EXPECT_EQ(parsed.score_view, c.score_view) << label;
    EXPECT_EQ(parsed.direct_start, c.direct) << label;
    EXPECT_EQ(parsed.mac_wrapper, c.mac) << label;
    EXPECT_EQ(parsed.file_argument, c.file) << label;
    EXPECT_EQ(parsed.just_updated, c.updated) << label;
  }
  // The raw arguments are kept joined by single spaces.
  EXPECT_EQ(ParseCommandLine({"start", "ES01"}).parameters, "start ES01");
  EXPECT_EQ(ParseCommandLine({"/x/Score.mx"}).score_file, "/x/Score.mx");
}

TEST(CommandLine, NetworkModeByProgramName) {
  // Only the last path component counts, in any case, with or without ".EXE" and with either
  // separator.
  EXPECT_TRUE(IsNetworkModeProgram("/srv/share/zuvuvad"));
  EXPECT_TRUE(IsNetworkModeProgram("Z:\\MX\\ZUVUVAD.EXE"));
  EXPECT_FALSE(IsNetworkModeProgram("/usr/bin/moralix"));
  EXPECT_FALSE(IsNetworkModeProgram("/srv/zuvuvad/moralix"));
}

}  // namespace
}  // namespace mx
