/*
 * Checks that each listed mxtool command that cannot do its job exits with 1 for bad input or
 * files, or 2 for a bad command line, and names the reason on standard error. It also checks that
 * control bytes in stored text reach standard output as escape text. Before each test the fixture
 * points MORALIX_DATA at a temporary data folder, so recorded collections land there. It fills
 * that folder and its siblings with the files the cases need. Tool captures both output streams of
 * one run.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "command.h"
#include "common/file_io.h"
#include "common/random.h"
#include "scores/score_record.h"
#include "temp_folder.h"

namespace mx {
namespace {

namespace fs = std::filesystem;

struct ToolRun {
  int code;
  std::string out;
  std::string err;
};

// Standard input is empty; both output streams are kept for the checks.
ToolRun Tool(const std::vector<std::string>& args) {
  std::istringstream in;
  std::ostringstream out, err;
  tool::Io io{in, out, err};
  int code = tool::RunTool(args, io);
  return {code, out.str(), err.str()};
}

std::string Record(std::string_view last, std::string_view first, std::string_view title,
                   int score) {
  // A fresh fixed-seed generator on each call, so equal fields give equal bytes.
  Random random = Random::Fixed(3);
  return MakeScoreLine(last, first, title, score, random) + "\r\n";
}

class MxtoolExitStatus : public ::testing::Test {
 protected:
  void SetUp() override {
    ::setenv("MORALIX_DATA", data_.string().c_str(), 1);
    fs::create_directories(data_);
    fs::create_directories(folder_ / "empty");
    fs::create_directories(folder_ / "big");
    Write(folder_ / "good" / "Score.mx", Record("Lee", "Ann", "Logic", 70));
    // Larger than any real score file (the file is sparse: it takes no room).
    std::ofstream(folder_ / "big" / "Score.mx").put('x');
    fs::resize_file(folder_ / "big" / "Score.mx", kMaxScoreFileBytes + 1);
    // A collection that numbers the most students a collection can hold.
    Write(data_ / "Full.mxo", "[Misc]\r\nNumber of people=250\r\n");
    Write(data_ / "Locked.mxo", "[Misc]\r\n");
    // Owner-read-only permissions make recording into this collection fail.
    fs::permissions(data_ / "Locked.mxo", fs::perms::owner_read);
  }
  // Unset, so that later tests do not see the deleted folder.
  void TearDown() override { ::unsetenv("MORALIX_DATA"); }

  static void Write(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    // A failed ASSERT_TRUE returns from Write only, and the test goes on.
    ASSERT_TRUE(WriteFileAtomically(path, bytes));
  }

  testing::TempFolder folder_;
  fs::path data_ = folder_ / "data";
};

TEST_F(MxtoolExitStatus, EveryCommandThatDidNotDoItsJobSaysWhyAndFails) {
  const std::string good = (folder_ / "good").string();
  const std::string big = (folder_ / "big" / "Score.mx").string();
  const std::string source = (folder_ / "one.mxs").string();
  // A source that holds only a reading page.
  Write(source, "%%reading\nOne Page\nText.\n");
  struct Case {
    const char* what;
    std::vector<std::string> args;
    int status;
    std::string reason;  // part of standard error
  };
  // Each reason is found with std::string::find, and an empty reason always matches at position 0,
  // so the first case checks only its status.
  const Case cases[] = {
      {"recorded", {"record", good, "--into", "Class"}, 0, ""},
      {"no such path",
       {"record", (folder_ / "gone").string(), "--into", "Class"},
       1,
       "does not exist"},
      {"no score file",
       {"record", (folder_ / "empty").string(), "--into", "Class"},
       1,
       "no score file at"},
      {"no score file below",
       {"record", (folder_ / "empty").string(), "--search", "--into", "C"},
       1,
       "no score file found in"},
      {"oversize score file", {"record", big, "--into", "Class"}, 1, "larger than 64 MiB"},
      {"collection full", {"record", good, "--into", "Full"}, 1, "250 students"},
      {"collection write-protected",
       {"record", good, "--into", "Locked"},
       1,
       "Locked.mxo: it is write-protected"},
      {"a device", {"score", "check", "/dev/zero"}, 1, "/dev/zero: it is not a regular file"},
      {"oversize check", {"score", "check", big}, 1, "larger than 64 MiB"},
      {"oversize block", {"email", "decode", big}, 1, "larger than 64 MiB"},
      {"device as source", {"pack", "/dev/zero", "-o", "x.MC2"}, 1, "not a regular file"},
      {"device as set", {"unpack", "/dev/zero"}, 1, "not a regular file"},
      {"device to lint", {"lint", "/dev/zero"}, 1, "not a regular file"},
      {"output write-protected",
       {"pack", source, "-o", "/proc/version"},
       1,
       "/proc/version: it is write-protected"},
      {"no collection", {"report", "Missing"}, 1, "no score collection Missing"},
      {"escape in a title", {"score", "make", "Lee", "Ann", "Logic\x1b[2J", "70"}, 2, "control"},
      {"score with letters", {"score", "make", "Lee", "Ann", "Logic", "7x"}, 2, "1 to 100"},
      {"unknown command", {"frobnicate"}, 2, "unknown command"},
  };
  // The cases run in order on one data folder, so the first case's Class collection exists for the
  // cases after it.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ToolRun run = Tool(c.args);
    EXPECT_EQ(run.code, c.status) << run.err;
    EXPECT_NE(run.err.find(c.reason), std::string::npos) << run.err;
  }
  ToolRun help = Tool({"--help"});
  // The help text must list the exit statuses and start with 0.
  EXPECT_NE(help.out.find("Exit status of every command:\n  0  it did what was asked"),
            std::string::npos);
}

TEST_F(MxtoolExitStatus, ControlBytesOfStoredTextReachTheTerminalAsEscapes) {
  // A genuine record whose title moves the cursor and erases the line: anyone can make one.
  Write(folder_ / "crafted" / "Score.mx", Record("Lee", "Ann\x1b[1A", "Logic\x1b[2K\x9b", 70));
  ToolRun check = Tool({"score", "check", (folder_ / "crafted" / "Score.mx").string()});
  EXPECT_EQ(check.code, 0);
  // The ESC bytes come out as the text \x1b, and the 0x9b byte does not reach the output as
  // itself.
  EXPECT_EQ(check.out, "1\tgenuine\tLee Ann\\x1b[1A\tLogic\\x1b[2K\xE2\x80\xBA\t70\n");
  EXPECT_EQ(tool::TerminalField("a\x1b\x7f\t\r\n\x81z"), "a\\x1b\\x7f\\x09\\x0d\\x0a\\u0081z");
  // ForTerminal keeps line breaks, turns CR LF into LF and still escapes ESC.
  EXPECT_EQ(tool::ForTerminal("line\r\nnext\x1b"), "line\nnext\\x1b");

  ToolRun record = Tool({"record", (folder_ / "crafted").string(), "--into", "Class"});
  EXPECT_EQ(record.code, 0) << record.err;
  EXPECT_EQ(record.out.find('\x1b'), std::string::npos);
  ToolRun report = Tool({"report", "Class"});
  EXPECT_EQ(report.out.find('\x1b'), std::string::npos);
  // The report shows the name's escape as text, with the letter after "[1" in lower case.
  EXPECT_NE(report.out.find("Lee Ann\\x1b[1a  70"), std::string::npos) << report.out;
}

}  // namespace
}  // namespace mx
