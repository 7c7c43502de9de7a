#include "common/file_io.h"

#include <gtest/gtest.h>
#include <sys/mount.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "common/profile_file.h"
#include "counting_os_files.h"
#include "temp_folder.h"

namespace mx {
namespace {

namespace fs = std::filesystem;

using testing::TempFolder;

std::string Read(const fs::path& path) {
  return ReadWholeFile(path, kMaxScoreFileBytes).value_or("<unreadable>");
}

std::vector<std::string> Names(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

// The real file operations, with the appends and new files going to a disk that fails: a write
// stops after `room` bytes with "disk full", and `other_writer` lands at the end of the file
// while the failing write is under way (a program that appends without the lock).
class FailingDisk : public testing::CountingOsFiles {
 public:
  class File : public AppendFile {
   public:
    explicit File(FailingDisk& disk) : disk_(disk) {}
    FileValue<std::uintmax_t> Size() override { return disk_.data.size(); }
    WriteOutcome Write(std::string_view bytes) override {
      WriteOutcome outcome;
      outcome.written = std::min<std::uintmax_t>(bytes.size(), disk_.room);
      disk_.data.append(bytes.substr(0, static_cast<std::size_t>(outcome.written)));
      disk_.data += disk_.other_writer;
      if (outcome.written < bytes.size()) outcome.result = FileResult(FileError::kDiskFull, "");
      return outcome;
    }
    FileResult Truncate(std::uintmax_t size) override {
      disk_.data.resize(static_cast<std::size_t>(size));
      return {};
    }
    FileResult Sync() override {
      return disk_.sync_fails ? FileResult(FileError::kOther, "") : FileResult();
    }

   private:
    FailingDisk& disk_;
  };

  FileValue<std::unique_ptr<AppendFile>> OpenForAppend(const fs::path&) override {
    return std::unique_ptr<AppendFile>(std::make_unique<File>(*this));
  }
  FileResult WriteNewFile(const fs::path& file, std::string_view bytes, fs::perms permissions,
                          bool sync) override {
    if (bytes.size() <= room) return CountingOsFiles::WriteNewFile(file, bytes, permissions, sync);
    // Part of the file gets written, then the disk is full.
    (void)os::NativeFiles().WriteNewFile(file, bytes.substr(0, room), permissions, sync);
    return FileResult(FileError::kDiskFull, file);
  }

  std::string data;
  std::uintmax_t room = 1 << 20;
  std::string other_writer;
  bool sync_fails = false;
};

TEST(AppendToFileTest, AFailedAppendIsCutBackUnlessOthersWroteMeanwhile) {
  struct Case {
    const char* name;
    std::uintmax_t room;
    std::string other_writer;
    bool sync_fails;
    std::string expected;
  };
  const std::string old = "old record\r\n";
  const Case cases[] = {
      {"fits", 100, "", false, old + "new record\r\n"},
      {"disk full at once", 0, "", false, old},
      {"disk full halfway", 5, "", false, old},
      {"sync fails", 100, "", true, old},
      {"another program appended meanwhile", 5, "x\r\n", false, old + "new rx\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    FailingDisk disk;
    disk.data = old;
    disk.room = c.room;
    disk.other_writer = c.other_writer;
    disk.sync_fails = c.sync_fails;
    ScopedOsFiles installed(disk);
    FileResult result = AppendToFile(folder / "Score.mx", "new record\r\n");
    EXPECT_EQ(result.ok(), c.expected == old + "new record\r\n");
    if (!result) {
      EXPECT_EQ(result.path(), folder / "Score.mx");
    }
    EXPECT_EQ(disk.data, c.expected);
  }
}

TEST(WriteFileAtomicallyTest, KeepsModeAndLinksAndRefusesWriteProtectedFiles) {
  TempFolder folder;
  fs::path real = folder / "grades" / "Class.mxo";
  fs::create_directories(real.parent_path());
  ASSERT_TRUE(WriteFileAtomically(real, "old"));
  fs::permissions(real, fs::perms::owner_read | fs::perms::owner_write);
  fs::create_symlink("grades/Class.mxo", folder / "Link.mxo");

  ASSERT_TRUE(WriteFileAtomically(folder / "Link.mxo", "new"));
  EXPECT_TRUE(fs::is_symlink(folder / "Link.mxo"));
  EXPECT_EQ(Read(real), "new");
  EXPECT_EQ(fs::status(real).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write);

  // Read-only by its mode bits: refused, also for the system administrator.
  fs::permissions(real, fs::perms::owner_read | fs::perms::group_read);
  FileResult refused = WriteFileAtomically(folder / "Link.mxo", "newer");
  EXPECT_EQ(refused.error(), FileError::kNotWritable);
  EXPECT_EQ(refused.Message("write"),
            "cannot write " + (folder / "Link.mxo").string() + ": it is write-protected");
  EXPECT_EQ(Read(real), "new");
  EXPECT_EQ(Names(real.parent_path()), std::vector<std::string>{"Class.mxo"});

  EXPECT_EQ(WriteFileAtomically(folder / "missing" / "x.ini", "x").error(), FileError::kNoFolder);
}

TEST(WriteFileAtomicallyTest, SyncsScoreFilesButNotSettingsAndNeverLeavesTemporaryFiles) {
  TempFolder folder;
  FailingDisk disk;
  ScopedOsFiles installed(disk);
  ASSERT_TRUE(WriteFileAtomically(folder / "Data.mxo", "scores"));
  EXPECT_EQ(disk.synced_files, 1);
  EXPECT_EQ(disk.synced_folders, 1);
  ASSERT_TRUE(WriteFileAtomically(folder / "MX.ini", "settings", Durability::kUnsynced));
  EXPECT_EQ(disk.synced_files, 1);
  EXPECT_EQ(disk.synced_folders, 1);

  // A full disk: the old contents stay, the partial temporary file goes.
  disk.room = 3;
  FileResult full = WriteFileAtomically(folder / "Data.mxo", "more scores");
  EXPECT_EQ(full.error(), FileError::kDiskFull);
  EXPECT_EQ(Read(folder / "Data.mxo"), "scores");
  EXPECT_EQ(Names(folder.path()), (std::vector<std::string>{"Data.mxo", "MX.ini"}));
}

TEST(WriteFileAtomicallyTest, RemovesItsOwnStaleTemporaryFilesOnly) {
  TempFolder folder;
  auto make = [&](const std::string& name, std::chrono::minutes age) {
    std::ofstream(folder / name) << "x";
    fs::last_write_time(folder / name, fs::file_time_type::clock::now() - age);
  };
  // Names of a save of Class.mxo that was killed: they never hold ".mxo", which file copying
  // would pick up.
  make(".Class_mxo.~123-456-7.tmp", std::chrono::minutes(30));    // stale: removed
  make(".Class_mxo.~123-456-8.tmp", std::chrono::minutes(0));     // a save under way: kept
  make(".Class_mxo.x.~123-456-9.tmp", std::chrono::minutes(30));  // another file's: kept
  make(".Class_mxo.~notours.tmp", std::chrono::minutes(30));      // not a temporary name: kept
  ASSERT_TRUE(WriteFileAtomically(folder / "Class.mxo", "new"));
  EXPECT_EQ(Names(folder.path()),
            (std::vector<std::string>{".Class_mxo.x.~123-456-9.tmp", ".Class_mxo.~123-456-8.tmp",
                                      ".Class_mxo.~notours.tmp", "Class.mxo"}));
  EXPECT_EQ(LockFileFor(folder / "Class.MXO"), folder / ".Class_MXO.lock");
}

TEST(ReadWholeFileTest, ReadsOnlyRegularFilesUpToTheLimit) {
  TempFolder folder;
  ASSERT_TRUE(WriteFileAtomically(folder / "ten", "0123456789"));
  fs::create_symlink("ten", folder / "link");
  fs::create_directory(folder / "folder");
  struct Case {
    fs::path path;
    std::uintmax_t limit;
    FileError expected;
  };
  const Case cases[] = {
      {folder / "ten", 10, FileError::kNone},
      {folder / "link", 10, FileError::kNone},
      {folder / "ten", 9, FileError::kTooLarge},
      {folder / "missing", 10, FileError::kMissing},
      {folder / "folder", 10, FileError::kNotRegular},
      {"/dev/zero", 10, FileError::kNotRegular},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path.string());
    FileValue<std::string> read = ReadWholeFile(c.path, c.limit);
    EXPECT_EQ(read.result().error(), c.expected);
    if (read) {
      EXPECT_EQ(*read, "0123456789");
    }
  }
  EXPECT_EQ(ReadWholeFile(folder / "ten", 9).result().Message("read"),
            "cannot read " + (folder / "ten").string() + ": it is larger than 9 bytes");
  EXPECT_EQ(FileResult(FileError::kTooLarge, "x", kMaxScoreFileBytes).Reason(),
            "it is larger than 64 MiB");

  std::istringstream in(std::string(2000, 'x'));
  EXPECT_EQ(ReadStream(in, 1999, "standard input").result().error(), FileError::kTooLarge);
  std::istringstream small("abc");
  EXPECT_EQ(ReadStream(small, 3, "standard input").value_or(""), "abc");
}

TEST(FileLockTest, ANestedTransactionOnTheSameFileFailsAtOnceInsteadOfWaitingForItself) {
  TempFolder folder;
  fs::path path = folder / "Data.mxo";
  ProfileTransaction outer(path);
  ASSERT_TRUE(outer.status());
  auto start = std::chrono::steady_clock::now();
  ProfileTransaction nested(path);
  EXPECT_EQ(nested.status().error(), FileError::kLocked);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
  EXPECT_FALSE(ProfileFile(path).WriteString("Misc", "Version", "1"));
  ASSERT_TRUE(outer.WriteString("Misc", "Version", "2"));
  ASSERT_TRUE(outer.Commit());
}

// A real full disk: a 64 KiB tmpfs (needs root; skipped elsewhere).
class FullDiskTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (::geteuid() != 0) GTEST_SKIP() << "mounting a tmpfs needs root";
    mount_point_ = folder_ / "disk";
    fs::create_directories(mount_point_);
    if (::mount("tmpfs", mount_point_.c_str(), "tmpfs", 0, "size=64k") != 0) {
      GTEST_SKIP() << "cannot mount a tmpfs here";
    }
    mounted_ = true;
  }
  void TearDown() override {
    if (mounted_) ::umount(mount_point_.c_str());
  }

  TempFolder folder_;
  fs::path mount_point_;
  bool mounted_ = false;
};

TEST_F(FullDiskTest, AnAppendThatDoesNotFitLeavesTheFileAsItWas) {
  fs::path score_file = mount_point_ / "Score.mx";
  std::string record = "Lee Ann  ES01 Arguments = 84  a1b2c3d4e5\r\n";
  ASSERT_TRUE(AppendToFile(score_file, record));
  // Fill the disk so that a large append fits only in part.
  std::string filler(40 * 1024, 'f');
  ASSERT_TRUE(WriteFileAtomically(mount_point_ / "filler", filler, Durability::kUnsynced));
  FileResult full = AppendToFile(score_file, std::string(32 * 1024, 'r'));
  EXPECT_EQ(full.error(), FileError::kDiskFull);
  EXPECT_EQ(Read(score_file), record);

  // A rewrite that does not fit keeps the old file and leaves no temporary file.
  EXPECT_EQ(WriteFileAtomically(mount_point_ / "filler", filler + filler).error(),
            FileError::kDiskFull);
  EXPECT_EQ(Read(mount_point_ / "filler"), filler);
  EXPECT_EQ(Names(mount_point_), (std::vector<std::string>{"Score.mx", "filler"}));
}

}  // namespace
}  // namespace mx
