// mxtool record / collection: recording score files into a score collection, and the selection
// and erase operations of the score processor, for scripts.
#include <cstdint>
#include <filesystem>
#include <optional>

#include "collector/erase_student.h"
#include "collector/recording_run.h"
#include "collector/selection.h"
#include "collector_tool.h"
#include "reports/views.h"

namespace mx::tool {
namespace {

namespace fs = std::filesystem;

// Prints what the main window would show during a recording run.
class TerminalRecording : public RecordingUi {
 public:
  // Keeps references only, so io and files must outlive this object; Record builds both before it.
  TerminalRecording(Io& io, const ViewFiles& files) : io_(io), files_(files) {}

  void SetHeading(const std::string& text) override { io_.out << ForTerminalOrUtf8(text) << "\n"; }
  void ShowMessage(const std::string& text) override {
    std::string shown = ForTerminalOrUtf8(text);
    // Adds a newline only when the text does not already end with one, so an empty message prints
    // a blank line.
    io_.out << shown << (shown.empty() || shown.back() != '\n' ? "\n" : "");
  }
  // Every question gets No, so a scripted recording never takes the confirmed branch of a prompt.
  bool AskYesNo(const std::string&, Icon) override { return false; }
  // The student list is rebuilt for each intake: for a read file it comes from Temp.ini under the
  // current selection, and for any other status it stays empty, so ShowFirstStudent then prints
  // nothing.
  void ShowScoreFile(const ScoreFileIntake& intake) override {
    students_.clear();
    if (intake.status != ScoreFileStatus::kRead) return;
    students_ = ListsOfScoreFile(ProfileFile(files_.temp_ini).Load(), selection_).students;
  }
  void ShowFirstStudent() override {
    if (students_.empty()) return;
    // Prints the heading the window would show for the first student of the score file.
    SetHeading(ShowStudent(ViewSource::kScoreFile, files_, students_.front(), selection_).heading);
  }
  // Has to be called before each run, since ShowScoreFile filters the students with the selection
  // stored here.
  void SetSelection(const ExerciseSelection& selection) { selection_ = selection; }

 private:
  Io& io_;
  const ViewFiles& files_;
  ExerciseSelection selection_;
  std::vector<std::string> students_;
};

int Record(const std::vector<std::string>& args, Io& io) {
  // --into takes one value, --search none, and any number of paths may follow.
  std::optional<Arguments> parsed =
      ParseArguments(args, {{"--into", 1}, {"--search", 0}}, SIZE_MAX, "record", io);
  if (!parsed) return 2;
  const std::vector<std::string>& paths = parsed->positional;
  std::string into = parsed->Value("--into");
  bool search = parsed->Has("--search");
  if (paths.empty() || into.empty()) {
    io.err << "usage: mxtool record PATH... --into COLLECTION [--search]\n";
    return 2;
  }
  RecordingTarget target;
  target.collection_box = into;
  target.folders = CollectorFolders();
  // Temp.ini lives in the data folder and is the file the recording rebuilds.
  target.temp_ini = target.folders.data_folder / kTempIniFileName;
  // No path comes back when the box resolves to no collection; that is reported with the empty box
  // message.
  std::optional<fs::path> collection = ResolveCollectionPath(into, target.folders);
  if (!collection) {
    io.err << "mxtool record: " << kEmptyCollectionBoxMessage << "\n";
    return 2;
  }
  ViewFiles files{*collection, target.temp_ini};
  TerminalRecording ui(io, files);

  // Status starts as done and drops to not done on any missing path or problem, while later paths
  // are still recorded.
  int status = kExitDone;
  // One state is shared by all runs; only its location is set anew for each path.
  CollectingState state;
  for (const std::string& path : paths) {
    std::error_code error;
    // The error_code form keeps an unreadable path from throwing; it is reported as missing.
    if (!fs::exists(path, error)) {
      io.err << "mxtool record: " << ForTerminalOrUtf8(path) << " does not exist\n";
      status = kExitNotDone;
      continue;
    }
    // The selection mask is read again from the collection file for each path, so each run sees
    // the mask as the file holds it at that moment.
    ui.SetSelection(
        StoredSelection(ProfileFile(*collection).ReadString(kMiscSection, kSelectionMaskKey)));
    state.location = path;
    RunResult result = RunRecording(RecordCommand::kManual, state, target, ui, search);
    // Each problem of a run is printed on its own line and makes the status not done.
    for (const std::string& problem : result.problems) {
      io.err << "mxtool record: " << ForTerminalOrUtf8(problem) << "\n";
      status = kExitNotDone;
    }
  }
  io.out.flush();
  return status;
}

void PrintCollection(const fs::path& path, Io& io) {
  ProfileDocument collection = ProfileFile(path).Load();
  ExerciseSelection selection =
      StoredSelection(collection.ReadString(kMiscSection, kSelectionMaskKey));
  // Exercises and people are counted by the collection's own count keys, not by the entries that
  // are present.
  int columns = ReadCollectionCount(collection, kNumberOfSetsKey);
  int people = ReadCollectionCount(collection, kNumberOfPeopleKey);
  io.out << "Collection: " << ForTerminalOrUtf8(path.string()) << "\n";
  io.out << "Exercises: " << columns;
  if (selection.active()) io.out << " (" << selection.count << " selected)";
  io.out << "\n";
  for (int i = 1; i <= columns; ++i) {
    std::string title = collection.ReadString(kNumsSection, std::to_string(i));
    // Exercises are numbered from 1, so exercise 3 is marked by flags[2]; a star shows it is
    // selected.
    io.out << "  " << (selection.flags[static_cast<std::size_t>(i) - 1] ? '*' : ' ') << ' ' << i
           << '\t' << ForTerminalOrUtf8(title) << "\n";
  }
  // The student total counts name keys, while the numbered list runs from 1 to the people count
  // and skips numbers that have no entry.
  io.out << "Students: " << collection.ReadKeys(kNamesSection).size() << " (" << people
         << " numbered)\n";
  for (int i = 1; i <= people; ++i) {
    std::string number = std::to_string(i);
    if (!collection.HasKey(kPeopleSection, number)) continue;
    io.out << "    " << i << '\t'
           << ForTerminalOrUtf8(collection.ReadString(kPeopleSection, number)) << "\n";
  }
}

// Answers every question with Yes and prints every message.
class ScriptPrompts : public Prompts {
 public:
  explicit ScriptPrompts(Io& io) : io_(io) {}
  void ShowMessage(const std::string& text) override { io_.err << ForTerminalOrUtf8(text) << "\n"; }
  // Every question gets Yes, so an erase goes ahead without a real prompt; messages go to standard
  // error.
  bool AskYesNo(const std::string&, Icon) override { return true; }

 private:
  Io& io_;
};

int Collection(const std::vector<std::string>& args, Io& io) {
  std::optional<Arguments> parsed = ParseArguments(
      args, {{"--select", 0}, {"--all", 0}, {"--erase", 1}}, SIZE_MAX, "collection", io);
  if (!parsed) return 2;
  // The titles to select follow the collection name.
  std::vector<std::string> select;
  // Starts at 1 because positional 0 is the collection name.
  for (std::size_t i = 1; i < parsed->positional.size(); ++i) {
    std::string title;
    if (!ArgumentText(parsed->positional[i], &title)) {
      io.err << "mxtool collection: titles must be Windows-1252 text\n";
      return 2;
    }
    select.push_back(title);
  }
  bool all = parsed->Has("--all");
  // The usage rule needs a collection name, titles exactly when --select is given, and no titles
  // together with --all; for example "--select" with no titles fails because Has is true while
  // select is empty.
  if (parsed->positional.empty() || parsed->Has("--select") != !select.empty() ||
      (all && !select.empty())) {
    io.err << "usage: mxtool collection COLLECTION [--select TITLE...] [--all] [--erase NAME]\n";
    return 2;
  }
  const std::string& name = parsed->positional[0];
  std::optional<std::string> erase;
  if (parsed->Has("--erase")) {
    std::string student;
    if (!ArgumentText(parsed->Value("--erase"), &student)) {
      io.err << "mxtool collection: the name must be Windows-1252 text\n";
      return 2;
    }
    erase = student;
  }
  CollectionFolders folders = CollectorFolders();
  // A collection that does not exist ends the command with status 1 before anything is changed.
  std::optional<fs::path> path = ExistingCollection(name, folders, "collection", io);
  if (!path) return 1;
  int status = 0;
  ProfileFile collection(*path);
  // Temp.ini is opened with unsynced durability, unlike the collection file.
  ProfileFile temp_ini(folders.data_folder / kTempIniFileName, Durability::kUnsynced);
  if (!select.empty()) {
    // The selection starts empty, so only the named titles end up selected; an inactive result
    // means none of them matched and gives status 1.
    ExerciseSelection chosen =
        SelectExercises(select, ExerciseSelection{}, ViewSource::kCollection, collection, temp_ini);
    if (!chosen.active()) {
      io.err << "mxtool collection: none of these exercises is in the collection\n";
      status = 1;
    }
  }
  if (all) {
    // The mask is cleared by writing an empty string to both files; a failed write is reported and
    // the other file is still tried.
    for (ProfileFile* file : {&collection, &temp_ini}) {
      if (FileResult cleared = file->Update([](ProfileStore& store) {
            return store.WriteString(kMiscSection, kSelectionMaskKey, "");
          });
          !cleared) {
        io.err << "mxtool collection: " << ForTerminalOrUtf8(cleared.Message("write")) << "\n";
        status = kExitNotDone;
      }
    }
  }
  if (erase) {
    ScriptPrompts prompts(io);
    // Any outcome other than kErased gives status 1.
    if (EraseStudent(*erase, *path, prompts) != EraseOutcome::kErased) status = 1;
  }
  // The listing is printed whenever the collection was found, even after a failed selection or
  // erase.
  PrintCollection(*path, io);
  return status;
}

Register record_command(
    {"record", "PATH... --into COLLECTION [--search]",
     "record score files into a score collection, as the score processor does",
     "  PATH is a Score.mx file or a folder holding one; with --search every folder\n"
     "  below PATH that holds a Score.mx is recorded, as the drive search does.\n"
     "  COLLECTION is a collection name as typed in the score processor's box: a bare\n"
     "  name lies in the data folder ($MORALIX_DATA when set) and \".mxo\" is added.\n"
     "  Prints the headings the window shows and the messages (faked lines, scores\n"
     "  that could not be recorded). Temp.ini in the data folder is rebuilt.\n"
     "  The exit status is 1, with the reasons on standard error, when a PATH held no\n"
     "  score file, a score file could not be read, scores could not be stored (the\n"
     "  collection is full, or cannot hold a name or title) or the collection could not be\n"
     "  saved.",
     Record});
Register collection_command(
    {"collection", "COLLECTION [--select TITLE...] [--all] [--erase NAME]",
     "select exercises, clear the selection or erase a student, then list the collection",
     "  --select TITLE...  select these exercises (the \"selected\" option); the mask is\n"
     "                     written to the collection and to Temp.ini\n"
     "  --all              clear the selection\n"
     "  --erase NAME       erase the student \"Last First\" without asking; person\n"
     "                     numbers whose name differs in letter case stay\n"
     "  Then prints the exercises (with * for selected ones) and the numbered students.",
     Collection});

}  // namespace
}  // namespace mx::tool
