#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "collector/collection_path.h"
#include "collector/drive_list.h"
#include "collector/prompts.h"
#include "collector/score_file_intake.h"
#include "scores/score_recorder.h"

// Collecting score files: the drive list and student-score location of the main window, the
// autorecord switch, and the recording runs that search a drive or record a folder.
namespace mx {

inline constexpr char kLocationFrameTitle[] = "Student score-file (\"Score.mx\") at";
inline constexpr char kAutorecordOnHeading[] =
    "Autorecord records scores from all folders of inserted disks";
inline constexpr char kAutorecordOffHeading[] = "Autorecord is now off";
// The reader's status when a score file cannot be read, and the heading for a folder without one.
inline constexpr char kNoScoreFileStatus[] = "No SCORE file";
inline constexpr char kNoScoreFileHeading[] = "No score file";
inline constexpr char kProcessingScoresTitle[] = " Processing score information ...";
inline constexpr char kScoreProcessorTitle[] = " Moratally (Moralix's Score Processor)";

// What the collecting part of the main window holds.
struct CollectingState {
  DriveList drives;
  std::string location;                    // the student-score location box
  std::vector<std::string> found_folders;  // its drop-down list: folders where a search found
                                           // score files
  std::string location_title = kLocationFrameTitle;  // the frame title of the location box
  bool autorecord = false;
  bool busy = false;  // a recording run is in progress
};

// The location text as used: trailing separators and spaces removed (a root stays "/").
std::string NormalizeLocation(std::string_view text);

// Volume arrival and removal. Whenever entries of the volume holding the location are removed,
// the location's found folders are emptied and its frame title is reset.
void OnVolumeArrived(CollectingState& state, const Volume& volume);
void OnVolumeRemoved(CollectingState& state, std::string_view mount_point);

// A click on an entry of the drive list: a drive entry becomes the location (true); an
// instruction line or no entry changes nothing (false: the highlight is removed).
bool PickDrive(CollectingState& state, std::size_t index);

// The 500 ms autorecord step: with autorecord on and no run busy, the first drive not yet
// recorded becomes the location and true means "record from the drive now" (command 303).
bool AutorecordTick(CollectingState& state);

// Flips autorecord; returns the new heading.
std::string ToggleAutorecord(CollectingState& state);

struct RunCounters {
  int files = 0;    // score files found
  int lines = 0;    // score lines read
  int folders = 0;  // folders searched
};

// "2 score files and 40 scores processed (7 folders searched on drive /media/usb)".
std::string DriveSummary(const RunCounters& counters, std::string_view drive);
// "I processed 12 scores."
std::string ProcessedText(int lines);
// "Click down arrow for 3 score files".
std::string FoundFilesTitle(int files);

// What a recording run shows while it works. Messages (faked lines, refusals) come through the
// Prompts part.
class RecordingUi : public Prompts {
 public:
  virtual void SetHeading(const std::string& text) = 0;
  // The busy window title (kProcessingScoresTitle) and wait cursor while a score file is read, and
  // kScoreProcessorTitle afterwards.
  virtual void SetProcessing(bool /*processing*/) {}
  // A score file was read into Temp.ini: switch to the score-file view and refill the lists
  // from Temp.ini (or reset them to "No SCORE file" when the file could not be read).
  virtual void ShowScoreFile(const ScoreFileIntake& /*intake*/) {}
  // Highlight the first student of the list, if any, and show that student's scores.
  virtual void ShowFirstStudent() {}
  // Let pending window events run (a search keeps the window alive this way).
  virtual void PumpEvents() {}
};

enum class RecordCommand {
  kFromDrive,  // command 303: autorecord or a double click
  kManual,     // command 305: the Record button
};

struct RecordingTarget {
  std::string collection_box;  // the text of the collection box
  CollectionFolders folders;
  std::filesystem::path temp_ini;
};

struct RunResult {
  bool ran = false;       // false: the box was empty or a run was busy
  bool searched = false;  // the location was searched as a drive
  RunCounters counters;
  bool bring_to_front = false;  // command 303 searched a drive: show the window to the teacher
  // What kept the run from recording everything, one line each: no score file at the location,
  // score files that could not be read, scores that could not be stored, files that could not be
  // saved (each with its reason). Empty when everything found was recorded.
  std::vector<std::string> problems;
};

// A recording run. A location that is a listed volume (or any folder when search is true) is
// searched depth first and every folder holding a score file is recorded; a folder location
// records its own score file; a location naming a score file records that file. Symbolic links
// to folders are not followed, and a folder that cannot be read (a volume pulled out during the
// search) ends only that branch. The caller runs the cloud copying afterwards when ran is true.
RunResult RunRecording(RecordCommand command, CollectingState& state, const RecordingTarget& target,
                       RecordingUi& ui, bool search = false);

// The score file to view for a location: the location itself when it names a score file;
// otherwise, for an absolute location, the first existing of location/Score.mx and, on the
// listed volume holding it, MX/Score.mx, Moralix/Score.mx and Score.mx. nullopt when there is
// none.
std::optional<std::filesystem::path> ScoreFileToView(std::string_view location,
                                                     const DriveList& drives);

// The location for a folder picked with the Browse button: a path that names the score file
// itself gives its folder.
std::string LocationFromBrowsedPath(std::string_view path);

// An e-mailed score block decoded from the clipboard: its score file is written as Score.mx in
// the "Docs" folder of the data folder (created when missing), which becomes the location to
// view and record. nullopt when the file cannot be written.
std::optional<std::filesystem::path> StoreEmailedScoreFile(const std::filesystem::path& data_folder,
                                                           std::string_view score_file_bytes);

// The score file inside a folder (its name compared without regard to case), if any.
std::optional<std::filesystem::path> ScoreFileIn(const std::filesystem::path& folder);

}  // namespace mx
