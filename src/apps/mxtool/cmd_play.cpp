// mxtool play: the terminal tutor. It runs a set with the same engine as the tutor's window and
// prints each screen; commands come one per line from standard input.
#include <chrono>
#include <filesystem>
#include <sstream>

#include "command.h"
#include "common/cp1252.h"
#include "common/data_folder.h"
#include "common/random.h"
#include "common/text.h"
#include "play_recorder.h"
#include "tool_sources.h"
#include "tutoring/answer_selection.h"
#include "tutoring/effect_player.h"
#include "tutoring/exercise_run.h"
#include "tutoring/saved_runs.h"

namespace mx::tool {
namespace {

// Turns the engine's host callbacks into plain text. Title and screen text are only stored here
// and written by PrintBlock. Messages, score messages and opened references are printed at once.
// Most of the visual callbacks do nothing.
class TerminalTutor : public TutorHost {
 public:
  TerminalTutor(Io& io, PlayRecorder& recorder) : io_(io), recorder_(recorder) {}

  // Must be called before the engine can reach ScheduleResume, because player_ starts as null and
  // is dereferenced there. Play calls it right after it constructs the EffectPlayer.
  void SetPlayer(EffectPlayer* player) { player_ = player; }
  // Writes the latest title and screen as one block ending in "----". The flush makes each block
  // appear before the next command is read.
  void PrintBlock() {
    io_.out << "# " << ForTerminal(title_) << "\n" << ForTerminal(screen_) << "\n----\n";
    io_.out.flush();
  }

  void SetTitleText(const std::string& text) override { title_ = text; }
  void SetBusy(bool) override {}
  void ClearScreen() override { screen_.clear(); }
  void ShowScreen(const Screen& screen) override { screen_ = screen.text; }
  void ShowStartScreen(const std::string& text) override { screen_ = text; }
  void ShowMessage(const std::string& text) override { PrintMessage(text); }
  void WrongAnswer() override {}
  void OpenReference(const ReferenceAction& reference) override {
    if (reference.kind != ReferenceAction::Kind::kNone) {
      io_.out << "> open " << ForTerminal(reference.target) << "\n";
    }
  }
  void SetPictureFolder(const std::string&) override {}
  void ReadingsMenuChanged() override {}
  void NewRandomColours() override {}
  // The banner replaces the screen text with the fixed word, and the next PrintBlock shows it.
  void ShowBanner() override { screen_ = "Moralix"; }
  // Hands score writing to PlayRecorder; any text the recorder reports comes out as "! " lines.
  // The result is the recorder's own.
  bool RecordScore(const ScoreRecordRequest& record) override {
    return recorder_.Record(record, [this](const std::string& text) { PrintMessage(text); });
  }
  void InvertColours() override {}
  // Reports that no completion music plays.
  bool PlayCompletionMusic() override { return false; }
  void RestoreFont() override {}
  void ShowCompletionMessage(const ScoreRecordRequest& record, bool music_playing) override {
    PrintMessage(recorder_.CompletionMessage(record, music_playing));
  }
  void MergeScoreFiles() override {}
  // Returns zero on every call.
  std::int64_t NowMilliseconds() override { return 0; }
  // Resumes the effect player at once; the requested delay is ignored.
  void ScheduleResume(int) override { player_->Resume(); }

 private:
  // ForTerminal turns every line end into a line feed, so getline splits a multi-line message into
  // several "! " lines. An empty text prints nothing.
  void PrintMessage(const std::string& text) {
    std::istringstream lines(ForTerminal(text));
    std::string line;
    while (std::getline(lines, line)) io_.out << "! " << line << "\n";
  }

  Io& io_;
  PlayRecorder& recorder_;
  EffectPlayer* player_ = nullptr;
  // The title shows kWelcomeTitle until the engine sets one through SetTitleText.
  std::string title_ = std::string(kWelcomeTitle);
  std::string screen_;
};

// A kept copy that should be forgotten but could not be removed may be offered again.
bool SayIfNotRemoved(const FileResult& removed, Io& io) {
  // Returns whether the removal succeeded, so callers can note that a copy is still kept.
  if (removed) return true;
  io.err << "mxtool play: " << ForTerminalOrUtf8(removed.Message("remove"))
         << "; it may be offered again\n";
  return false;
}

// Takes up the student's saved run: of the named exercise, or the latest one.
bool Resume(const SavedRunStore& store, const SetSources& sources, const std::string& name,
            ExerciseRun& run, Random& random, EffectPlayer& player, std::filesystem::path* file,
            Io& io) {
  // With NAME, the file is looked up directly by the student and set name. Without NAME, the first
  // entry that Kept returns is used.
  std::vector<std::filesystem::path> kept = store.Kept(run.first_name(), run.last_name());
  std::filesystem::path found;
  if (!name.empty()) {
    found = store.FileFor(run.first_name(), run.last_name(), SetSourceName(name, ""));
  } else if (!kept.empty()) {
    found = kept.front();
  }
  // An empty path is given a kMissing result. That way "nothing kept" and "file absent" both end
  // in the message below, and any other read error gets its own message.
  FileValue<SavedRun> read = found.empty()
                                 ? FileValue<SavedRun>(FileResult(FileError::kMissing, found))
                                 : store.Read(found, sources, random);
  if (!read && read.result().error() == FileError::kMissing) {
    io.err << "mxtool play: no exercise of " << ForTerminal(run.first_name()) << " "
           << ForTerminal(run.last_name()) << " is kept for later"
           << (name.empty() ? "" : " under " + ForTerminalOrUtf8(name)) << "\n";
    return false;
  }
  if (!read) {
    io.err << "mxtool play: " << ForTerminalOrUtf8(read.result().Message("read")) << "\n";
    return false;
  }
  SavedRun& saved = *read;
  // Only kNone goes on to resume. For kSetChanged, the saved file is also discarded; a failed
  // removal is reported, but the result stays false. For kSetMissing and kDamaged, the file is
  // left in place.
  switch (saved.problem) {
    case SavedRunProblem::kNone:
      break;
    case SavedRunProblem::kSetChanged:
      io.err << "mxtool play: " << ForTerminal(SetChangedText(saved.exercise)) << "\n";
      (void)SayIfNotRemoved(store.Discard(found), io);
      return false;
    case SavedRunProblem::kSetMissing:
      io.err << "mxtool play: " << ForTerminal(SetMissingText(saved.exercise)) << "\n";
      return false;
    case SavedRunProblem::kDamaged:
      io.err << "mxtool play: " << ForTerminalOrUtf8(found.string())
             << " is not a saved exercise this program can read\n";
      return false;
  }
  // The saved run is moved into ResumeRun. The path is passed back only on success, so Play can
  // discard the file once this run finishes.
  player.Play(ResumeRun(std::move(saved), run, random));
  *file = found;
  return true;
}

// Parses the command line, picks the data folder, and wires the recorder, host, player, run and
// store together. It then loads or resumes a set and reads commands line by line until q or end of
// input. Exit status 2 means a bad command line, kExitNotDone a failure, and kExitDone success.
int Play(const std::vector<std::string>& args, Io& io) {
  std::optional<Arguments> parsed =
      ParseArguments(args, {{"--name", 2}, {"--data", 1}, {"--resume", 0}}, 1, "play", io);
  if (!parsed) return 2;
  std::string name = parsed->positional.empty() ? "" : parsed->positional[0];
  std::vector<std::string> names = parsed->options["--name"];
  // Two values for --name set the student's first and last names. In any other case the defaults
  // "Student" and "Anonymous" are used.
  std::string first = names.size() == 2 ? names[0] : "Student";
  std::string last = names.size() == 2 ? names[1] : "Anonymous";
  std::string data = parsed->Value("--data");
  bool resume = parsed->Has("--resume");
  // NAME may be left out only when --resume is given.
  if (name.empty() && !resume) {
    io.err << "usage: mxtool play NAME|FILE [--name FIRST LAST] [--data DIR] [--resume]\n";
    return 2;
  }
  // Without --data, the folder the tutor's window uses when it runs from this program's folder.
  std::filesystem::path data_folder =
      data.empty() ? ChooseDataFolder(DataFolderInputsFromEnvironment(),
                                      {std::filesystem::path(ProgramFolder()), false, std::nullopt})
                         .folder
                   : std::filesystem::path(data);
  Random random = Random::FromEnvironment();
  std::string first_bytes, last_bytes;
  // Both names are converted before anything is loaded; a name with characters outside
  // Windows-1252 stops here with 2.
  if (!Utf8ToCp1252(first, &first_bytes) || !Utf8ToCp1252(last, &last_bytes)) {
    io.err << "mxtool play: the name must be Windows-1252 text\n";
    return 2;
  }
  // The order matters: the host needs the recorder, the player needs the host, and SetPlayer then
  // gives the host the player it calls back in ScheduleResume.
  PlayRecorder recorder(data_folder, random);
  TerminalTutor host(io, recorder);
  EffectPlayer player(host);
  host.SetPlayer(&player);
  // The argument is a native path (or a set's name); names inside sets are Windows-1252.
  SetArgument set = SetNameForEngine(name);
  ExerciseRun run(ToolSetSources(data_folder, set.native), random);
  run.SetStudent(first_bytes, last_bytes);
  SavedRunStore store(data_folder);

  const std::string& name_bytes = set.name;
  std::filesystem::path resumed_file;
  bool still_kept = false;  // a finished exercise whose kept copy could not be removed
  if (resume) {
    // Resume gets its own SetSources built from the same data folder and set path as the run's.
    if (!Resume(store, ToolSetSources(data_folder, set.native), name_bytes, run, random, player,
                &resumed_file, io)) {
      return kExitNotDone;
    }
  } else {
    // The load's effects are played even when loading failed, so whatever the engine shows for the
    // failure reaches the host before the error line.
    ExerciseRun::LoadOutcome outcome = run.ChooseSet(name_bytes);
    player.Play(std::move(outcome.effects));
    if (outcome.error != LoadError::kNone) {
      io.err << "mxtool play: "
             << ForTerminal(LoadErrorText(outcome.error, name_bytes, outcome.detail)) << "\n";
      return kExitNotDone;
    }
    // Notes from a successful load go to standard error, prefixed with the argument as it was
    // typed.
    for (const std::string& note : outcome.notes) {
      io.err << "mxtool play: " << name << ": " << ForTerminal(note) << "\n";
    }
  }
  host.PrintBlock();

  std::string line;
  while (std::getline(io.in, line)) {
    // A trailing CR is dropped, so input with CR LF line ends gives the same commands.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // Quitting with q, like reaching the end of input, leaves the loop and still goes through the
    // score check below.
    if (line == "q") break;
    if (line.empty()) continue;
    // k saves the run and ends the command with kExitDone. With no loaded run, it is refused and
    // the loop goes on.
    if (line == "k") {
      if (!run.loaded()) {
        io.err << "mxtool play: no exercise is under way to keep\n";
        continue;
      }
      if (FileResult kept = store.Save(run, random); !kept) {
        io.err << "mxtool play: the exercise could not be kept: "
               << ForTerminalOrUtf8(kept.Message("write")) << "\n";
        return kExitNotDone;
      }
      io.err << "mxtool play: kept for later; go on with: mxtool play --resume\n";
      return kExitDone;
    }
    if (line == "s") {
      player.Play(run.StartProblems());
    } else if (line.size() > 2 && line[0] == 'r' && line[1] == ' ') {
      if (std::optional<int> reading = ParseInt(TrimSpaces(std::string_view(line).substr(2)))) {
        player.Play(run.GoToReading(*reading));
      }
    } else if (line.size() == 1) {
      std::optional<int> digit = DigitOfKey(line[0]);
      if (digit && ActionInRange(*digit, run.action_floor(), run.answer_count())) {
        player.Play(*digit == 0 ? run.Next() : run.Answer(*digit));
      }
    }
    // A run taken up and then finished is no longer kept.
    if (!resumed_file.empty() && !run.loaded()) {
      if (!SayIfNotRemoved(store.Discard(resumed_file), io)) still_kept = true;
      resumed_file.clear();
    }
    // A block is printed after every non-empty line, including commands that were ignored.
    host.PrintBlock();
  }
  // The recorder's failure is checked only after the loop, so even a normal quit exits with
  // kExitNotDone when a score was lost.
  if (recorder.failed()) {
    io.err << "mxtool play: the score could not be recorded in "
           << ForTerminalOrUtf8((data_folder / "Score.mx").string()) << "\n";
    return kExitNotDone;
  }
  return still_kept ? kExitNotDone : kExitDone;
}

Register play_command(
    {"play", "NAME|FILE [--name FIRST LAST] [--data DIR] [--resume]",
     "work through an exercise set in the terminal, as in the tutor's window",
     "  NAME is a built-in set (such as ES01), a bonus set (H...) or a .MC2 file. After each\n"
     "  command the title bar (\"# \" line), the screen and a \"----\" line are printed;\n"
     "  message boxes are printed as lines beginning with \"! \". Commands, one per line:\n"
     "  a digit or letter as typed on the screen (l answers 1, o moves on), s (start\n"
     "  problems), r K (reading K), k (keep the exercise for later and stop), q (quit). The\n"
     "  score is recorded in Score.mx in the data folder: --data, or $MORALIX_DATA, or the\n"
     "  folder the tutor's window uses (MX/ beside the programs, or the user's data folder\n"
     "  when they are installed under /usr or /opt).\n"
     "  --resume takes up the student's exercise kept for later (by k, or by the tutor's\n"
     "  window when it was closed during an exercise): the one begun with NAME, or without\n"
     "  NAME the one kept last. With the same MORALIX_SEED it goes on exactly as it would\n"
     "  have without the break. It is no longer kept once it is finished.\n"
     "  The exit status is 1 when a score could not be recorded, an exercise could not be\n"
     "  kept (or, once finished, forgotten), or there was none to take up.",
     Play});

}  // namespace
}  // namespace mx::tool
