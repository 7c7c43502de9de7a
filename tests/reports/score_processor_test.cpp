/*
 * Drives ScoreProcessor end to end in a temporary folder tree. Each test writes a settings file,
 * starts a processor through Open, and calls its actions: browsing, recording, viewing, erasing,
 * ticks, clipboard checks, reports, charts, toggles and exit. It then checks the resulting screen,
 * the files in the data folder and what the host was told or asked. RecordingHost implements
 * TallyHost by counting screen changes and focus requests, keeping the clipboard text, and passing
 * messages and yes/no questions to scripted prompts. This lets each test assert on what the user
 * would see and answer.
 */
#include "reports/score_processor.h"

#include <gtest/gtest.h>

#include "../collector/fixtures.h"
#include "collector/erase_student.h"
#include "common/text.h"
#include "reports/report.h"
#include "scores/score_block_encoder.h"

namespace mx {
namespace {

namespace fs = std::filesystem;
using testing::ReadText;
using testing::Record;
using testing::ScoreText;
using testing::TempFolder;
using testing::WriteText;

class RecordingHost : public TallyHost {
 public:
  void ScreenChanged() override { ++changes; }
  void ShowMessage(const std::string& text) override { prompts.ShowMessage(text); }
  bool AskYesNo(const std::string& text, Icon icon) override {
    return prompts.AskYesNo(text, icon);
  }
  void BringToFront() override { ++brought_to_front; }
  void FocusCollectionBox() override { ++focused_collection_box; }
  void SetClipboardText(const std::string& text) override { clipboard = text; }

  // Keeps every message and question shown, and answers each question from its preset answers list
  // in turn.
  testing::ScriptedPrompts prompts;
  int changes = 0;
  int brought_to_front = 0;
  int focused_collection_box = 0;
  // Starts as "untouched", so a test can tell whether the processor wrote the clipboard at all.
  std::string clipboard = "untouched";
};

// Two scores for one student and one for another across two exercises. ScoreFolder writes them to
// a Score.mx file.
const std::vector<Record> kClass = {
    {"Lee", "Ann", "Logic", 90}, {"Lee", "Ann", "Ethics", 60}, {"Cruz", "Cy", "Logic", 40}};

class ScoreProcessorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Each test starts from a settings file holding only a version, so every other setting begins
    // at its default.
    WriteText(data_ / "Moratally.ini", "[Moratally]\r\nVersion=20190325\r\n");
  }

  // Replaces any earlier processor, so a second Open reads what the first one saved at exit. The
  // data folder comes first in folders, and today is fixed so report and chart dates can be
  // checked.
  ScoreProcessor& Open(std::vector<std::string> arguments = {}) {
    TallyStart start;
    start.folders = {data_, folder_ / "Desktop" / "Dropbox" / "MX"};
    start.program = folder_ / "bin" / "moratally";
    start.arguments = std::move(arguments);
    start.default_student_disk = (folder_ / "media").string();
    start.today = [] { return LocalDateTime{2019, 3, 25, 9, 0, 0}; };
    processor_ = std::make_unique<ScoreProcessor>(std::move(start), host_);
    processor_->Start();
    return *processor_;
  }

  // A folder holding a score file of these records.
  fs::path ScoreFolder(const std::string& name, const std::vector<Record>& records) {
    fs::path folder = folder_ / name;
    WriteText(folder / "Score.mx", ScoreText(records));
    return folder;
  }

  std::string Setting(const std::string& key) {
    return ProfileFile(data_ / "Moratally.ini").ReadString("Moratally", key, "<none>");
  }

  TempFolder folder_;
  fs::path data_ = folder_ / "MX";
  RecordingHost host_;
  std::unique_ptr<ScoreProcessor> processor_;
};

TEST_F(ScoreProcessorTest, StartsOnTheCollectionWithTheSettingsWritten) {
  WriteText(folder_ / "elsewhere" / "Class.MXO", "[Names]\r\nLee Ann=!\r\n");
  // The first argument names a collection in another folder. It is read and shown at start, its
  // folder is saved as Datapath1, and the arguments, joined by a space, are saved as Parms.
  ScoreProcessor& tally = Open({(folder_ / "elsewhere" / "Class.MXO").string(), "x"});
  const TallyScreen& screen = tally.screen();
  EXPECT_EQ(screen.collection_box, (folder_ / "elsewhere" / "Class.MXO").string());
  EXPECT_EQ(screen.students, (std::vector<std::string>{"Lee Ann"}));
  EXPECT_EQ(screen.student_title, "1 name");
  EXPECT_EQ(screen.location_box, (folder_ / "media").string());
  EXPECT_EQ(screen.title, " Moratally (Moralix's Score Processor)");
  EXPECT_EQ(screen.drives.front(), " Please insert a flash");
  EXPECT_EQ(Setting("Datapath1"), (folder_ / "elsewhere").string());
  EXPECT_EQ(Setting("Parms"), (folder_ / "elsewhere" / "Class.MXO").string() + " x");
  EXPECT_EQ(Setting("DataPath"), data_.string());
  EXPECT_EQ(tally.layout(), TallyLayout::kNormal);
  EXPECT_TRUE(host_.prompts.messages.empty());
}

TEST_F(ScoreProcessorTest, TheOptionsShowTheirHintsAndAStudentHisSummary) {
  ScoreProcessor& tally = Open();
  tally.BrowsedFolder(ScoreFolder("usb", kClass).string());
  tally.RecordManually();
  tally.ViewCollection();
  // The student shown after recording stays highlighted in the collection.
  EXPECT_EQ(tally.screen().student, std::optional<std::string>("Cruz Cy"));
  tally.ShowEveryStudent();
  ASSERT_EQ(tally.screen().students, (std::vector<std::string>{"Cruz Cy", "Lee Ann"}));
  EXPECT_EQ(tally.screen().exercises, (std::vector<std::string>{"Ethics", "Logic"}));

  // Asking for one student while none is clicked only shows a hint and leaves the view as it was.
  tally.ShowOneStudent();
  EXPECT_EQ(host_.prompts.messages.back(),
            "To view scores from just ONE student,\r\nclick the name of that student.");
  EXPECT_FALSE(tally.screen().one_student());

  // An empty selection likewise gives a hint and keeps every exercise.
  tally.ShowSelectedExercises({});
  EXPECT_TRUE(StartsWith(host_.prompts.messages.back(), "To select just some exercises"));
  EXPECT_FALSE(tally.screen().selected_exercises);

  // Clicking a student turns the exercises into "title = score" lines under a heading that
  // averages them: (60 + 90) / 2 = 75.00.
  tally.ClickStudent("Lee Ann");
  EXPECT_EQ(tally.screen().heading, "2 exercises done at 75.00 average  -  Lee Ann");
  EXPECT_EQ(tally.screen().exercises, (std::vector<std::string>{"Ethics = 60", "Logic = 90"}));

  tally.ShowEveryStudent();
  tally.ShowSelectedExercises({"Logic"});
  EXPECT_TRUE(tally.screen().selected_exercises);
  EXPECT_EQ(tally.screen().exercises, (std::vector<std::string>{"Logic"}));
  tally.ClickStudent("Cruz Cy");
  // With one exercise selected, the heading names it as the one selected exercise instead of
  // giving a count.
  EXPECT_EQ(tally.screen().heading, "The one selected exercise done at 40.00 average  -  Cruz Cy");

  // The selection is kept at exit and restored at the next start.
  tally.Exit();
  // All is saved as 0 while a selection is in force; without one it is 1, as checked in the exit
  // test.
  EXPECT_EQ(Setting("All"), "0");
  ScoreProcessor& again = Open();
  EXPECT_TRUE(again.screen().selected_exercises);
  EXPECT_EQ(again.screen().exercises, (std::vector<std::string>{"Logic"}));
  again.ShowAllExercises();
  EXPECT_EQ(again.screen().exercises.size(), 2u);
}

TEST_F(ScoreProcessorTest, ErasingAsksAndWorksOnTheFileAsAnotherProgramLeftIt) {
  ScoreProcessor& tally = Open();
  tally.BrowsedFolder(ScoreFolder("usb", kClass).string());
  tally.RecordManually();
  tally.ViewCollection();
  tally.ClickStudent("Lee Ann");

  // Another program (a second recorder) adds a student after the window showed the collection.
  TallyStart other_start;
  // The second processor shares the same folders and so the same Data.mxo, which changes that file
  // behind the first one's view.
  other_start.folders = tally.folders();
  RecordingHost other_host;
  ScoreProcessor other(other_start, other_host);
  other.Start();
  other.BrowsedFolder(ScoreFolder("mail", {{"Diaz", "Dee", "Logic", 70}}).string());
  other.RecordManually();

  // The first question is answered No and the second Yes.
  host_.prompts.answers = {false, true};
  tally.EraseStudent();  // the view is read again first; No keeps everything
  EXPECT_EQ(tally.screen().students, (std::vector<std::string>{"Cruz Cy", "Diaz Dee", "Lee Ann"}));
  EXPECT_EQ(tally.screen().student, std::optional<std::string>("Lee Ann"));
  EXPECT_TRUE(StartsWith(host_.prompts.questions.back(),
                         "Do you want to erase the scores of Lee Ann from score collection file "));
  // Yes removes the student from the file, while the student added by the other processor stays.
  tally.EraseStudent();
  EXPECT_EQ(tally.screen().students, (std::vector<std::string>{"Cruz Cy", "Diaz Dee"}));
  EXPECT_FALSE(Contains(ReadText(data_ / "Data.mxo"), "Lee Ann"));

  tally.EraseStudent();  // no student highlighted now
  EXPECT_EQ(host_.prompts.messages.back(), kHighlightStudentToEraseMessage);
}

TEST_F(ScoreProcessorTest, ATickShowsACollectionChangedByAnotherProgram) {
  ScoreProcessor& tally = Open();
  EXPECT_TRUE(tally.screen().students.empty());
  WriteText(data_ / "Data.mxo", "[Names]\r\nNew Nell=!\r\n");
  // A tick rereads the collection file that was written from outside the processor.
  tally.Tick();
  EXPECT_EQ(tally.screen().students, (std::vector<std::string>{"New Nell"}));
}

TEST_F(ScoreProcessorTest, ANewCollectionIsCreatedByTypingItsName) {
  ScoreProcessor& tally = Open();
  tally.NewCollection();
  EXPECT_EQ(host_.prompts.messages.back(),
            "Type a new filename ending in \".mxo\" in the SCORE COLLECTION box!");
  EXPECT_EQ(host_.focused_collection_box, 1);
  // Typing a bare name and leaving the box gives period2.mxo in the data folder, and the file is
  // there once scores are recorded into it.
  tally.EditCollection("period2");
  tally.LeaveCollectionBox();
  EXPECT_EQ(tally.screen().heading, "Viewing score collection file");
  tally.BrowsedFolder(ScoreFolder("usb", kClass).string());
  tally.RecordManually();
  EXPECT_TRUE(fs::exists(data_ / "period2.mxo"));
  tally.FillCollectionDropDown();
  EXPECT_EQ(tally.screen().collection_box, "period2.mxo");
  EXPECT_EQ(tally.screen().collection_list, (std::vector<std::string>{"period2.mxo"}));

  // A box holding only spaces counts as empty when it is viewed.
  tally.EditCollection("  ");
  tally.ViewLastEditedBox();
  EXPECT_EQ(host_.prompts.messages.back(), kEmptyCollectionBoxMessage);
}

TEST_F(ScoreProcessorTest, AutorecordRecordsAnArrivingDriveOnce) {
  ScoreProcessor& tally = Open();
  fs::path drive = folder_ / "drive";
  WriteText(drive / "MX" / "Score.mx", ScoreText({{"Lee", "Ann", "Logic", 90}}));
  WriteText(drive / "other" / "deep" / "Score.mx", ScoreText({{"Cruz", "Cy", "Logic", 40}}));
  tally.VolumeArrived({drive.string(), "stick"});
  // A drive that has not been recorded yet is listed with its label in upper case.
  EXPECT_EQ(tally.screen().drives, (std::vector<std::string>{drive.string() + " - STICK"}));
  tally.Tick();  // autorecord is off
  EXPECT_FALSE(fs::exists(data_ / "Data.mxo"));

  tally.ToggleAutorecord();
  EXPECT_EQ(tally.screen().heading, "Autorecord records scores from all folders of inserted disks");
  tally.Tick();
  // Every folder of the drive is searched, not just MX, so the deep copy is found too. The count
  // of four covers the drive and its three subfolders.
  EXPECT_EQ(
      tally.screen().run_summary,
      "2 score files and 2 scores processed (4 folders searched on drive " + drive.string() + ")");
  // After recording, the drive's entry turns lower case. The next tick then leaves both the
  // collection file and the front-window count unchanged.
  EXPECT_EQ(tally.screen().drives,
            (std::vector<std::string>{ToLowerAscii(drive.string()) + " - stick"}));
  EXPECT_EQ(tally.screen().location_list.size(), 2u);
  EXPECT_EQ(tally.screen().location_title, "Click down arrow for 2 score files");
  EXPECT_EQ(host_.brought_to_front, 1);
  EXPECT_FALSE(tally.screen().recording);
  std::string recorded = ReadText(data_ / "Data.mxo");
  tally.Tick();  // recorded drives are not searched again
  EXPECT_EQ(host_.brought_to_front, 1);
  EXPECT_EQ(ReadText(data_ / "Data.mxo"), recorded);
  tally.ViewCollection();
  EXPECT_EQ(tally.screen().students, (std::vector<std::string>{"Cruz Cy", "Lee Ann"}));
}

TEST_F(ScoreProcessorTest, AnEmailedBlockIsRecordedOnceAndTheTutorsOwnIgnored) {
  ScoreProcessor& tally = Open();
  std::string block = EncodeScoreBlock(ScoreText({{"Lee", "Ann", "Logic", 90}}), "Ann", "Lee",
                                       std::chrono::year_month_day{});
  // Quoted in a reply: every line begins with "> ".
  std::string mail = "> ";
  // Every newline becomes a newline plus "> ", so the block must still be found inside quoted
  // text.
  for (char c : block) mail += c == '\n' ? std::string("\n> ") : std::string(1, c);

  // A block the tutor itself put on the clipboard is not recorded, and the clipboard is left
  // alone.
  EXPECT_FALSE(tally.CheckClipboard(mail, /*from_tutor=*/true));
  EXPECT_EQ(host_.clipboard, "untouched");
  // Text without a complete block is turned down.
  EXPECT_FALSE(tally.CheckClipboard("no block here ===-==-=== only one", false));

  EXPECT_TRUE(tally.CheckClipboard(mail, false));
  // A recorded block is replaced on the clipboard by a thank-you text, and the location box moves
  // to the Docs folder under the data folder.
  EXPECT_EQ(host_.clipboard, "\r\n\r\nThanks, I recorded the scores!\r\n\r\n");
  EXPECT_EQ(tally.screen().location_box, (data_ / "Docs").string());
  EXPECT_EQ(tally.screen().heading, "1 exercise done at 90.00 average  -  Lee Ann");
  EXPECT_TRUE(Contains(ReadText(data_ / "Data.mxo"), "Lee Ann="));
  // When the clipboard could not be emptied, the same block is not recorded again.
  EXPECT_FALSE(tally.CheckClipboard(mail, false));

  // A block already there at start is only taken off.
  host_.clipboard = "untouched";
  TallyStart start;
  start.folders = tally.folders();
  ScoreProcessor starting(start, host_);
  // With window_exists false, the clipboard ends up empty instead of holding the thank-you text.
  EXPECT_TRUE(starting.CheckClipboard(block, false, /*window_exists=*/false));
  EXPECT_EQ(host_.clipboard, "");
}

TEST_F(ScoreProcessorTest, TheReportIsWhatTheWindowShowsAndFailuresAreTold) {
  ScoreProcessor& tally = Open();
  // With no exercises on screen, the report is empty and a message explains why.
  EXPECT_EQ(tally.MakeReport(), "");
  EXPECT_EQ(host_.prompts.messages.back(), "I have no exercises to print about.");

  tally.BrowsedFolder(ScoreFolder("usb", kClass).string());
  tally.RecordManually();
  tally.ViewCollection();
  tally.ShowEveryStudent();
  std::string report = tally.MakeReport();
  EXPECT_TRUE(StartsWith(report, "Moralix Scores  -  25 March 2019\r\n\r\n2 exercises\r\n"));
  EXPECT_TRUE(Contains(report, "Lee Ann  60  90  >  75.00\r\n"));
  // The report returned is also the exact content of Temp.txt in the data folder.
  EXPECT_EQ(ReadText(data_ / "Temp.txt"), report);
  // The student with no Ethics score gets 0 there, and that 0 counts: (0 + 40) / 2 = 20.00.
  EXPECT_EQ(tally.MakeCsvReport(),
            "Student,Ethics,Logic,Average\r\nCruz Cy,0,40,20.00\r\nLee Ann,60,90,75.00\r\n");

  tally.ClickStudent("Lee Ann");
  // With a student clicked, the CSV narrows to that student's row but keeps the grid's columns.
  EXPECT_EQ(tally.MakeCsvReport(), "Student,Ethics,Logic,Average\r\nLee Ann,60,90,75.00\r\n");

  fs::remove(data_ / "Temp.txt");
  fs::create_directory(data_ / "Temp.txt");  // cannot be written over
  std::size_t before = host_.prompts.messages.size();
  // A write failure still returns the report and adds exactly one message.
  EXPECT_FALSE(tally.MakeReport().empty());
  ASSERT_EQ(host_.prompts.messages.size(), before + 1);
  EXPECT_TRUE(StartsWith(host_.prompts.messages.back(), "Sorry, but I couldn't write the report"));
}

TEST_F(ScoreProcessorTest, TheChartsFollowTheViewAndThePaletteIsKept) {
  ScoreProcessor& tally = Open();
  EXPECT_FALSE(tally.settings().dark_palette);
  EXPECT_TRUE(tally.MakeChart(ChartKind::kDistribution).rows.empty());

  tally.BrowsedFolder(ScoreFolder("usb", kClass).string());
  tally.RecordManually();
  tally.ViewCollection();
  tally.ShowEveryStudent();
  Chart all = tally.MakeChart(ChartKind::kDistribution);
  ASSERT_EQ(all.rows.size(), 2u);
  EXPECT_EQ(all.rows[0].label, "Ethics");
  // Only one student did Ethics, so its average is that student's 60.
  EXPECT_EQ(all.rows[0].value, "60.00");
  EXPECT_EQ(all.subtitle, "2 students  -  2 exercises  -  Data.mxo  -  25 March 2019");

  tally.ShowSelectedExercises({"Logic"});
  tally.ClickStudent("Lee Ann");
  Chart selected = tally.MakeChart(ChartKind::kDistribution);
  ASSERT_EQ(selected.rows.size(), 1u);
  EXPECT_EQ(selected.rows[0].label, "Logic");  // not "Logic = 90"
  EXPECT_TRUE(Contains(selected.subtitle, "1 selected exercise  -  "));
  Chart student = tally.MakeChart(ChartKind::kStudent);
  EXPECT_EQ(student.title, "Lee Ann against the class");
  ASSERT_EQ(student.rows.size(), 1u);
  // A score of 90 against the class average (90 + 40) / 2 = 65.00.
  EXPECT_EQ(student.rows[0].value, "90 (65.00)");

  // The score file's view charts Temp.ini against the file's class, named by its folder.
  tally.ViewScoreFile();
  Chart file = tally.MakeChart(ChartKind::kStudent);
  EXPECT_EQ(file.rows[0].value, "90 (65.00)");
  EXPECT_TRUE(Contains(file.subtitle, "class of 2 students  -  " + (folder_ / "usb").string()));

  tally.ToggleDarkPalette();
  // The palette is saved at once, before any exit, and a fresh start reads it back.
  EXPECT_EQ(Setting("DarkPalette"), "1");
  EXPECT_TRUE(Open().settings().dark_palette);
}

TEST_F(ScoreProcessorTest, ExitSavesTheBoxesAndSaysWhenItCannot) {
  ScoreProcessor& tally = Open();
  tally.EditLocation("/media/ann/STICK");
  tally.EditCollection("[cloud] class.mxo");
  tally.ToggleBigWindow();
  tally.Exit();
  EXPECT_EQ(Setting("Student disk"), "/media/ann/STICK");
  EXPECT_EQ(Setting("MX Data File"), "[cloud] class.mxo");
  // All is 1 since no exercise selection was made, and Bigsize 1 makes the next start use the big
  // layout.
  EXPECT_EQ(Setting("All"), "1");
  EXPECT_EQ(Setting("Bigsize"), "1");
  EXPECT_EQ(Open().layout(), TallyLayout::kBig);

  fs::remove(data_ / "Moratally.ini");
  // A folder in the settings file's place makes every save fail.
  fs::create_directory(data_ / "Moratally.ini");
  host_.prompts.messages.clear();
  processor_->ToggleBalloons();
  processor_->Exit();
  // Two messages come up, and the first tells that the settings could not be saved.
  ASSERT_EQ(host_.prompts.messages.size(), 2u);
  EXPECT_TRUE(StartsWith(host_.prompts.messages[0], "Sorry, but I couldn't save the settings"));
}

}  // namespace
}  // namespace mx
