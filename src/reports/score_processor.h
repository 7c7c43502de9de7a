#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "collector/cloud_sync.h"
#include "collector/collection_path.h"
#include "collector/moratally_settings.h"
#include "collector/recording_run.h"
#include "common/date_text.h"
#include "common/profile_file.h"
#include "reports/score_chart.h"
#include "reports/views.h"

// The score processor's main window as a model: what it shows, and every command of its
// controls, menus and timer, decided here so that the window only shows the screen and passes
// clicks and keys on. The collection is never kept in memory: every view is read from the file
// as it is now, and every change goes through a transaction on the file.
namespace mx {

inline constexpr char kErrorProcessingScoresMessage[] = "Error in trying to process scores.";
inline constexpr char kThanksForScoresText[] = "\r\n\r\nThanks, I recorded the scores!\r\n\r\n";

// The four window layouts: normal, big (a larger font), portrait (thin and high, the drive list
// under the other controls) and big portrait.
enum class TallyLayout { kNormal, kBig, kPortrait, kBigPortrait };
TallyLayout LayoutFromSettings(bool big, bool portrait);
bool IsPortrait(TallyLayout layout);
bool IsBig(TallyLayout layout);

// The student-score location offered before the teacher has chosen one: the first flash drive
// mounted now, else the folder where the desktop mounts removable media.
std::string DefaultStudentDisk(const std::vector<std::string>& flash_drives,
                               std::string_view media_folder);

// The message when a settings file cannot be written.
std::string SettingsNotSavedMessage(const std::filesystem::path& file);
// The message when the report file cannot be written.
std::string ReportNotSavedMessage(const std::filesystem::path& file);

// What the main window shows.
struct TallyScreen {
  std::string title = kScoreProcessorTitle;
  std::string heading;
  std::vector<std::string> students;
  std::vector<std::string> exercises;
  std::string student_title = kStudentsTitle;
  std::string exercise_title = kExercisesTitle;
  std::optional<std::string> student;  // the highlighted student ("one student")
  bool selected_exercises = false;     // the "selected" option (else "all")
  ViewSource source = ViewSource::kCollection;
  std::string location_box;
  std::vector<std::string> location_list;  // folders where the last drive search found files
  std::string location_title = kLocationFrameTitle;
  std::string collection_box;
  std::vector<std::string> collection_list;
  std::vector<std::string> drives;
  bool autorecord = false;
  bool recording = false;  // a recording run is in progress
  int files_recorded = 0;  // score files read so far in the run
  // What the last recording run did ("2 score files and 40 scores processed (...)"), kept for
  // the status line after the heading has moved on to the first student.
  std::string run_summary;
  bool one_student() const { return student.has_value(); }
};

// What the model asks of the window besides questions and messages.
class TallyHost : public Prompts {
 public:
  // The screen changed: show it.
  virtual void ScreenChanged() = 0;
  // Let pending window events run (a long recording keeps the window alive this way).
  virtual void PumpEvents() {}
  // A drive was recorded by autorecord: show the window to the teacher.
  virtual void BringToFront() {}
  virtual void FocusCollectionBox() {}
  virtual void SetClipboardText(const std::string& /*text*/) {}
};

struct TallyStart {
  CollectionFolders folders;
  std::filesystem::path program;
  std::vector<std::string> arguments;  // the command-line parameters (Windows-1252)
  std::string default_student_disk;
  // Today's date for the report (the system clock when empty).
  std::function<LocalDateTime()> today;
};

class ScoreProcessor : private RecordingUi {
 public:
  ScoreProcessor(TallyStart start, TallyHost& host);

  // The start-up: the settings (written and read), the cloud copying, the collection named on
  // the command line, the collection view and the selection kept from the last run.
  void Start();

  const TallyScreen& screen() const { return screen_; }
  const MoratallySettings& settings() const { return settings_; }
  const CollectionFolders& folders() const { return start_.folders; }
  const ExerciseSelection& selection() const { return selection_; }
  const CloudSync& cloud_sync() const { return sync_; }
  TallyLayout layout() const {
    return LayoutFromSettings(settings_.big_window, settings_.portrait);
  }
  std::filesystem::path temp_ini() const;
  std::filesystem::path settings_file() const;
  // The collection file the box names (nullopt for an empty box).
  std::optional<std::filesystem::path> collection_path() const;

  // The views (commands 401 to 406, a click on a student, Enter).
  void ViewScoreFile();
  void ViewCollection();
  void ShowAllExercises();
  void ShowSelectedExercises(const std::vector<std::string>& highlighted);
  void ShowEveryStudent();
  void ShowOneStudent();
  void ClickStudent(const std::string& name);
  void ViewLastEditedBox();

  // The boxes. Typing changes the text; a chosen drop-down entry or leaving a changed
  // collection box views the box.
  void EditLocation(const std::string& text);
  void EditCollection(const std::string& text);
  void ChooseLocation(const std::string& text);
  void ChooseCollection(const std::string& text);
  void LeaveCollectionBox();
  // Refills the collection box's drop-down list (when its text changed since the last fill).
  void FillCollectionDropDown();
  // A collection picked in the Open dialog; a folder picked with Browse.
  void OpenCollection(const std::string& chosen);
  void BrowsedFolder(const std::string& path);

  // Delete while the student list has the focus; File > New score collection file.
  void EraseStudent();
  void NewCollection();

  // Collecting.
  void ToggleAutorecord();
  void RecordManually();
  void RecordFromDrive();
  // A click on an entry of the drive list; false: no drive there (the highlight goes).
  bool PickDrive(std::size_t index);
  void DoubleClickDrive(std::size_t index);
  void VolumeArrived(const Volume& volume);
  void VolumeRemoved(const std::string& mount_point);

  // The 500 ms timer after the clipboard check: a collection changed by another program is
  // shown again, and autorecord records the next drive.
  void Tick();
  // The clipboard check: a complete e-mailed score block that the tutor did not put there is
  // taken off the clipboard, written as Docs/Score.mx, viewed and recorded. During start-up
  // (before the window exists) a block is only taken off. True when a block was taken.
  bool CheckClipboard(std::string_view text, bool from_tutor, bool window_exists = true);

  // The report of what the window shows (also written to Temp.txt); empty when there are no
  // exercises (the teacher is told).
  std::string MakeReport();
  // The same grid as CSV.
  std::string MakeCsvReport() const;
  // A chart of what the window shows: the exercises of the list over the students of the list,
  // or (kStudent) the student shown against them.
  Chart MakeChart(ChartKind kind) const;

  // Menu toggles; each is saved at once. Big and portrait take effect at the next start.
  void ToggleBalloons();
  void ToggleBigWindow();
  void TogglePortraitWindow();
  void ToggleDarkPalette();
  void SetSyncing(bool on);
  // The cloud data folder found anew (a folder was picked in the cloud dialog); empty: none.
  void SetCloudFolder(const std::filesystem::path& cloud_folder) {
    start_.folders.cloud_folder = cloud_folder;
  }

  // Exit: the boxes and the selection are saved and the cloud copying runs.
  void Exit();

  // Shows the current view again when another program changed the collection since it was
  // shown (called before every change and on every tick).
  void RefreshIfChangedOutside();

 private:
  // RecordingUi.
  void ShowMessage(const std::string& text) override { host_.ShowMessage(text); }
  bool AskYesNo(const std::string& text, Icon icon) override { return host_.AskYesNo(text, icon); }
  void SetHeading(const std::string& text) override;
  void SetProcessing(bool processing) override;
  void ShowScoreFile(const ScoreFileIntake& intake) override;
  void ShowFirstStudent() override;
  void PumpEvents() override { host_.PumpEvents(); }

  enum class EditedBox { kNone, kLocation, kCollection };

  void SwitchView(ViewSource source);
  void ShowCurrentView();
  void ShowStudentView(const std::string& name);
  void Redisplay();
  void ApplyLists(ViewLists lists, bool show_messages);
  void SetBusyTitle(bool busy);
  void Record(RecordCommand command);
  void CopyCollectingState();
  void RunCloudCopying();
  bool WriteSetting(std::string_view key, std::string_view value);
  void ReportUnsavedSettings();
  void RememberCollectionStamp();
  std::string CollectionStamp() const;
  std::optional<ViewFiles> Files() const;
  // The file the view is read from: Temp.ini for a score file, else the collection.
  ProfileDocument ViewSourceDocument(const ViewFiles& files) const;
  void Changed() { host_.ScreenChanged(); }

  TallyStart start_;
  TallyHost& host_;
  ProfileFile settings_file_;
  MoratallySettings settings_;
  CloudSync sync_;
  CollectingState collecting_;
  ExerciseSelection selection_;
  TallyScreen screen_;
  EditedBox last_edited_ = EditedBox::kNone;
  bool collection_changed_ = false;
  std::optional<std::string> last_fill_;
  std::string collection_stamp_;
  std::string last_block_;  // the clipboard block handled last (handled once only)
  bool settings_failure_told_ = false;
};

}  // namespace mx
