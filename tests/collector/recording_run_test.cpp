#include "collector/recording_run.h"

#include <gtest/gtest.h>

#include <functional>

#include "fixtures.h"

namespace mx {
namespace {

namespace fs = std::filesystem;
using testing::ScoreText;
using testing::TempFolder;
using testing::WriteText;

class RecordingLog : public RecordingUi {
 public:
  void SetHeading(const std::string& text) override { headings.push_back(text); }
  void ShowMessage(const std::string& text) override { messages.push_back(text); }
  bool AskYesNo(const std::string&, Icon) override { return false; }
  void ShowScoreFile(const ScoreFileIntake& intake) override { reads.push_back(intake.status); }
  void ShowFirstStudent() override { ++first_student_shown; }
  void PumpEvents() override {
    if (on_pump) on_pump();
  }

  std::vector<std::string> headings;
  std::vector<std::string> messages;
  std::vector<ScoreFileStatus> reads;
  int first_student_shown = 0;
  std::function<void()> on_pump;
};

TEST(DriveListTest, ListsVolumesAsTheyComeAndGo) {
  DriveList list;
  EXPECT_EQ(list.Texts(), (std::vector<std::string>{
                              " Please insert a flash", " drive! (If you already",
                              " have one inserted,", " remove it and then", " insert it again.)"}));
  EXPECT_FALSE(list.MountPointAt(0));
  EXPECT_FALSE(list.Arrive({"/media/t/KINGSTON", "Kingston"}));
  list.Arrive({"/media/t/sd", ""});
  EXPECT_EQ(list.Texts(), (std::vector<std::string>{"/media/t/KINGSTON - KINGSTON",
                                                    "/media/t/sd - REMOVABLE DRIVE"}));
  list.MarkRecorded("/media/t/KINGSTON/");
  EXPECT_EQ(list.Texts()[0], "/media/t/kingston - kingston");
  EXPECT_EQ(list.FirstUnrecorded(), "/media/t/sd");
  // Inserted again without a removal: one entry, at the end, not recorded.
  EXPECT_TRUE(list.Arrive({"/media/t/KINGSTON", "Kingston"}));
  EXPECT_EQ(list.Texts(), (std::vector<std::string>{"/media/t/sd - REMOVABLE DRIVE",
                                                    "/media/t/KINGSTON - KINGSTON"}));
  EXPECT_EQ(list.MountPointAt(1), "/media/t/KINGSTON");
  EXPECT_TRUE(list.Remove("/media/t/sd"));
  EXPECT_FALSE(list.Remove("/media/t/sd"));
  EXPECT_EQ(list.VolumeOf("/media/t/KINGSTON/MX"), "/media/t/KINGSTON");
  EXPECT_FALSE(list.VolumeOf("/media/t/KINGSTONE"));

  const std::pair<std::string, std::string> labels[] = {
      {"", "REMOVABLE DRIVE"},        {"   ", "REMOVABLE DRIVE"},
      {"NO NAME", "REMOVABLE DRIVE"}, {"MY NO NAME X", "REMOVABLE DRIVE"},
      {"no name", "NO NAME"},         {"Ann's Stick", "ANN'S STICK"}};
  for (const auto& [label, shown] : labels) EXPECT_EQ(VolumeDisplayLabel(label), shown) << label;
}

TEST(CollectingStateTest, AutorecordClicksAndRemovals) {
  CollectingState state;
  OnVolumeArrived(state, {"/media/a", "A"});
  OnVolumeArrived(state, {"/media/b", "B"});
  EXPECT_FALSE(AutorecordTick(state));  // off
  EXPECT_EQ(ToggleAutorecord(state),
            "Autorecord records scores from all folders of inserted disks");
  state.busy = true;
  EXPECT_FALSE(AutorecordTick(state));
  state.busy = false;
  state.drives.MarkRecorded("/media/a");
  EXPECT_TRUE(AutorecordTick(state));
  EXPECT_EQ(state.location, "/media/b");
  EXPECT_EQ(ToggleAutorecord(state), "Autorecord is now off");

  EXPECT_TRUE(PickDrive(state, 0));
  EXPECT_EQ(state.location, "/media/a");
  EXPECT_FALSE(PickDrive(state, 5));

  state.location = "/media/a/MX";
  state.found_folders = {"/media/a/MX", "/media/a/old"};
  state.location_title = "Click down arrow for 2 score files";
  OnVolumeRemoved(state, "/media/b");  // another volume: the location's list stays
  EXPECT_EQ(state.found_folders.size(), 2u);
  OnVolumeRemoved(state, "/media/a");
  EXPECT_TRUE(state.found_folders.empty());
  EXPECT_EQ(state.location_title, "Student score-file (\"Score.mx\") at");
}

TEST(RecordingTextsTest, UseTheSingularOnlyForOne) {
  struct Case {
    RunCounters counters;
    std::string expected;
  };
  const Case cases[] = {
      {{0, 0, 1}, "0 score files and 0 scores processed (1 folder searched on drive /m)"},
      {{1, 1, 2}, "1 score file and 1 score processed (2 folders searched on drive /m)"},
      {{3, 12, 0}, "3 score files and 12 scores processed (0 folders searched on drive /m)"},
  };
  for (const Case& c : cases) EXPECT_EQ(DriveSummary(c.counters, "/m"), c.expected);
  EXPECT_EQ(ProcessedText(1), "I processed 1 score.");
  EXPECT_EQ(ProcessedText(0), "I processed 0 scores.");
  EXPECT_EQ(FoundFilesTitle(3), "Click down arrow for 3 score files");
  EXPECT_EQ(NormalizeLocation("/media/a/MX/  "), "/media/a/MX");
  EXPECT_EQ(NormalizeLocation("/"), "/");
}

class RecordingRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    drive_ = folder_ / "media/STICK";
    WriteText(drive_ / "MX/Score.mx", ScoreText({{"Lee", "Ann", "Logic", 70}}));
    WriteText(drive_ / "Backup/Old/SCORE.MX",
              ScoreText({{"Brown", "Bob", "Logic", 40}, {"Brown", "Bob", "Ethics", 60}}));
    WriteText(drive_ / "Zed/Score.mx", ScoreText({{"Cruz", "Cy", "Ethics", 90}}));
    fs::create_directories(drive_ / "Empty");
    // Links are not followed: neither the loop back to the drive nor a second way into MX.
    fs::create_directory_symlink(drive_, drive_ / "Empty/loop");
    fs::create_directory_symlink(drive_ / "MX", drive_ / "Linked MX");
    target_.collection_box = "Class";
    target_.folders = {folder_ / "data", folder_ / "Desktop/Dropbox/MX"};
    target_.temp_ini = folder_ / "data/Temp.ini";
    fs::create_directories(target_.folders.data_folder);
    OnVolumeArrived(state_, {drive_.string(), "Stick"});
  }

  TempFolder folder_;
  fs::path drive_;
  RecordingTarget target_;
  CollectingState state_;
  RecordingLog log_;
};

TEST_F(RecordingRunTest, SearchesADriveDepthFirstAndRecordsEveryScoreFile) {
  state_.autorecord = true;
  ASSERT_TRUE(AutorecordTick(state_));
  RunResult result = RunRecording(RecordCommand::kFromDrive, state_, target_, log_);
  ASSERT_TRUE(result.ran);
  EXPECT_TRUE(result.searched);
  EXPECT_TRUE(result.bring_to_front);
  EXPECT_EQ(result.counters.files, 3);
  EXPECT_EQ(result.counters.lines, 4);
  EXPECT_EQ(result.counters.folders, 6);
  const std::string d = drive_.string();
  EXPECT_EQ(log_.headings,
            (std::vector<std::string>{
                "Searching " + d, "Searching " + d + "/Backup", "Searching " + d + "/Backup/Old",
                "I processed 2 scores.", "Searching " + d + "/Empty", "Searching " + d + "/MX",
                "I processed 3 scores.", "Searching " + d + "/Zed", "I processed 4 scores.",
                "3 score files and 4 scores processed (6 folders searched on "
                "drive " +
                    d + ")"}));
  EXPECT_EQ(state_.found_folders,
            (std::vector<std::string>{d + "/Backup/Old", d + "/MX", d + "/Zed"}));
  EXPECT_EQ(state_.location_title, "Click down arrow for 3 score files");
  EXPECT_EQ(state_.location, d + "/Zed");
  EXPECT_FALSE(state_.busy);
  EXPECT_EQ(log_.first_student_shown, 4);  // after each file and at the end
  EXPECT_FALSE(state_.drives.FirstUnrecorded());
  ProfileDocument collection = ProfileFile(target_.folders.data_folder / "Class.mxo").Load();
  EXPECT_EQ(collection.ReadKeys(kNamesSection),
            (std::vector<std::string>{"Brown Bob", "Lee Ann", "Cruz Cy"}));
  // Autorecord does not search the drive again.
  EXPECT_FALSE(AutorecordTick(state_));
}

TEST_F(RecordingRunTest, ADriveThatDisappearsEndsTheSearchWithWhatItFound) {
  log_.on_pump = [this] { fs::remove_all(drive_); };
  state_.location = drive_.string();
  RunResult result = RunRecording(RecordCommand::kManual, state_, target_, log_);
  EXPECT_EQ(result.counters.files, 1);
  EXPECT_EQ(state_.found_folders.size(), 1u);
  EXPECT_EQ(
      log_.headings.back(),
      "1 score file and 2 scores processed (6 folders searched on drive " + drive_.string() + ")");
}

TEST_F(RecordingRunTest, RecordsAFolderOrAScoreFileLocation) {
  state_.location = (drive_ / "MX").string() + "/ ";
  state_.autorecord = true;
  RunResult result = RunRecording(RecordCommand::kManual, state_, target_, log_);
  EXPECT_FALSE(result.searched);
  EXPECT_FALSE(state_.autorecord);  // Record turns autorecord off
  EXPECT_EQ(log_.headings,
            (std::vector<std::string>{"Autorecord is now off", "I processed 1 score."}));

  log_.headings.clear();
  state_.location = (drive_ / "Backup/Old/SCORE.MX").string();
  RunRecording(RecordCommand::kManual, state_, target_, log_);
  EXPECT_EQ(log_.headings, std::vector<std::string>{"I processed 2 scores."});

  log_.headings.clear();
  state_.location = (drive_ / "Empty").string();
  result = RunRecording(RecordCommand::kManual, state_, target_, log_);
  EXPECT_EQ(result.counters.files, 0);
  EXPECT_EQ(log_.headings, std::vector<std::string>{"No score file"});
}

TEST_F(RecordingRunTest, RefusesAnEmptyCollectionBoxAndASecondRun) {
  state_.location = drive_.string();
  target_.collection_box = "  ";
  EXPECT_FALSE(RunRecording(RecordCommand::kManual, state_, target_, log_).ran);
  EXPECT_EQ(log_.messages, std::vector<std::string>{
                               "Type a filename ending in \".mxo\" in the SCORE COLLECTION box!"});
  target_.collection_box = "Class";
  state_.busy = true;
  EXPECT_FALSE(RunRecording(RecordCommand::kManual, state_, target_, log_).ran);
  EXPECT_TRUE(log_.headings.empty());
}

TEST_F(RecordingRunTest, ReportsFakedLinesAfterReadingTheFile) {
  std::string text = ScoreText({{"Lee", "Ann", "Logic", 72}});
  text.replace(text.find("= 72"), 4, "= 92");
  WriteText(drive_ / "MX/Score.mx", text);
  state_.location = (drive_ / "MX").string();
  RunRecording(RecordCommand::kManual, state_, target_, log_);
  ASSERT_EQ(log_.messages.size(), 1u);
  EXPECT_EQ(log_.messages[0].rfind("These scores are faked", 0), 0u);
  EXPECT_EQ(log_.headings, std::vector<std::string>{"I processed 1 score."});
}

TEST_F(RecordingRunTest, FindsTheScoreFileToView) {
  DriveList& drives = state_.drives;
  EXPECT_EQ(ScoreFileToView((drive_ / "MX").string(), drives), drive_ / "MX/Score.mx");
  // On a listed volume the usual folders are tried after the location itself.
  EXPECT_EQ(ScoreFileToView((drive_ / "Empty").string(), drives), drive_ / "MX/Score.mx");
  EXPECT_EQ(ScoreFileToView((drive_ / "Zed/Score.mx").string(), drives), drive_ / "Zed/Score.mx");
  EXPECT_EQ(ScoreFileToView((folder_ / "data").string(), drives), std::nullopt);
  EXPECT_EQ(ScoreFileToView("MX", drives), std::nullopt);  // a relative location
  fs::remove_all(drive_ / "MX");
  WriteText(drive_ / "moralix/score.mx", "");
  EXPECT_EQ(ScoreFileToView((drive_ / "Empty").string(), drives), drive_ / "moralix/score.mx");
}

TEST_F(RecordingRunTest, BrowsedPathsAndEmailedScores) {
  EXPECT_EQ(LocationFromBrowsedPath("/media/t/STICK/MX/SCORE.MX"), "/media/t/STICK/MX");
  EXPECT_EQ(LocationFromBrowsedPath("/media/t/STICK/MX"), "/media/t/STICK/MX");

  std::string text = ScoreText({{"Lee", "Ann", "Logic", 70}});
  std::optional<fs::path> docs = StoreEmailedScoreFile(target_.folders.data_folder, text);
  ASSERT_TRUE(docs);
  EXPECT_EQ(*docs, target_.folders.data_folder / "Docs");
  EXPECT_EQ(testing::ReadText(*docs / "Score.mx"), text);
  state_.location = docs->string();
  RunRecording(RecordCommand::kManual, state_, target_, log_);
  EXPECT_EQ(log_.headings, std::vector<std::string>{"I processed 1 score."});
}

}  // namespace
}  // namespace mx
