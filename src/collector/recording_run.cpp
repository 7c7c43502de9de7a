#include "collector/recording_run.h"

#include <algorithm>
#include <system_error>

#include "common/file_io.h"
#include "common/path_case.h"
#include "common/text.h"

namespace mx {

namespace fs = std::filesystem;

namespace {

std::string Plural(int count, std::string_view noun) {
  return std::to_string(count) + " " + std::string(noun) + (count == 1 ? "" : "s");
}

bool IsScoreFileName(const fs::path& path) {
  return EqualsIgnoreCase(path.filename().string(), kScoreFileName);
}

bool IsRegularFile(const fs::path& path) {
  std::error_code error;
  return fs::is_regular_file(path, error);
}

void ResetFoundFolders(CollectingState& state, std::string_view mount_point) {
  if (!LocationIsOnVolume(state.location, mount_point)) return;
  state.found_folders.clear();
  state.location_title = kLocationFrameTitle;
}

class Run {
 public:
  Run(CollectingState& state, const fs::path& collection, const RecordingTarget& target,
      RecordingUi& ui)
      : state_(state), collection_(collection), target_(target), ui_(ui) {}

  // Records one score file into the collection (mode record) and shows it.
  bool RecordScoreFile(const fs::path& score_file) {
    ui_.SetProcessing(true);
    ScoreFileIntake intake =
        ReadScoreFileIntoCollections(score_file, ReadMode::kRecord, collection_, target_.temp_ini);
    counters_.lines += intake.lines_read;
    if (intake.status != ScoreFileStatus::kRead) {
      problems_.push_back(intake.read_failure.Message("read"));
    }
    for (const std::string& refusal : intake.refusals) problems_.push_back(refusal);
    for (const FileResult& failure : intake.unwritable) {
      problems_.push_back(failure.Message("write"));
    }
    ui_.ShowScoreFile(intake);
    for (const std::string& message : IntakeMessages(intake)) ui_.ShowMessage(message);
    ui_.SetProcessing(false);
    return intake.status == ScoreFileStatus::kRead;
  }

  // A folder (or a score file) location: record it and say what happened.
  void RecordLocation(const fs::path& location) {
    std::optional<fs::path> score_file;
    if (IsScoreFileName(location) && IsRegularFile(location)) {
      score_file = location;
    } else {
      score_file = ScoreFileIn(location);
    }
    if (!score_file) {
      ui_.SetHeading(kNoScoreFileHeading);
      problems_.push_back("no score file at " + location.string());
      return;
    }
    RecordFoundFile(*score_file);
    ++counters_.files;
  }

  void RecordFoundFile(const fs::path& score_file) {
    bool read = RecordScoreFile(score_file);
    ui_.SetHeading(read ? ProcessedText(counters_.lines) : kNoScoreFileStatus);
  }

  // Depth first, folders in name order, without following symbolic links.
  void SearchDrive(const fs::path& root) {
    std::vector<fs::path> pending{root};
    while (!pending.empty()) {
      fs::path folder = std::move(pending.back());
      pending.pop_back();
      ui_.SetHeading("Searching " + folder.string());
      ++counters_.folders;

      std::vector<fs::path> children;
      std::optional<fs::path> score_file;
      std::error_code error;
      fs::directory_iterator it(folder, error);
      for (; !error && it != fs::directory_iterator(); it.increment(error)) {
        std::error_code status_error;
        fs::file_status link = it->symlink_status(status_error);
        if (status_error) continue;
        if (fs::is_directory(link)) {
          children.push_back(it->path());
        } else if (IsScoreFileName(it->path()) && IsRegularFile(it->path()) &&
                   (!score_file || it->path() < *score_file)) {
          score_file = it->path();
        }
      }
      if (score_file) {
        state_.location = folder.string();
        state_.found_folders.push_back(state_.location);
        RecordFoundFile(*score_file);
        ui_.ShowFirstStudent();
        ui_.PumpEvents();
        ++counters_.files;
      }
      std::sort(children.begin(), children.end(), std::greater<>());
      for (fs::path& child : children) pending.push_back(std::move(child));
    }
  }

  const RunCounters& counters() const { return counters_; }
  std::vector<std::string>& problems() { return problems_; }

 private:
  CollectingState& state_;
  fs::path collection_;
  const RecordingTarget& target_;
  RecordingUi& ui_;
  RunCounters counters_;
  std::vector<std::string> problems_;
};

}  // namespace

std::string NormalizeLocation(std::string_view text) {
  while (!text.empty() && (text.back() == ' ' || text.back() == '/' || text.back() == '\\')) {
    if (text.size() == 1 && text.back() != ' ') break;
    text.remove_suffix(1);
  }
  return std::string(text);
}

void OnVolumeArrived(CollectingState& state, const Volume& volume) {
  if (state.drives.Arrive(volume)) ResetFoundFolders(state, volume.mount_point);
}

void OnVolumeRemoved(CollectingState& state, std::string_view mount_point) {
  if (state.drives.Remove(mount_point)) ResetFoundFolders(state, mount_point);
}

bool PickDrive(CollectingState& state, std::size_t index) {
  std::optional<std::string> mount_point = state.drives.MountPointAt(index);
  if (!mount_point) return false;
  state.location = *mount_point;
  return true;
}

bool AutorecordTick(CollectingState& state) {
  if (!state.autorecord || state.busy) return false;
  std::optional<std::string> drive = state.drives.FirstUnrecorded();
  if (!drive) return false;
  state.location = *drive;
  return true;
}

std::string ToggleAutorecord(CollectingState& state) {
  state.autorecord = !state.autorecord;
  return state.autorecord ? kAutorecordOnHeading : kAutorecordOffHeading;
}

std::string DriveSummary(const RunCounters& counters, std::string_view drive) {
  return Plural(counters.files, "score file") + " and " + Plural(counters.lines, "score") +
         " processed (" + Plural(counters.folders, "folder") + " searched on drive " +
         std::string(drive) + ")";
}

std::string ProcessedText(int lines) {
  return "I processed " + Plural(lines, "score") + ".";
}

std::string FoundFilesTitle(int files) {
  return "Click down arrow for " + Plural(files, "score file");
}

RunResult RunRecording(RecordCommand command, CollectingState& state, const RecordingTarget& target,
                       RecordingUi& ui, bool search) {
  RunResult result;
  std::optional<fs::path> collection = ResolveCollectionPath(target.collection_box, target.folders);
  if (!collection) {
    ui.ShowMessage(kEmptyCollectionBoxMessage);
    return result;
  }
  if (state.busy) return result;
  state.busy = true;
  result.ran = true;
  if (command == RecordCommand::kManual && state.autorecord) {
    ui.SetHeading(ToggleAutorecord(state));
  }
  state.found_folders.clear();

  std::string location = NormalizeLocation(state.location);
  Run run(state, *collection, target, ui);
  if (search || state.drives.IsListedVolume(location)) {
    result.searched = true;
    run.SearchDrive(fs::path(location));
    if (run.counters().files == 0) run.problems().push_back("no score file found in " + location);
    ui.SetHeading(DriveSummary(run.counters(), location));
    state.drives.MarkRecorded(location);
    result.bring_to_front = command == RecordCommand::kFromDrive;
  } else {
    run.RecordLocation(fs::path(location));
  }
  ui.ShowFirstStudent();
  result.counters = run.counters();
  result.problems = std::move(run.problems());
  if (result.counters.files > 1) state.location_title = FoundFilesTitle(result.counters.files);
  state.busy = false;
  return result;
}

std::string LocationFromBrowsedPath(std::string_view path) {
  fs::path picked{std::string(path)};
  if (IsScoreFileName(picked)) return picked.parent_path().string();
  return std::string(path);
}

std::optional<fs::path> StoreEmailedScoreFile(const fs::path& data_folder,
                                              std::string_view score_file_bytes) {
  fs::path docs = data_folder / "Docs";
  std::error_code error;
  fs::create_directories(docs, error);
  if (!WriteFileAtomically(MatchExistingCase(docs / kScoreFileName), score_file_bytes).ok()) {
    return std::nullopt;
  }
  return docs;
}

std::optional<fs::path> ScoreFileIn(const fs::path& folder) {
  std::optional<fs::path> found = FindEntryIgnoringCase(folder, kScoreFileName);
  if (!found || !IsRegularFile(*found)) return std::nullopt;
  return found;
}

std::optional<fs::path> ScoreFileToView(std::string_view location_text, const DriveList& drives) {
  std::string location = NormalizeLocation(location_text);
  fs::path path(location);
  if (IsScoreFileName(path) && IsRegularFile(path)) return path;
  if (!path.is_absolute()) return std::nullopt;
  if (std::optional<fs::path> here = ScoreFileIn(path)) return here;
  std::optional<std::string> volume = drives.VolumeOf(location);
  if (!volume) return std::nullopt;
  fs::path root(*volume);
  for (const fs::path& folder : {root / "MX", root / "Moralix", root}) {
    if (std::optional<fs::path> found = ScoreFileIn(MatchExistingCase(folder))) return found;
  }
  return std::nullopt;
}

}  // namespace mx
