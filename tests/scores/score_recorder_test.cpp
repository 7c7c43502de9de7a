#include "scores/score_recorder.h"

#include <gtest/gtest.h>

#include <map>
#include <thread>
#include <vector>

#include "common/file_io.h"
#include "common/random.h"
#include "scores/completion_message.h"
#include "scores/score_file_reader.h"
#include "scores/score_record.h"
#include "temp_folder.h"

namespace mx {
namespace {

namespace fs = std::filesystem;

class FakeFiles : public ScoreFileSystem {
 public:
  void CreateFolder(const fs::path& folder) override { folders.push_back(folder); }
  WriteTestOutcome CreateEmptyFile(const fs::path& file) override {
    test_files.push_back(file);
    std::size_t attempt = test_files.size() - 1;
    return attempt < outcomes.size() ? outcomes[attempt] : WriteTestOutcome::kOk;
  }
  bool LacksFinalLineEnd(const fs::path& file) override {
    const std::string& text = contents[file];
    return !text.empty() && text.back() != '\r' && text.back() != '\n';
  }
  FileResult Append(const fs::path& file, std::string_view bytes) override {
    ++appends;
    if (!append_works) return FileResult(FileError::kDiskFull, file);
    contents[file].append(bytes);
    return {};
  }

  std::vector<WriteTestOutcome> outcomes;  // of the write tests, in order; then kOk
  bool append_works = true;
  std::vector<fs::path> folders;
  std::vector<fs::path> test_files;
  std::map<fs::path, std::string> contents;
  int appends = 0;
};

class CountingAlerts : public RecorderAlerts {
 public:
  void Beep() override { events.push_back("beep"); }
  void ShowMessage(const std::string& text) override { events.push_back(text); }
  std::vector<std::string> events;
};

class AppendScoreRecordTest : public ::testing::Test {
 protected:
  bool Record(bool noisy) {
    return AppendScoreRecord(folder_, "Lee", "Ann", "ES00 Introduction", 84, noisy,
                             {files_, alerts_, random_});
  }
  std::string ScoreFile() { return files_.contents[folder_ / "Score.mx"]; }

  fs::path folder_ = "/data/MX";
  FakeFiles files_;
  CountingAlerts alerts_;
  Random random_ = Random::Fixed(1);
};

TEST_F(AppendScoreRecordTest, AppendsOneGenuineRecordWithItsLineEnd) {
  EXPECT_TRUE(Record(true));
  EXPECT_EQ(files_.folders, std::vector<fs::path>{folder_});
  EXPECT_EQ(files_.test_files, std::vector<fs::path>{folder_ / "Temp.tmp"});
  EXPECT_EQ(files_.appends, 1);
  std::string text = ScoreFile();
  ASSERT_EQ(text.substr(text.size() - 2), "\r\n");
  std::string line = text.substr(0, text.size() - 2);
  EXPECT_TRUE(ScoreLineIsGenuine(line));
  EXPECT_EQ(line.substr(5), " Lee Ann: ES00 Introduction = 84");
  EXPECT_TRUE(alerts_.events.empty());

  EXPECT_TRUE(Record(true));
  EXPECT_EQ(ReadScoreText(ScoreFile()).genuine.size(), 2u);
}

TEST_F(AppendScoreRecordTest, WriteTestFailuresWarnThreeTimesThenGiveUp) {
  using O = WriteTestOutcome;
  const std::string wp = "Remove write-protection from your flash drive.";
  const std::string nr = "Check that your flash drive is properly inserted.";
  const std::string other = "Check to see if your flash drive is all right.";
  const std::string failed =
      "Sorry, but I couldn\x92t record your score. Your disk may be bad (or full).";
  struct Case {
    std::vector<O> outcomes;
    bool noisy;
    bool recorded;
    std::vector<std::string> events;
  };
  const Case cases[] = {
      {{O::kWriteProtected}, true, true, {"beep", wp}},
      {{O::kNotReady, O::kOtherError}, true, true, {"beep", nr, "beep", other}},
      {{O::kNotReady, O::kOtherError, O::kWriteProtected}, false, true, {nr, other, wp}},
      {{O::kOtherError, O::kOtherError, O::kNotReady, O::kWriteProtected},
       true,
       false,
       {"beep", other, "beep", other, "beep", nr, failed}},
      {{O::kWriteProtected, O::kWriteProtected, O::kWriteProtected, O::kWriteProtected},
       false,
       false,
       {wp, wp, wp, failed}},
  };
  for (const Case& c : cases) {
    FakeFiles files;
    files.outcomes = c.outcomes;
    CountingAlerts alerts;
    bool recorded =
        AppendScoreRecord(folder_, "Lee", "Ann", "T", 50, c.noisy, {files, alerts, random_});
    EXPECT_EQ(recorded, c.recorded);
    EXPECT_EQ(alerts.events, c.events);
    EXPECT_EQ(files.test_files.size(), std::min<std::size_t>(4, c.outcomes.size() + 1));
    EXPECT_EQ(files.appends, c.recorded ? 1 : 0);
  }
}

TEST_F(AppendScoreRecordTest, AFailedAppendIsReported) {
  files_.append_works = false;
  EXPECT_FALSE(Record(true));
  EXPECT_EQ(alerts_.events, std::vector<std::string>{std::string(kRecordFailedMessage)});
}

TEST_F(AppendScoreRecordTest, ALastLineWithoutLineEndIsEndedFirst) {
  Random other(Random::Fixed(9));
  std::string earlier = MakeScoreLine("Lee", "Ann", "ES01", 60, other);
  files_.contents[folder_ / "Score.mx"] = earlier;
  EXPECT_TRUE(Record(false));
  ScoreFileReading reading = ReadScoreText(ScoreFile());
  EXPECT_EQ(reading.genuine.size(), 2u);
  EXPECT_TRUE(reading.faked.empty());
  EXPECT_EQ(ScoreFile().substr(0, earlier.size() + 2), earlier + "\r\n");
}

TEST(DiskScoreFileSystem, RecordsSurviveAsBytesOnDisk) {
  testing::TempFolder temp;
  fs::path folder = temp.path() / "deep" / "MX";
  DiskScoreFileSystem files;
  CountingAlerts alerts;
  Random random = Random::Fixed(5);
  for (int score = 1; score <= 20; ++score) {
    ASSERT_TRUE(AppendScoreRecord(folder, "M\xFCller", "J\xF6rg", "\xC9tude \x93one\x94", score,
                                  true, {files, alerts, random}));
  }
  EXPECT_TRUE(alerts.events.empty());
  EXPECT_TRUE(fs::exists(folder / "Temp.tmp"));
  EXPECT_EQ(fs::file_size(folder / "Temp.tmp"), 0u);
  FileValue<std::string> text = ReadWholeFile(folder / "Score.mx", kMaxScoreFileBytes);
  ASSERT_TRUE(text);
  ScoreFileReading reading = ReadScoreText(*text);
  ASSERT_EQ(reading.genuine.size(), 20u);
  EXPECT_EQ(reading.genuine[19].student, "M\xFCller J\xF6rg");
  EXPECT_EQ(reading.genuine[19].title, "\xC9tude \x93one\x94");
  EXPECT_EQ(reading.genuine[19].score, 20);
}

TEST(DiskScoreFileSystem, WriteTestFailuresByKind) {
  testing::TempFolder temp;
  DiskScoreFileSystem files;
  EXPECT_EQ(files.CreateEmptyFile(temp.path() / "Temp.tmp"), WriteTestOutcome::kOk);
  EXPECT_EQ(files.CreateEmptyFile(temp.path() / "gone" / "Temp.tmp"), WriteTestOutcome::kNotReady);
  fs::create_directories(temp.path() / "Temp.tmp.d");
  EXPECT_EQ(files.CreateEmptyFile(temp.path() / "Temp.tmp.d"), WriteTestOutcome::kOtherError);

  ASSERT_TRUE(AppendToFile(temp.path() / "a", "x\r\n"));
  ASSERT_TRUE(AppendToFile(temp.path() / "b", "x"));
  EXPECT_FALSE(files.LacksFinalLineEnd(temp.path() / "a"));
  EXPECT_TRUE(files.LacksFinalLineEnd(temp.path() / "b"));
  EXPECT_FALSE(files.LacksFinalLineEnd(temp.path() / "missing"));
}

TEST(DiskScoreFileSystem, TwoRecordersAtOnceNeverMixTheirRecords) {
  testing::TempFolder temp;
  constexpr int kRecordsEach = 400;
  auto record_many = [&](std::uint64_t seed, const char* first_name) {
    DiskScoreFileSystem files;
    CountingAlerts alerts;
    Random random = Random::Fixed(seed);
    std::string title(40, 'x');
    for (int i = 0; i < kRecordsEach; ++i) {
      AppendScoreRecord(temp.path(), "Lee", first_name, title, 1 + i % 100, false,
                        {files, alerts, random});
    }
  };
  std::thread one(record_many, 1, "Ann");
  std::thread two(record_many, 2, "Bob");
  one.join();
  two.join();
  ScoreFileReading reading =
      ReadScoreText(*ReadWholeFile(temp.path() / "Score.mx", kMaxScoreFileBytes));
  // A recorder that looks at the end of the file while the other is writing may start with a line
  // end of its own: an empty line at worst, never a lost or damaged record.
  EXPECT_EQ(reading.genuine.size(), 2u * kRecordsEach);
  EXPECT_TRUE(reading.faked.empty());
}

TEST(CompletionMessage, BothVariantsAndTheMusicLine) {
  const std::string head =
      "Ann Lee, you completed exercise \"ES00 Introduction\" at 84%!\r\n\r\n"
      "Your score was added to file Score.mx on your ";
  const std::string tail =
      "\r\n\r\nYou can do the exercise again if you still feel shaky about the problems; if you "
      "complete the exercise several times, your highest level counts. Or you can use the FILE "
      "menu to pick and load a new exercise set.";
  const std::string computer =
      "computer. Use the TOOLS menu to view your scores, e-mail them to your teacher, or copy "
      "them to a flash drive to bring to your teacher.";
  const std::string flash =
      "flash drive. Use the TOOLS menu to view your scores or e-mail them to your teacher. You "
      "can also bring your flash drive (with your scores) to your teacher.";
  const std::string music = "\r\n\r\nYou can click the screen to end the music.";
  EXPECT_EQ(CompletionMessage("Ann", "Lee", "ES00 Introduction", 84, false, false),
            head + computer + tail);
  EXPECT_EQ(CompletionMessage("Ann", "Lee", "ES00 Introduction", 84, true, false),
            head + flash + tail);
  EXPECT_EQ(CompletionMessage("Ann", "Lee", "ES00 Introduction", 84, false, true),
            head + computer + tail + music);
}

}  // namespace
}  // namespace mx
