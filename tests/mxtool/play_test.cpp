#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <sstream>

#include "command.h"
#include "common/file_io.h"
#include "fixture_sets.h"

namespace mx {
namespace {

struct ToolRun {
  int code;
  std::string out;
  std::string err;
};

ToolRun Tool(const std::vector<std::string>& args, const std::string& input) {
  std::istringstream in(input);
  std::ostringstream out, err;
  tool::Io io{in, out, err};
  int code = tool::RunTool(args, io);
  return {code, out.str(), err.str()};
}

// Standard input that answers each screen as it appears, like a student at the terminal.
class StudentInput : public std::streambuf {
 public:
  StudentInput(const std::ostringstream& screen,
               std::function<std::string(const std::string&)> next)
      : screen_(screen), next_(std::move(next)) {}

 protected:
  int_type underflow() override {
    if (turns_++ > 200) return traits_type::eof();
    std::string all = screen_.str();
    std::size_t end = all.rfind("\n----\n");
    std::size_t start = all.rfind("\n# ", end == std::string::npos ? 0 : end);
    line_ = next_(all.substr(start == std::string::npos ? 0 : start + 1)) + "\n";
    setg(line_.data(), line_.data(), line_.data() + line_.size());
    return traits_type::to_int_type(line_[0]);
  }

 private:
  const std::ostringstream& screen_;
  std::function<std::string(const std::string&)> next_;
  std::string line_;
  int turns_ = 0;
};

TEST(MxtoolPlay, RunsASetFromFileToCompletion) {
  testing::FixtureSets fixtures;
  std::ostringstream out, err;
  bool missed_once = false;
  // Miss the first problem once, answer every other one right ("r1" is the right answer).
  StudentInput student(out, [&missed_once](const std::string& block) {
    if (block.find("# Congratulations") == 0) return std::string("q");
    std::size_t right = block.find("} \tr1");
    if (right == std::string::npos || block.find("{0}") != std::string::npos)
      return std::string("0");
    std::string digit(1, block[right - 1]);
    if (!missed_once) {
      missed_once = true;
      return std::string(digit == "1" ? "2" : "1");
    }
    return digit;
  });
  std::istream in(&student);
  tool::Io io{in, out, err};
  int code = tool::RunTool({"play", (fixtures.folder() / "FIVE.MC2").string(), "--name", "Ann",
                            "Lee", "--data", (fixtures.folder() / "data").string()},
                           io);
  EXPECT_EQ(code, 0) << err.str();
  std::string text = out.str();
  // The first block: the title bar, the reading, the separator.
  EXPECT_EQ(text.rfind("# Five Problems\nFive Problems\nFive problems follow.\n\n \t {0} \tStart "
                       "problems. (Point-&-click with your mouse or type \"0.\")\n----\n",
                       0),
            0u)
      << text.substr(0, 300);
  EXPECT_NE(text.find("What is your answer, Ann?"), std::string::npos);
  EXPECT_NE(text.find("x\t {"), std::string::npos);  // the missed answer is marked
  // The missed problem comes back: six showings, one penalty of ten tenths.
  EXPECT_NE(text.find("# Five Problems - 5.0 / 6 = 83%\n"), std::string::npos);
  EXPECT_NE(text.find("# Congratulations on completing the exercise!\n"), std::string::npos);
  EXPECT_NE(text.find("! Ann Lee, you completed exercise \"Five Problems\" at 83%!"),
            std::string::npos)
      << text.substr(text.size() - 600);
}

TEST(MxtoolPlay, DigitsOutsideTheAnswersAndUnknownSetsAreHandled) {
  ToolRun missing = Tool({"play", "NO-SUCH-SET"}, "");
  EXPECT_EQ(missing.code, 1);
  EXPECT_NE(missing.err.find("The exercise set \"NO-SUCH-SET\" was not found."), std::string::npos);

  testing::FixtureSets fixtures;
  ToolRun run = Tool({"play", (fixtures.folder() / "FIVE.MC2").string(), "--data",
                      (fixtures.folder() / "data").string()},
                     "7\ns\n9\n0\nq\n");
  EXPECT_EQ(run.code, 0);
  // "7" on the reading and "9" and "0" on the unanswered problem change nothing.
  std::size_t blocks = 0;
  for (std::size_t pos = 0; (pos = run.out.find("\n----\n", pos)) != std::string::npos; ++pos) {
    ++blocks;
  }
  EXPECT_EQ(blocks, 5u);
  EXPECT_EQ(run.out.find("Sorry"), std::string::npos);
}

TEST(MxtoolPlay, AnExerciseEndingAtZeroEndsWithoutAScore) {
  testing::FixtureSets fixtures;
  // The answers keep their places: 1 is wrong, 2 is right.
  std::string set = (fixtures.folder() / "ZERO.MC2").string();
  ASSERT_TRUE(
      WriteFileAtomically(set, testing::Pack("%%reading\nZero\nText.\n%%problem\nQ?\n.. "
                                             "wrong\nfw\n,, right\nfr\n%%config\nNO REPEAT\n")));
  std::filesystem::path data = fixtures.folder() / "data";
  ToolRun run = Tool({"play", set, "--data", data.string()}, "0\n1\n2\n0\n1\n0\nq\n");
  EXPECT_EQ(run.code, 0) << run.err;
  // After the last "0": the message, then the screen that asks for a new set; the digits after
  // it change nothing.
  std::string ending =
      "! This exercise is over. Your level is 0%, so no score was recorded.\n# "
      "Moralix\n\nUse the FILE menu to pick and load a new exercise set.\n----\n";
  std::size_t end = run.out.find(ending);
  ASSERT_NE(end, std::string::npos) << run.out;
  std::string last_block =
      "# Moralix\n\nUse the FILE menu to pick and load a new exercise set.\n----\n";
  EXPECT_EQ(run.out.substr(end + ending.size()), last_block + last_block);
  EXPECT_FALSE(std::filesystem::exists(data / "Score.mx"));
}

// Plays a set answering every problem right, and quits at the end.
ToolRun PlayRight(const std::vector<std::string>& args) {
  std::ostringstream out, err;
  StudentInput student(out, [](const std::string& block) {
    if (block.find("# Congratulations") == 0) return std::string("q");
    std::size_t right = block.find("} \tr1");
    if (right == std::string::npos || block.find("{0}") != std::string::npos)
      return std::string("0");
    return std::string(1, block[right - 1]);
  });
  std::istream in(&student);
  tool::Io io{in, out, err};
  int code = tool::RunTool(args, io);
  return {code, out.str(), err.str()};
}

TEST(MxtoolPlay, OpensNativePathsAndFailsWhenTheScoreIsNotRecorded) {
  testing::FixtureSets fixtures;
  // A file name that Windows-1252 cannot spell.
  std::filesystem::path native = fixtures.folder() / u8"\u00dcbung \u65e5\u672c.MC2";
  std::filesystem::copy_file(fixtures.folder() / "FIVE.MC2", native);
  std::filesystem::path data = fixtures.folder() / "data";
  ToolRun recorded = PlayRight({"play", native.string(), "--data", data.string()});
  EXPECT_EQ(recorded.code, 0) << recorded.err;
  EXPECT_EQ(recorded.out.rfind("# Five Problems\n", 0), 0u) << recorded.out.substr(0, 200);
  EXPECT_TRUE(std::filesystem::exists(data / "Score.mx"));

  // The data folder cannot be made (a file stands in its way): the score is lost, and said so.
  std::filesystem::path blocked = fixtures.folder() / "FIVE.MC2" / "data";
  ToolRun lost = PlayRight({"play", native.string(), "--data", blocked.string()});
  EXPECT_EQ(lost.code, 1);
  EXPECT_NE(lost.out.find("! Sorry, but I couldn\u2019t record your score."), std::string::npos);
  EXPECT_NE(lost.err.find("mxtool play: the score could not be recorded in"), std::string::npos);
}

TEST(MxtoolList, PrintsTheBooksThenTheBonusBook) {
  tool::ProgramFolder() = MX_PROGRAM_FOLDER;  // where Bonus.mxx is built
  ToolRun run = Tool({"list"}, "");
  EXPECT_EQ(run.code, 0);
  EXPECT_EQ(run.out.rfind("Book 1: Moral Philosophy: A First Course\n  ES00\tIntro 00: ", 0), 0u);
  EXPECT_NE(run.out.find("\nBook 5: Bonus: Moral Problems in Practice\n  H01\t"),
            std::string::npos);
}

}  // namespace
}  // namespace mx
