#include "content/set_loader.h"

#include <gtest/gtest.h>

#include "common/file_io.h"
#include "content/set_format.h"
#include "fixture_sets.h"

namespace mx {
namespace {

using testing::FixtureSets;
using testing::Pack;

class SetLoaderTest : public ::testing::Test {
 protected:
  LoadResult Load(const std::string& name) {
    return LoadSetData(name, options_, sources_, random_);
  }

  FixtureSets fixtures_;
  SetSources sources_ = fixtures_.Sources();
  SetOptions options_;
  Random random_ = Random::Fixed(11);
};

TEST_F(SetLoaderTest, ResourceSetFirstSection) {
  LoadResult result = Load("ba-sic");  // hyphens are removed from resource names
  ASSERT_EQ(result.error, LoadError::kNone);
  const LoadedSet& set = result.set;
  EXPECT_EQ(set.title, "Basic Fixture");
  EXPECT_EQ(set.kinds, "--PPPP-PPP");
  EXPECT_EQ(set.readings, 2);
  EXPECT_EQ(set.problems, 4);
  EXPECT_EQ(set.total, 6);
  EXPECT_EQ(set.items[6], "Section Two\r\nMore reading.");  // the section mark is skipped
  EXPECT_TRUE(options_.from_resources);
  EXPECT_FALSE(result.continuation);
}

TEST_F(SetLoaderTest, FilesSetTheFolderAndNamesWithoutPathUseIt) {
  std::string path = (fixtures_.folder() / "CHAIN1.MC2").string();
  LoadResult first = Load(path);
  ASSERT_EQ(first.error, LoadError::kNone);
  EXPECT_FALSE(options_.from_resources);
  EXPECT_EQ(options_.set_folder, fixtures_.folder().string() + "/");
  EXPECT_EQ(options_.next_set, "CHAIN2.MC2");

  LoadResult second = Load(options_.next_set);
  ASSERT_EQ(second.error, LoadError::kNone);
  EXPECT_TRUE(second.continuation);
  EXPECT_EQ(second.set.title, "Chain Two");
  EXPECT_EQ(options_.next_set, "");
}

TEST_F(SetLoaderTest, FileNamesAreWindows1252Text) {
  std::filesystem::path file = fixtures_.folder() / std::filesystem::path(u8"\u00c9tude.MC2");
  ASSERT_TRUE(WriteFileAtomically(file, fixtures_.Bytes("five")));
  std::string name = fixtures_.folder().string() + "/\xC9tude.MC2";  // "Etude" with an acute E
  LoadResult result = Load(name);
  EXPECT_EQ(result.error, LoadError::kNone);
  EXPECT_EQ(result.set.title, "Five Problems");
}

TEST_F(SetLoaderTest, Failures) {
  EXPECT_EQ(Load("NOSUCH").error, LoadError::kNotFound);
  EXPECT_EQ(Load("H01").error, LoadError::kNotFound);  // no bonus library
  EXPECT_EQ(Load("/no/such/folder/X.MC2").error, LoadError::kUnreadable);

  std::filesystem::path big = fixtures_.folder() / "BIG.MC2";
  ASSERT_TRUE(WriteFileAtomically(big, std::string(kMaxSetBytes + 1, 'x')));
  EXPECT_EQ(Load(big.string()).error, LoadError::kTooLarge);
  std::string exact = Pack("%%reading\nExact\n");
  exact.insert(exact.size() - 7, kMaxSetBytes - exact.size(), 'x');  // pad the reading's text
  ASSERT_EQ(exact.size(), kMaxSetBytes);
  ASSERT_TRUE(WriteFileAtomically(big, exact));
  EXPECT_EQ(Load(big.string()).error, LoadError::kNone);  // exactly the limit is fine

  std::string many =
      "MC 1.4\x01"
      "0";
  many.push_back('\0');
  for (int i = 0; i <= kMaxSetItems; ++i) many += std::string("Q\0P.MCP\0", 8);
  ASSERT_TRUE(WriteFileAtomically(big, many));
  EXPECT_EQ(Load(big.string()).error, LoadError::kTooManyItems);
}

TEST_F(SetLoaderTest, BonusSetsComeFromTheLibrary) {
  std::string bytes = Pack("%%reading\nBonus Title\n");
  sources_.open_bonus = [&bytes]() -> std::optional<ResourceLibrary> {
    return ResourceLibrary::Parse(ResourceLibrary::Serialize({{"MX", "H01", bytes}}));
  };
  LoadResult result = Load("H01");
  ASSERT_EQ(result.error, LoadError::kNone);
  EXPECT_EQ(result.set.title, "Bonus Title");
  EXPECT_EQ(Load("h01").error, LoadError::kNotFound);  // only an upper-case H means bonus
}

TEST_F(SetLoaderTest, IntroOnlySetPresentsNothingUnlessContinued) {
  std::filesystem::path intro = fixtures_.folder() / "INTRO.MC2";
  ASSERT_TRUE(WriteFileAtomically(intro, Pack("%%reading\n~Intro\nText.\n%%problem\nQ\n. a\n")));
  LoadResult direct = Load(intro.string());
  EXPECT_TRUE(direct.set.intro_only);
  EXPECT_EQ(direct.set.total, 0);
  EXPECT_EQ(direct.set.items[0], "Intro\r\nText.");

  options_.next_set = "INTRO.MC2";
  LoadResult chained = Load("INTRO.MC2");
  EXPECT_EQ(chained.set.total, 2);
}

TEST_F(SetLoaderTest, ReviewSectionTakesEveryFthProblemAtLeastOne) {
  struct Case {
    int fraction;
    int expected;
  } cases[] = {{2, 3}, {4, 1}, {10, 1}, {1, 7}};
  for (const Case& c : cases) {
    options_ = SetOptions();
    options_.fraction = c.fraction;
    LoadResult result = Load("BASIC");
    EXPECT_EQ(result.set.total, c.expected) << c.fraction;
    EXPECT_EQ(result.set.readings, 0);
    EXPECT_EQ(result.set.kinds, std::string(c.expected, 'P'));
    for (const std::string& item : result.set.items) EXPECT_NE(item.find("?"), std::string::npos);
    EXPECT_EQ(options_.review_fraction, c.fraction);
  }
}

TEST_F(SetLoaderTest, ConfigurationIsIgnoredWithinAReview) {
  options_.fraction = 5;
  options_.sets_list = "FIVE";
  Load("CHAIN1");
  EXPECT_EQ(options_.next_set, "");
}

}  // namespace
}  // namespace mx
