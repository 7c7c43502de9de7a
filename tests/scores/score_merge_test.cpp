#include "scores/score_merge.h"

#include <gtest/gtest.h>

#include <chrono>

#include "common/file_io.h"
#include "common/random.h"
#include "counting_os_files.h"
#include "scores/score_record.h"
#include "temp_folder.h"

namespace mx {
namespace {

namespace fs = std::filesystem;
using std::chrono::hours;

class MergeScoreFilesTest : public ::testing::Test {
 protected:
  std::string Record(const std::string& title, int score) {
    return MakeScoreLine("Lee", "Ann", title, score, random_) + "\r\n";
  }
  // Writes a file and gives it a time relative to a fixed point.
  void Write(const fs::path& file, const std::string& bytes, int hours_later) {
    fs::create_directories(file.parent_path());
    ASSERT_TRUE(WriteFileAtomically(file, bytes));
    fs::last_write_time(file, base_time_ + hours(hours_later));
  }
  std::string Read(const fs::path& file) {
    return ReadWholeFile(file, kMaxScoreFileBytes).value_or("<missing>");
  }
  bool Merge(const ScoreFileReader& read = {}) {
    return MergeScoreFiles(
               local_, other_folder_, [this] { ++sync_turned_off_; }, read)
        .ok();
  }

  testing::TempFolder temp_;
  fs::path local_ = temp_.path() / "data" / "Score.mx";
  fs::path other_folder_ = temp_.path() / "cloud" / "MX";
  fs::path other_ = other_folder_ / "Score.mx";
  fs::file_time_type base_time_ = fs::file_time_type::clock::now() - hours(100);
  int sync_turned_off_ = 0;
  Random random_ = Random::Fixed(4);
};

TEST_F(MergeScoreFilesTest, EqualTimesChangeNothing) {
  Write(local_, Record("A", 1), 0);
  Write(other_, Record("B", 2), 0);
  std::string local = Read(local_), other = Read(other_);
  EXPECT_TRUE(Merge());
  EXPECT_EQ(Read(local_), local);
  EXPECT_EQ(Read(other_), other);
}

TEST_F(MergeScoreFilesTest, AMissingCopyIsCopiedWithItsTime) {
  std::string bytes = Record("A", 1) + Record("B", 2);
  Write(local_, bytes, 0);
  EXPECT_TRUE(Merge());
  EXPECT_EQ(Read(other_), bytes);
  EXPECT_EQ(fs::last_write_time(other_), fs::last_write_time(local_));

  fs::remove(local_);
  EXPECT_TRUE(Merge());
  EXPECT_EQ(Read(local_), bytes);
  EXPECT_EQ(fs::last_write_time(other_), fs::last_write_time(local_));
  EXPECT_EQ(sync_turned_off_, 0);
}

TEST_F(MergeScoreFilesTest, TheSameLinesInAnotherOrderAddNothing) {
  std::string a = Record("A", 1), b = Record("B", 2), c = Record("C", 3);
  Write(local_, a + b + c, 1);
  Write(other_, c + a + b, 0);
  EXPECT_TRUE(Merge());
  EXPECT_EQ(Read(local_), a + b + c);
  // The other copy was older, so it now is the local file.
  EXPECT_EQ(Read(other_), a + b + c);
}

TEST_F(MergeScoreFilesTest, MissingRecordsAreAppendedOnceAndOnlyRecords) {
  std::string a = Record("A", 1), b = Record("B", 2), c = Record("C", 3), d = Record("D", 4);
  std::string not_a_record = "12345x not a record at all\r\n";
  std::string too_short = "12345 abcd\r\n";  // 10 characters
  std::string eleven = "12345 abcde\r\n";
  Write(local_, a + b, 0);
  // Newer, with two new records (one twice), and lines that never carry over.
  Write(other_, c + a + not_a_record + too_short + d + c + eleven, 1);
  std::string other_before = Read(other_);
  EXPECT_TRUE(Merge());
  EXPECT_EQ(Read(local_), a + b + c + d + eleven);
  // The other copy was the newer one, but lacked b: it now is the local file.
  EXPECT_EQ(Read(other_), a + b + c + d + eleven);
}

TEST_F(MergeScoreFilesTest, EachCopyEndsWithEveryRecordOfTheOtherInBothTimeOrders) {
  for (int local_hours : {0, 2}) {
    std::string a = Record("A", 1), b = Record("B", 2), c = Record("C", 3), d = Record("D", 4);
    Write(local_, a + b, local_hours);
    Write(other_, c + a + d, 1);
    EXPECT_TRUE(Merge());
    for (const fs::path& file : {local_, other_}) {
      std::string text = Read(file);
      for (const std::string& record : {a, b, c, d}) {
        EXPECT_NE(text.find(record), std::string::npos) << file << " lacks " << record;
      }
    }
    // Nothing is left to do.
    std::string local = Read(local_), other = Read(other_);
    EXPECT_TRUE(Merge());
    EXPECT_EQ(Read(local_), local);
    EXPECT_EQ(Read(other_), other);
  }
}

TEST_F(MergeScoreFilesTest, ANewerCopyThatLacksNothingStaysAsItIs) {
  std::string a = Record("A", 1), b = Record("B", 2);
  Write(local_, a, 0);
  Write(other_, b + a, 1);
  EXPECT_TRUE(Merge());
  EXPECT_EQ(Read(local_), a + b);
  EXPECT_EQ(Read(other_), b + a);
}

TEST_F(MergeScoreFilesTest, ALineThatOccursInsideTheLocalTextIsNotAdded) {
  std::string a = Record("A", 1);
  std::string inner = a.substr(0, a.size() - 3) + "\r\n";  // a prefix of a record line
  Write(local_, a, 0);
  Write(other_, inner, 1);
  EXPECT_TRUE(Merge());
  EXPECT_EQ(Read(local_), a);
}

TEST_F(MergeScoreFilesTest, AppendedRecordsNeverJoinAnUnendedLastLine) {
  std::string a = Record("A", 1), b = Record("B", 2);
  std::string unended = a.substr(0, a.size() - 2);
  Write(local_, unended, 1);
  Write(other_, b, 0);
  EXPECT_TRUE(Merge());
  EXPECT_EQ(Read(local_), unended + "\r\n" + b);
  EXPECT_EQ(Read(other_), unended + "\r\n" + b);
}

TEST_F(MergeScoreFilesTest, AnUnreadableLocalFileTurnsSyncOff) {
  fs::create_directories(local_);  // a folder where the file should be
  Write(other_, Record("A", 1), 0);
  EXPECT_FALSE(Merge());
  EXPECT_EQ(sync_turned_off_, 1);
  EXPECT_TRUE(fs::is_directory(local_));
}

TEST_F(MergeScoreFilesTest, CreatesTheOtherFolder) {
  EXPECT_TRUE(Merge());
  EXPECT_TRUE(fs::is_directory(other_folder_));
  EXPECT_FALSE(fs::exists(other_));
  EXPECT_FALSE(fs::exists(local_));
}

// A drive pulled out while its copy is read: the read breaks off with an error, and the
// student's own file is left as it was, whether records were to be added or the whole file
// copied back.
TEST_F(MergeScoreFilesTest, AnOtherCopyThatCannotBeReadToItsEndChangesNothingHere) {
  std::string a = Record("A", 1), b = Record("B", 2);
  ScoreFileReader pulled_out = [this](const fs::path& file) -> FileValue<std::string> {
    if (file == other_) return FileResult(FileError::kUnreadable, file);
    return ReadWholeFile(file, kMaxScoreFileBytes);
  };
  Write(local_, a, 0);
  Write(other_, b, 1);
  EXPECT_FALSE(Merge(pulled_out));
  EXPECT_EQ(Read(local_), a);
  EXPECT_EQ(Read(other_), b);

  fs::remove(local_);
  EXPECT_FALSE(Merge(pulled_out));
  EXPECT_FALSE(fs::exists(local_));
  EXPECT_EQ(sync_turned_off_, 0);
}

// The other copy cannot be written (the drive went away, or is full): the local file keeps what
// it had and gained, and the other copy is not left half written.
TEST_F(MergeScoreFilesTest, AFailedWriteOfTheOtherCopyLeavesBothFilesWhole) {
  struct FailingNewFiles : testing::CountingOsFiles {
    FileResult WriteNewFile(const fs::path& file, std::string_view, fs::perms, bool) override {
      return FileResult(FileError::kDiskFull, file);
    }
  } failing;
  std::string a = Record("A", 1), b = Record("B", 2);
  Write(local_, a, 1);
  Write(other_, b, 0);
  ScopedOsFiles installed(failing);
  FileResult merged = MergeScoreFiles(local_, other_folder_, {});
  EXPECT_EQ(merged.error(), FileError::kDiskFull);
  EXPECT_EQ(Read(local_), a + b);
  EXPECT_EQ(Read(other_), b);
}

// When the local file cannot take the other copy's records, the older other copy is not
// replaced by the local file: its records would be lost in both places.
TEST_F(MergeScoreFilesTest, AFailedAppendKeepsTheOtherCopy) {
  struct FailingAppends : testing::CountingOsFiles {
    FileValue<std::unique_ptr<AppendFile>> OpenForAppend(const fs::path& file) override {
      return FileResult(FileError::kDiskFull, file);
    }
  } failing;
  std::string a = Record("A", 1), b = Record("B", 2);
  Write(local_, a, 1);
  Write(other_, b, 0);
  ScopedOsFiles installed(failing);
  EXPECT_FALSE(Merge());
  EXPECT_EQ(Read(local_), a);
  EXPECT_EQ(Read(other_), b);
}

}  // namespace
}  // namespace mx
