// mxtool import and export: question banks in, GIFT out, with honest exit statuses.
#include <gtest/gtest.h>

#include <sstream>

#include "command.h"
#include "common/file_io.h"
#include "temp_folder.h"

namespace mx {
namespace {

// Runs the tool with empty standard input, drops standard output, stores standard error in *err
// and returns the exit status.
int Tool(const std::vector<std::string>& args, std::string* err) {
  std::istringstream in;
  std::ostringstream out, error;
  tool::Io io{in, out, error};
  int code = tool::RunTool(args, io);
  *err = error.str();
  return code;
}

bool Has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

TEST(MxtoolExchange, ImportWritesTheSourceAndListsWhatIsMissing) {
  testing::TempFolder folder;
  std::string bank = (folder / "bank.txt").string();
  std::string set = (folder / "set.mxs").string();
  // An Aiken bank: a question, three options and an ANSWER line naming C.
  ASSERT_TRUE(WriteFileAtomically(bank, "Which?\nA. one\nB. two\nC. three\nANSWER: C\n"));
  std::string err;
  ASSERT_EQ(Tool({"import", bank, "-o", set, "--title",
                  "Aiken \xE2\x80\x9C"
                  "Bank\xE2\x80\x9D"},
                 &err),
            0)
      << err;
  // The option marks change from letters to "." for the wrong options and "," for the right one,
  // C, and a comment names the bank line each problem came from.
  EXPECT_EQ(ReadWholeFile(set, kMaxScoreFileBytes).value_or(""),
            "%%# Imported from bank.txt (Aiken); the comments name the lines of that file.\n"
            "%%reading\nAiken \xE2\x80\x9C"
            "Bank\xE2\x80\x9D\nQuestions imported from bank.txt.\n\n"
            "%%# line 1\n%%problem\nWhich?\n. one\n. two\n, three\n\n");
  // Warnings go to standard error with a line of the written set, while the import still exits 0;
  // item 1 is the reading page, so the problem is item 2.
  EXPECT_TRUE(Has(err, "set.mxs:9: item 2 (02.MCP): this answer has no feedback")) << err;

  // A malformed bank: the line at fault, status 1, nothing written.
  std::string gift = (folder / "bad.gift").string();
  // The third line opens a brace that is never closed.
  ASSERT_TRUE(WriteFileAtomically(gift, "Q {=a ~b}\n\nR {=a ~b\n"));
  EXPECT_EQ(Tool({"import", gift, "-o", (folder / "bad.mxs").string()}, &err), 1);
  EXPECT_TRUE(Has(err, "bad.gift:3: the answers that begin with \"{\" here are not closed")) << err;
  EXPECT_FALSE(std::filesystem::exists(folder / "bad.mxs"));

  // A missing -o, or an output that is the input, is a command-line error with status 2; a missing
  // input file is status 1.
  EXPECT_EQ(Tool({"import", gift}, &err), 2);
  EXPECT_EQ(Tool({"import", gift, "-o", gift}, &err), 2);
  EXPECT_EQ(Tool({"import", (folder / "missing.gift").string(), "-o", set}, &err), 1);
}

TEST(MxtoolExchange, ExportWritesBuiltInSetsAndSourcesAsGift) {
  testing::TempFolder folder;
  std::string err;
  std::string out = (folder / "es01.gift").string();
  // The built-in set is named in the command as es-01; its items are numbered in the GIFT titles
  // as ES01.
  ASSERT_EQ(Tool({"export", "es-01", "-o", out}, &err), 0) << err;
  std::string gift = ReadWholeFile(out, kMaxScoreFileBytes).value_or("");
  EXPECT_TRUE(Has(gift, "::ES01 item 3::")) << gift.substr(0, 400);

  std::string source = (folder / "mine.mxs").string();
  // One problem with a right and a wrong answer and feedback, one problem with no right answer,
  // and a config item.
  ASSERT_TRUE(WriteFileAtomically(
      source,
      "%%reading\nMine: a set\n%%problem\nQ {1}?\n, a = b\nyes # here\n. c\nno\n"
      "%%problem\nUnscored\n. x\n%%config\nNO REPEAT\n"));
  ASSERT_EQ(Tool({"export", source, "-o", out}, &err), 0) << err;
  // Items that cannot be exported are only warned about, and the export still exits 0.
  EXPECT_TRUE(Has(err, "item 3 (03.MCP): a problem without a right answer")) << err;
  EXPECT_TRUE(Has(err, "item 4 (CONFIG.MCR): a configuration item has no GIFT form")) << err;
  // GIFT escapes ':', '{', '}', '=' and '#' with a backslash, the "," answer becomes '=', the "."
  // answer becomes '~', and feedback follows '#'.
  EXPECT_TRUE(Has(ReadWholeFile(out, kMaxScoreFileBytes).value_or(""),
                  "::Mine\\: a set::Mine\\: a set\n\n::MINE item 2::Q \\{1\\}? {\n"
                  "=a \\= b#yes \\# here\n~c#no\n}\n"));

  EXPECT_EQ(Tool({"export", "NOSUCHSET", "-o", out}, &err), 1);
  EXPECT_TRUE(Has(err, "no file and no built-in set is named NOSUCHSET")) << err;
  EXPECT_EQ(Tool({"export", "ES01"}, &err), 2);
}

}  // namespace
}  // namespace mx
