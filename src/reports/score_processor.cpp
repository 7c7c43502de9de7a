/*
 * Holds the score processor window's state (the screen, settings, exercise selection, collecting
 * and sync state) and turns user actions, timer ticks, drive events and clipboard text into calls
 * on the collection, recording, report and chart functions, then signals Changed. Start loads and
 * writes the settings, picks the collection from the command line and shows the first view; Exit
 * saves the boxes and the selection state. Each view reads either the collection or Temp.ini, as
 * screen_.source chooses. A stamp of the collection file's write time and size lets Tick redisplay
 * after the file changes elsewhere. While recording runs, collecting_.busy holds off ticks,
 * clipboard handling and new runs, and the RecordingUi methods update the screen.
 */
#include "reports/score_processor.h"

#include <algorithm>
#include <chrono>
#include <system_error>

#include "collector/erase_student.h"
#include "collector/selection.h"
#include "common/cp1252.h"
#include "reports/report.h"
#include "scores/score_block_decoder.h"
#include "scores/score_block_encoder.h"

namespace mx {

namespace fs = std::filesystem;

// Two flags give four layouts; big and portrait together give kBigPortrait.
TallyLayout LayoutFromSettings(bool big, bool portrait) {
  if (portrait) return big ? TallyLayout::kBigPortrait : TallyLayout::kPortrait;
  return big ? TallyLayout::kBig : TallyLayout::kNormal;
}

bool IsPortrait(TallyLayout layout) {
  return layout == TallyLayout::kPortrait || layout == TallyLayout::kBigPortrait;
}

bool IsBig(TallyLayout layout) {
  return layout == TallyLayout::kBig || layout == TallyLayout::kBigPortrait;
}

// The first flash drive found is used; without any, the media folder is.
std::string DefaultStudentDisk(const std::vector<std::string>& flash_drives,
                               std::string_view media_folder) {
  if (!flash_drives.empty()) return flash_drives.front();
  return std::string(media_folder);
}

std::string SettingsNotSavedMessage(const fs::path& file) {
  return "Sorry, but I couldn't save the settings in " + file.string() +
         ". Your disk may be bad (or full).";
}

std::string ReportNotSavedMessage(const fs::path& file) {
  return "Sorry, but I couldn't write the report to " + file.string() +
         ". Your disk may be bad (or full); the report is shown all the same.";
}

ScoreProcessor::ScoreProcessor(TallyStart start, TallyHost& host)
    : start_(std::move(start)),
      host_(host),
      settings_file_(start_.folders.data_folder / kMoratallySettingsFileName,
                     Durability::kUnsynced) {
  // Without a given clock, the system clock is used, so reports and charts always get a date.
  if (!start_.today) {
    start_.today = [] { return ToLocalDateTime(std::chrono::system_clock::now()); };
  }
  // The drive texts are copied now, so the screen has them before Start.
  screen_.drives = collecting_.drives.Texts();
}

fs::path ScoreProcessor::temp_ini() const {
  return start_.folders.data_folder / kTempIniFileName;
}

fs::path ScoreProcessor::settings_file() const {
  return settings_file_.path();
}

std::optional<fs::path> ScoreProcessor::collection_path() const {
  return ResolveCollectionPath(screen_.collection_box, start_.folders);
}

ProfileDocument ScoreProcessor::ViewSourceDocument(const ViewFiles& files) const {
  // A score file is viewed through Temp.ini; otherwise the collection itself is read.
  return ProfileFile(screen_.source == ViewSource::kScoreFile ? files.temp_ini : files.collection)
      .Load();
}

std::optional<ViewFiles> ScoreProcessor::Files() const {
  std::optional<fs::path> collection = collection_path();
  // No files when the collection box does not resolve to a path. Callers then stop, some of them
  // with kEmptyCollectionBoxMessage.
  if (!collection) return std::nullopt;
  return ViewFiles{*collection, temp_ini()};
}

// ---------------------------------------------------------------------------------------------
// Start-up and exit

void ScoreProcessor::Start() {
  std::error_code error;
  // The folder is made before any settings are read or written; a failure is kept in `error` and
  // not reported here.
  fs::create_directories(start_.folders.data_folder, error);

  // Read before the start-up keys are written, so the version check below sees the file as it was.
  ProfileDocument before = settings_file_.Load();
  sync_.syncing = SyncAtStartup(before);
  // A missing version key, read back as "?", marks the first run. Then the syncing chosen at
  // start-up is saved before the cloud copy.
  const bool first_run = before.ReadString(kMoratallySection, moratally_keys::kVersion, "?") == "?";
  if (first_run && sync_.syncing) WriteSetting(moratally_keys::kSyncing, "1");
  RunCloudCopying();

  std::string parameters;
  for (const std::string& argument : start_.arguments) {
    if (!parameters.empty()) parameters += ' ';
    parameters += argument;
  }
  {
    ProfileTransaction keys(settings_file(), Durability::kUnsynced);
    WriteStartupKeys(keys, start_.program, start_.folders.data_folder, parameters);
    // A failed commit is reported and start-up goes on.
    if (!keys.Commit()) host_.ShowMessage(SettingsNotSavedMessage(settings_file()));
  }

  // Loaded again so the settings include what the cloud copy and the start-up keys wrote.
  ProfileDocument loaded = settings_file_.Load();
  fs::path cloud = start_.folders.cloud_folder;
  // A path ending in a separator has no file name. Dropping it makes parent_path give the folder
  // above: "C:/Cloud/App/" becomes "C:/Cloud/App", whose parent is "C:/Cloud".
  if (!cloud.has_filename()) cloud = cloud.parent_path();
  bool cloud_parent = !cloud.empty() && fs::is_directory(cloud.parent_path(), error);
  settings_ = LoadMoratallySettings(loaded, cloud_parent);
  // The default disk is used only when the key is absent, not when it is present but empty.
  if (!loaded.HasKey(kMoratallySection, moratally_keys::kStudentDisk)) {
    settings_.student_disk = start_.default_student_disk;
  }
  sync_.syncing = settings_.syncing;
  DeleteLeftoverSetup(start_.folders.data_folder, settings_);
  selection_ = ExerciseSelection{};

  screen_.collection_box = settings_.data_file;
  if (!start_.arguments.empty()) {
    // Only the first argument can name a collection; a new data path it brings is saved as
    // datapath1.
    if (std::optional<ChosenCollection> chosen = CollectionFromCommandLine(
            start_.arguments.front(), start_.folders, settings_.datapath1, settings_.datapath2)) {
      screen_.collection_box = chosen->box_text;
      if (chosen->new_datapath) {
        settings_.datapath1 = *chosen->new_datapath;
        WriteSetting(moratally_keys::kDatapath1, settings_.datapath1);
      }
    }
  }
  screen_.location_box = settings_.student_disk;
  FillCollectionDropDown();
  screen_.source = ViewSource::kCollection;
  screen_.heading = kViewingCollectionHeading;
  // With no resolvable collection the lists stay empty.
  if (collection_path()) ShowCurrentView();
  if (!settings_.all) ShowSelectedExercises({});
  CopyCollectingState();
  Changed();
}

void ScoreProcessor::Exit() {
  {
    ProfileTransaction settings(settings_file(), Durability::kUnsynced);
    // The boxes and whether every exercise is shown are saved in one transaction; the cloud copy
    // then runs last.
    SaveExitSettings(settings, screen_.location_box,
                     CollectionBoxText(screen_.collection_box, start_.folders),
                     !selection_.active());
    if (!settings.Commit()) host_.ShowMessage(SettingsNotSavedMessage(settings_file()));
  }
  RunCloudCopying();
}

// Each setting is written to the file at once. On failure the user is told and the value in
// settings_ stays changed.
bool ScoreProcessor::WriteSetting(std::string_view key, std::string_view value) {
  if (settings_file_.WriteString(kMoratallySection, key, value)) return true;
  host_.ShowMessage(SettingsNotSavedMessage(settings_file()));
  return false;
}

void ScoreProcessor::RunCloudCopying() {
  mx::RunCloudCopying(start_.folders, sync_, host_, settings_file_);
  // settings_.syncing follows whatever the cloud copy left in sync_.
  settings_.syncing = sync_.syncing;
}

void ScoreProcessor::ToggleBalloons() {
  settings_.balloons = !settings_.balloons;
  WriteSetting(moratally_keys::kBalloons, settings_.balloons ? "1" : "0");
}

void ScoreProcessor::ToggleBigWindow() {
  settings_.big_window = !settings_.big_window;
  WriteSetting(moratally_keys::kBigsize, settings_.big_window ? "1" : "0");
}

void ScoreProcessor::TogglePortraitWindow() {
  settings_.portrait = !settings_.portrait;
  WriteSetting(moratally_keys::kPortrait, settings_.portrait ? "1" : "0");
}

void ScoreProcessor::ToggleDarkPalette() {
  settings_.dark_palette = !settings_.dark_palette;
  WriteSetting(moratally_keys::kDarkPalette, settings_.dark_palette ? "1" : "0");
}

void ScoreProcessor::SetSyncing(bool on) {
  sync_.syncing = on;
  settings_.syncing = on;
  // Turning syncing on marks a first sync, copies at once and redraws the collection view. Turning
  // it off only saves the setting.
  if (on) sync_.first_sync = true;
  WriteSetting(moratally_keys::kSyncing, on ? "1" : "0");
  if (!on) return;
  RunCloudCopying();
  if (screen_.source == ViewSource::kCollection) Redisplay();
}

// ---------------------------------------------------------------------------------------------
// Views

void ScoreProcessor::SetBusyTitle(bool busy) {
  screen_.title = busy ? kProcessingScoresTitle : kScoreProcessorTitle;
  Changed();
}

void ScoreProcessor::ApplyLists(ViewLists lists, bool show_messages) {
  screen_.students = std::move(lists.students);
  screen_.exercises = std::move(lists.exercises);
  screen_.student_title = std::move(lists.student_title);
  screen_.exercise_title = std::move(lists.exercise_title);
  if (lists.heading) screen_.heading = *lists.heading;
  // The student is cleared before being set from the lists, so a view without one drops the old
  // highlight. Messages are held back when show_messages is false, as while recording.
  selection_ = lists.selection;
  screen_.selected_exercises = selection_.active();
  screen_.student.reset();
  if (lists.student) screen_.student = lists.student->student;
  Changed();
  if (show_messages) {
    for (const std::string& message : lists.messages) host_.ShowMessage(message);
  }
}

void ScoreProcessor::ShowCurrentView() {
  std::optional<ViewFiles> files = Files();
  if (!files) return;
  SetBusyTitle(true);
  screen_.student.reset();
  std::optional<fs::path> score_file;
  if (screen_.source == ViewSource::kScoreFile) {
    // For a score file, the location box is resolved to a file through the current drive list.
    score_file = ScoreFileToView(screen_.location_box, collecting_.drives);
  }
  ApplyLists(mx::ShowCurrentView(screen_.source, score_file, *files, selection_), true);
  // RefreshIfChangedOutside compares against the stamp taken after this view.
  RememberCollectionStamp();
  SetBusyTitle(false);
}

void ScoreProcessor::ShowStudentView(const std::string& name) {
  std::optional<ViewFiles> files = Files();
  if (!files) return;
  SetBusyTitle(true);
  StudentView view = mx::ShowStudent(screen_.source, *files, name, selection_);
  screen_.student = name;
  screen_.exercises = std::move(view.exercises);
  screen_.exercise_title = std::move(view.exercise_title);
  screen_.heading = std::move(view.heading);
  RememberCollectionStamp();
  SetBusyTitle(false);
}

void ScoreProcessor::Redisplay() {
  if (screen_.student) {
    ShowStudentView(*screen_.student);
  } else {
    ShowCurrentView();
  }
}

void ScoreProcessor::SwitchView(ViewSource source) {
  // The highlighted student is shown again only if the name is in the new student list exactly
  // once; a missing or repeated name leaves the class view.
  std::optional<std::string> remembered = screen_.student;
  screen_.source = source;
  // Viewing the collection clears the edit flag, so LeaveCollectionBox does not show it a second
  // time.
  if (source == ViewSource::kCollection) collection_changed_ = false;
  screen_.heading =
      source == ViewSource::kScoreFile ? kViewingScoreFileHeading : kViewingCollectionHeading;
  if (!collection_path()) {
    Changed();
    host_.ShowMessage(kEmptyCollectionBoxMessage);
    host_.FocusCollectionBox();
    return;
  }
  ShowCurrentView();
  if (remembered &&
      std::count(screen_.students.begin(), screen_.students.end(), *remembered) == 1) {
    ShowStudentView(*remembered);
  }
}

void ScoreProcessor::ViewScoreFile() {
  SwitchView(ViewSource::kScoreFile);
}

void ScoreProcessor::ViewCollection() {
  SwitchView(ViewSource::kCollection);
}

void ScoreProcessor::ShowAllExercises() {
  // Drops the selection count and redraws the student or class view now shown.
  selection_.count = 0;
  screen_.selected_exercises = false;
  Redisplay();
}

void ScoreProcessor::ShowSelectedExercises(const std::vector<std::string>& highlighted) {
  std::optional<ViewFiles> files = Files();
  if (!files) {
    host_.ShowMessage(kEmptyCollectionBoxMessage);
    host_.FocusCollectionBox();
    return;
  }
  // SelectExercises works on both files. Each commit is checked on its own, so a failure in one is
  // reported without stopping the other.
  ProfileTransaction collection(files->collection);
  ProfileTransaction temp(files->temp_ini, Durability::kUnsynced);
  selection_ = SelectExercises(highlighted, selection_, screen_.source, collection, temp);
  for (ProfileTransaction* file : {&collection, &temp}) {
    if (FileResult written = file->Commit(); !written) {
      host_.ShowMessage(CouldNotSaveMessage(written));
    }
  }
  // When the selection is not active, the window shows a hint and goes back to the collection
  // view.
  if (selection_.active()) {
    screen_.selected_exercises = true;
    Redisplay();
  } else {
    screen_.selected_exercises = false;
    Changed();
    host_.ShowMessage(kSelectExercisesHint);
    ViewCollection();
  }
  RunCloudCopying();
}

void ScoreProcessor::ShowEveryStudent() {
  // The heading is cleared first; it stays empty unless the new lists bring one.
  screen_.heading.clear();
  screen_.student.reset();
  ShowCurrentView();
  Changed();
}

void ScoreProcessor::ShowOneStudent() {
  // Only a hint when no student is highlighted; the view is unchanged.
  if (!screen_.student) host_.ShowMessage(kOneStudentHint);
  Changed();
}

void ScoreProcessor::ClickStudent(const std::string& name) {
  ShowStudentView(name);
}

void ScoreProcessor::ViewLastEditedBox() {
  switch (last_edited_) {
    case EditedBox::kLocation:
      ViewScoreFile();
      break;
    case EditedBox::kCollection:
      ViewCollection();
      break;
    case EditedBox::kNone:
      break;
  }
}

void ScoreProcessor::RememberCollectionStamp() {
  collection_stamp_ = CollectionStamp();
}

std::string ScoreProcessor::CollectionStamp() const {
  // An empty text when there is no collection path, "missing" when the time or size cannot be
  // read, else both numbers. Any change in either makes RefreshIfChangedOutside redraw.
  std::optional<fs::path> path = collection_path();
  if (!path) return {};
  std::error_code error;
  auto time = fs::last_write_time(*path, error);
  if (error) return "missing";
  auto size = fs::file_size(*path, error);
  if (error) return "missing";
  return std::to_string(time.time_since_epoch().count()) + " " + std::to_string(size);
}

void ScoreProcessor::RefreshIfChangedOutside() {
  // Skipped while recording, since recording itself writes the collection.
  if (collecting_.busy || CollectionStamp() == collection_stamp_) return;
  std::optional<std::string> remembered = screen_.student;
  ShowCurrentView();
  // Keeps the highlighted student, as SwitchView does, when the name is in the new list exactly
  // once.
  if (remembered &&
      std::count(screen_.students.begin(), screen_.students.end(), *remembered) == 1) {
    ShowStudentView(*remembered);
  }
}

// ---------------------------------------------------------------------------------------------
// The boxes

void ScoreProcessor::EditLocation(const std::string& text) {
  screen_.location_box = text;
  last_edited_ = EditedBox::kLocation;
}

void ScoreProcessor::EditCollection(const std::string& text) {
  screen_.collection_box = text;
  last_edited_ = EditedBox::kCollection;
  collection_changed_ = true;
}

void ScoreProcessor::ChooseLocation(const std::string& text) {
  screen_.location_box = text;
  ViewScoreFile();
}

void ScoreProcessor::ChooseCollection(const std::string& text) {
  if (text.empty()) return;
  screen_.collection_box = text;
  ViewCollection();
}

void ScoreProcessor::LeaveCollectionBox() {
  if (collection_changed_) ViewCollection();
}

void ScoreProcessor::FillCollectionDropDown() {
  // The list is filled once per box text. last_fill_ holds the text as FillCollectionList returned
  // it, so the same text again returns at once.
  if (last_fill_ && *last_fill_ == screen_.collection_box) return;
  CollectionList list = FillCollectionList(screen_.collection_box, start_.folders,
                                           settings_.datapath2, settings_.datapath1);
  screen_.collection_box = list.box_text;
  screen_.collection_list = std::move(list.entries);
  last_fill_ = screen_.collection_box;
  Changed();
}

void ScoreProcessor::OpenCollection(const std::string& chosen) {
  std::optional<ChosenCollection> opened =
      ChooseOpenedCollection(chosen, start_.folders, settings_.datapath2);
  if (!opened) return;
  screen_.collection_box = opened->box_text;
  // A new data path from the open dialog is saved as datapath2.
  if (opened->new_datapath) {
    settings_.datapath2 = *opened->new_datapath;
    WriteSetting(moratally_keys::kDatapath2, settings_.datapath2);
  }
  ViewCollection();
}

void ScoreProcessor::BrowsedFolder(const std::string& path) {
  if (path.empty()) return;
  screen_.location_box = LocationFromBrowsedPath(path);
  // The new location is shown at once only in the score-file view; otherwise the box alone
  // changes.
  if (screen_.source == ViewSource::kScoreFile) {
    ViewScoreFile();
  } else {
    Changed();
  }
}

void ScoreProcessor::EraseStudent() {
  // Refreshed first, so the highlighted student matches the collection as it is on disk.
  RefreshIfChangedOutside();
  std::optional<fs::path> collection = collection_path();
  if (!collection) {
    host_.ShowMessage(kEmptyCollectionBoxMessage);
    host_.FocusCollectionBox();
    return;
  }
  if (mx::EraseStudent(screen_.student, *collection, host_) == EraseOutcome::kErased) {
    ViewCollection();
  }
}

void ScoreProcessor::NewCollection() {
  host_.ShowMessage(kNewCollectionMessage);
  host_.FocusCollectionBox();
}

// ---------------------------------------------------------------------------------------------
// Collecting

void ScoreProcessor::CopyCollectingState() {
  // An empty collecting location leaves the box as it is.
  screen_.location_box = collecting_.location.empty() ? screen_.location_box : collecting_.location;
  screen_.location_list = collecting_.found_folders;
  screen_.location_title = collecting_.location_title;
  screen_.drives = collecting_.drives.Texts();
  screen_.autorecord = collecting_.autorecord;
}

void ScoreProcessor::ToggleAutorecord() {
  screen_.heading = mx::ToggleAutorecord(collecting_);
  screen_.autorecord = collecting_.autorecord;
  Changed();
}

void ScoreProcessor::Record(RecordCommand command) {
  if (collecting_.busy) return;
  collecting_.location = screen_.location_box;
  RecordingTarget target{screen_.collection_box, start_.folders, temp_ini()};
  // Without a collection, RunRecording still runs so that it can refuse with its own message.
  if (!collection_path()) {
    RunRecording(command, collecting_, target, *this);  // refuses, with the message
    host_.FocusCollectionBox();
    return;
  }
  // Kept before the run, because the run can change collecting_.location and the summary names the
  // location searched.
  const std::string searched_location = collecting_.location;
  screen_.recording = true;
  screen_.files_recorded = 0;
  Changed();
  RunResult result = RunRecording(command, collecting_, target, *this);
  screen_.recording = false;
  CopyCollectingState();
  RememberCollectionStamp();
  Changed();
  // A run that did not take place leaves the last summary in place.
  if (!result.ran) return;
  // A drive search gets a drive summary; any other run gets the count of lines processed.
  screen_.run_summary = result.searched
                            ? DriveSummary(result.counters, NormalizeLocation(searched_location))
                            : ProcessedText(result.counters.lines);
  Changed();
  if (result.bring_to_front) host_.BringToFront();
  RunCloudCopying();
}

void ScoreProcessor::RecordManually() {
  Record(RecordCommand::kManual);
}

void ScoreProcessor::RecordFromDrive() {
  Record(RecordCommand::kFromDrive);
}

bool ScoreProcessor::PickDrive(std::size_t index) {
  if (!mx::PickDrive(collecting_, index)) return false;
  screen_.location_box = collecting_.location;
  Changed();
  return true;
}

void ScoreProcessor::DoubleClickDrive(std::size_t index) {
  if (PickDrive(index)) RecordManually();
}

void ScoreProcessor::VolumeArrived(const Volume& volume) {
  // The box is copied into the collecting state only when idle, so a running search keeps its
  // location.
  if (!collecting_.busy) collecting_.location = screen_.location_box;
  OnVolumeArrived(collecting_, volume);
  CopyCollectingState();
  Changed();
}

void ScoreProcessor::VolumeRemoved(const std::string& mount_point) {
  if (!collecting_.busy) collecting_.location = screen_.location_box;
  OnVolumeRemoved(collecting_, mount_point);
  CopyCollectingState();
  Changed();
}

void ScoreProcessor::Tick() {
  if (collecting_.busy) return;
  RefreshIfChangedOutside();
  // An autorecord tick may pick a drive, whose location goes into the box before recording from
  // it.
  collecting_.location = screen_.location_box;
  if (AutorecordTick(collecting_)) {
    screen_.location_box = collecting_.location;
    RecordFromDrive();
  }
}

bool ScoreProcessor::CheckClipboard(std::string_view text, bool from_tutor, bool window_exists) {
  // Returns whether the text was taken as a score block. The same text as the last block is
  // refused, and any other text clears that memory.
  if (!last_block_.empty()) {
    // The block handled last is still there (the clipboard could not be emptied): once only.
    if (text == last_block_) return false;
    last_block_.clear();
  }
  // last_block_ is still unset here, so the next tick handles the text afresh.
  if (collecting_.busy) return false;  // left on the clipboard for the next tick
  if (text.find(kScoreBlockMarker) == std::string_view::npos || from_tutor) return false;
  DecodedScoreBlock block = DecodeScoreBlock(text);
  if (!block.found) return false;
  last_block_ = std::string(text);
  // The clipboard is emptied before the block is stored. With no window, the block counts as taken
  // but is not stored.
  host_.SetClipboardText("");
  if (!window_exists) return true;

  std::optional<fs::path> docs =
      StoreEmailedScoreFile(start_.folders.data_folder, block.file_bytes);
  if (!docs) {
    host_.ShowMessage(kErrorProcessingScoresMessage);
    return true;
  }
  host_.SetClipboardText(kThanksForScoresText);
  // The folder of the stored file becomes the location, which is then viewed and recorded like any
  // score file.
  screen_.location_box = NormalizeLocation(docs->string());
  ViewScoreFile();
  RecordManually();
  return true;
}

// RecordingUi: what a recording run shows while it works.

void ScoreProcessor::SetHeading(const std::string& text) {
  screen_.heading = text;
  CopyCollectingState();
  Changed();
}

void ScoreProcessor::SetProcessing(bool processing) {
  if (processing) {
    // At the start of processing the highlight is cleared and the view switches to the score file
    // being read.
    screen_.student.reset();
    screen_.source = ViewSource::kScoreFile;
  }
  SetBusyTitle(processing);
}

void ScoreProcessor::ShowScoreFile(const ScoreFileIntake& intake) {
  // Counted for every file, read or not. The lists come from Temp.ini only when the file was read,
  // and their messages are held back.
  ++screen_.files_recorded;
  ApplyLists(intake.status == ScoreFileStatus::kRead
                 ? ListsOfScoreFile(ProfileFile(temp_ini()).Load(), selection_)
                 : NoScoreFileLists(intake.status, selection_),
             false);
}

void ScoreProcessor::ShowFirstStudent() {
  if (!screen_.students.empty()) ShowStudentView(screen_.students.front());
}

// ---------------------------------------------------------------------------------------------
// Reports

std::string ScoreProcessor::MakeReport() {
  std::optional<ViewFiles> files = Files();
  if (!files) {
    host_.ShowMessage(kEmptyCollectionBoxMessage);
    return {};
  }
  ReportInput input;
  input.date = start_.today();
  input.exercises = screen_.exercises;
  input.students = screen_.students;
  // The heading goes into the report only while a student is highlighted.
  if (screen_.student) input.student_heading = screen_.heading;
  std::string text = BuildReport(input, ViewSourceDocument(*files));
  if (text.empty()) {
    host_.ShowMessage(kNoExercisesToPrintMessage);
    return {};
  }
  // A failed write is reported, but the text is still returned for the preview.
  if (!WriteReportFile(start_.folders.data_folder, text)) {
    host_.ShowMessage(ReportNotSavedMessage(start_.folders.data_folder / kReportFileName));
  }
  return text;
}

std::string ScoreProcessor::MakeCsvReport() const {
  std::optional<ViewFiles> files = Files();
  if (!files) return {};
  ProfileDocument source = ViewSourceDocument(*files);
  // In the one-student view the entries read "title = score", so the titles are taken out and the
  // grid holds just that student.
  if (!screen_.student) return BuildCsvReport(screen_.exercises, screen_.students, source);
  std::vector<std::string> titles;
  for (const std::string& entry : screen_.exercises) titles.push_back(TitleOfListEntry(entry));
  return BuildCsvReport(titles, {*screen_.student}, source);
}

Chart ScoreProcessor::MakeChart(ChartKind kind) const {
  ChartRequest request;
  request.kind = kind;
  request.date = start_.today();
  request.students = screen_.students;
  request.selected_exercises = selection_.active();
  for (const std::string& entry : screen_.exercises) {
    // The one-student list reads "title = score".
    request.exercises.push_back(screen_.student ? TitleOfListEntry(entry) : entry);
  }
  if (screen_.student) {
    request.student = *screen_.student;
    request.student_summary = screen_.heading;
  }
  std::optional<ViewFiles> files = Files();
  // Without files, the chart is built against an empty document.
  if (!files) return BuildChart(request, ProfileDocument());
  const bool score_file = screen_.source == ViewSource::kScoreFile;
  std::string native = score_file ? screen_.location_box : files->collection.filename().string();
  // The name is turned into Windows-1252 for the chart texts. If that fails, a general name for
  // the source is used.
  if (!Utf8ToCp1252(native, &request.source_name)) {
    request.source_name = score_file ? "score file" : "score collection";
  }
  return BuildChart(request, ViewSourceDocument(*files));
}

}  // namespace mx
