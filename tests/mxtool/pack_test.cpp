#include <gtest/gtest.h>

#include <sstream>

#include "command.h"
#include "common/file_io.h"
#include "fixture_sets.h"

namespace mx {
namespace {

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
  EXPECT_EQ(ReadWholeFile(folder / "B2.MC2", kMaxSetSourceBytes).value_or("1"),
            ReadWholeFile(folder / "BASIC.MC2", kMaxSetSourceBytes).value_or("2"));

  ASSERT_TRUE(WriteFileAtomically(folder / "bad.mxs", "%%reading\nfine\n%%wrong\n"));
  EXPECT_EQ(
      Tool({"pack", (folder / "bad.mxs").string(), "-o", (folder / "x.MC2").string()}, &out, &err),
      1);
  EXPECT_NE(err.find("bad.mxs: line 3: unknown directive %%wrong"), std::string::npos) << err;
  EXPECT_EQ(Tool({"pack"}, &out, &err), 2);
  EXPECT_EQ(Tool({"unpack", (folder / "missing").string()}, &out, &err), 1);
}

}  // namespace
}  // namespace mx
