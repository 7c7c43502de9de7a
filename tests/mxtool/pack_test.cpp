/*
 * Drives the mxtool command line through tool::RunTool with an empty input stream, capturing what
 * it prints to standard output and standard error. The first test unpacks a fixture set to source
 * text, packs that source back, and requires the packed bytes to equal the original. It then
 * checks exit codes and messages for a bad directive, a bare "pack" and a missing file. The second
 * test writes generated sets and runs lint with cue checks, checking the warning, the summary
 * figures and how sets are grouped by book.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "command.h"
#include "common/file_io.h"
#include "fixture_sets.h"

namespace mx {
namespace {

// Each call overwrites *out and *err with only this run's output, so text from one run cannot
// satisfy a later check; the result is RunTool's exit code.
int Tool(const std::vector<std::string>& args, std::string* out, std::string* err) {
  std::istringstream in;
  std::ostringstream out_stream, err_stream;
  tool::Io io{in, out_stream, err_stream};
  int code = tool::RunTool(args, io);
  *out = out_stream.str();
  *err = err_stream.str();
  return code;
}

TEST(MxtoolPack, UnpackAndPackReproduceTheFileAndErrorsNameTheLine) {
  testing::FixtureSets fixtures;
  std::filesystem::path folder = fixtures.folder();
  std::string out, err;
  ASSERT_EQ(Tool({"unpack", (folder / "BASIC.MC2").string(), "-o", (folder / "b.mxs").string()},
                 &out, &err),
            0)
      << err;
  ASSERT_EQ(
      Tool({"pack", (folder / "b.mxs").string(), "-o", (folder / "B2.MC2").string()}, &out, &err),
      0)
      << err;
  // The two fallbacks differ ("1" and "2"), so if both reads fail the files still compare unequal
  // and the test fails.
  EXPECT_EQ(ReadWholeFile(folder / "B2.MC2", kMaxSetSourceBytes).value_or("1"),
            ReadWholeFile(folder / "BASIC.MC2", kMaxSetSourceBytes).value_or("2"));

  ASSERT_TRUE(WriteFileAtomically(folder / "bad.mxs", "%%reading\nfine\n%%wrong\n"));
  EXPECT_EQ(
      Tool({"pack", (folder / "bad.mxs").string(), "-o", (folder / "x.MC2").string()}, &out, &err),
      1);
  EXPECT_NE(err.find("bad.mxs: line 3: unknown directive %%wrong"), std::string::npos) << err;
  // A bare "pack" exits with 2, which sets it apart from the 1 returned for a file that fails to
  // pack or unpack.
  EXPECT_EQ(Tool({"pack"}, &out, &err), 2);
  EXPECT_EQ(Tool({"unpack", (folder / "missing").string()}, &out, &err), 1);
}

TEST(MxtoolLint, CueWarningsAreAdviceAndTheSummaryFollowsTheBooks) {
  testing::FixtureSets fixtures;
  std::filesystem::path folder = fixtures.folder();
  std::string problems;
  // Each problem has two answers marked "." and one marked "," that is the longest of the three.
  // The summary's 5 right and 10 wrong answers show the "," answer is the right one, so the right
  // answer is the longest in all 5 problems.
  for (int i = 0; i < 5; ++i) problems += "%%problem\nQ\n. a\nf\n, the longest\nf\n. c\nf\n";
  ASSERT_TRUE(WriteFileAtomically(folder / "mine.mxs", "%%reading\nMine\n" + problems));
  // ET01 is listed in books 2 and 3 and counts in both.
  ASSERT_TRUE(WriteFileAtomically(folder / "et01.mxs",
                                  "%%reading\nTheory 01: The Good: Theories of Well-Being\n" +
                                      problems.substr(0, problems.find("%%", 2))));
  std::string mine = (folder / "mine.mxs").string();
  std::string out, err;
  EXPECT_EQ(Tool({"lint", "--role", "any", "--cues", mine}, &out, &err), 0) << out << err;
  EXPECT_NE(out.find("mine.mxs: warning: the right answer is the longest in 5 of 5"),
            std::string::npos)
      << out;
  // 5 longest right answers out of 5 gives 100.0%, which is reported as above the 30% threshold; 5
  // problems with 2 wrong answers each gives the 10.
  EXPECT_NE(out.find("0 errors, 1 warning\nSets: 1 set, 5 multiple-choice problems\n"
                     "  right answer the longest: 5 (100.0%, above 30%)\n"
                     "  right answer the shortest: 0 (0.0%)\n"
                     "  fixed answers: none\n"
                     "  absolute words: in 0.0% of right answers (0 of 5), in 0.0% of wrong "
                     "answers (0 of 10)\n"),
            std::string::npos)
      << out;

  // et01.mxs holds only the first problem, because searching for "%%" from offset 2 skips the
  // opening "%%problem" and stops at the second one. That makes 1 + 5 = 6 problems in all.
  EXPECT_EQ(
      Tool({"lint", "--role", "any", "--cues", (folder / "et01.mxs").string(), mine}, &out, &err),
      0)
      << out << err;
  // ET01 is counted under both book 2 and book 3, yet "All sets" reports 2 sets, so the overall
  // total counts each set once.
  for (const char* line :
       {"Book 2 (Ethical Theory, Second Edition): 1 set, 1 multiple-choice",
        "Book 3 (Ethical Theory, First Edition): 1 set, 1 multiple-choice",
        "Other sets: 1 set, 5 multiple-choice", "All sets: 2 sets, 6 multiple"}) {
    EXPECT_NE(out.find(line), std::string::npos) << line << "\n" << out;
  }
}

}  // namespace
}  // namespace mx
