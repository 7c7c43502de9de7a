#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/random.h"
#include "content/set_loader.h"
#include "online/cloud_folder.h"
#include "online/sites.h"
#include "preferences/colours.h"
#include "preferences/font_choice.h"
#include "preferences/name.h"
#include "shell/command_line.h"
#include "shell/kept_runs.h"
#include "shell/settings.h"
#include "shell/tutor_settings.h"
#include "shell/voice_settings.h"
#include "tutoring/auditory.h"
#include "tutoring/exercise_run.h"

// One run of the tutor without its window: the settings and options, the student's names, the
// engine, the start-up sequence, which commands are offered, the cloud sync and what dropped
// files do. Like the engine, it never waits or draws: its operations return effects, which the
// window plays in order (ShellEffect), and the window tells it when a step it started is over.
namespace mx {

inline constexpr std::string_view kMoratallyProgramName = "moratally";

inline constexpr std::string_view kSyncOffMessage =
    "Sorry, but for cloud sync to work you need to first set up a special Dropbox folder on "
    "your desktop. So I'm turning cloud sync off.";

// What the tutor is started with, decided before its window exists.
struct SessionStart {
  StartupArguments arguments;
  std::filesystem::path program_path;  // the running program file
  std::filesystem::path data_folder;   // ends with a separator
  bool portable = false;               // the data folder lies on the program's flash drive
  CloudFolderPlaces cloud_places;      // where the cloud folder is looked for
  SiteTable sites;                     // the web sites; empty in a build without sites
};

// A step of the start-up that a window controller carries out (a dialog, a check). The start-up
// goes on with TutorSession::StepDone once it is over, at once when no controller took it.
enum class StartupStep {
  kNames,         // the name dialog of the first run (asked until both names are given)
  kSoundEffects,  // the first run's sound-effects dialog
  kQuotes,        // the first run's quotes dialog
  kResumeOffer,   // the offer to take up the exercise the student kept for later
  kUpdateCheck,   // the automatic update check (not after a direct start)
  kScreenReader,  // a screen reader runs: ask once whether the program's voice speaks too
};

struct ShellEffect {
  enum class Kind {
    kLoadFontSettings,   // the stored font height, limited by the automatic one, applied
    kApplyMainFont,      // the main font again (after the drawn title)
    kDrawTitle,          // the program's name drawn across the screen
    kAskLastUser,        // the last-user question; its answer goes to LastUserAnswered
    kStep,               // step: carry it out, then StepDone(step)
    kShowStartScreen,    // text: a centred start-up text (quotes converted when shown)
    kSetTitle,           // text
    kWait,               // milliseconds: the effects after it wait (the window does not)
    kMenuTextsChanged,   // the texts of MenuTexts() changed
    kStartupPhaseOver,   // call EndStartupPhase
    kOpenFileArgument,   // text: load this set as the student's choice, or clear the screen when
                         // empty; then FileArgumentOpened
    kNewRandomColours,   // call DrawRandomColours and show the colours
    kSpeakInstructions,  // hand the auditory instructions to the speech output
    kStartupFinished,
    kShowMessage,  // text
    kSpeak,        // text: spoken even while automatic reading is off
    kClose,        // close the window (the student quit)
    kChooseSet,    // text: a set the student chose (a file dropped or reopened); loaded as a new
                   // exercise, a failure reported
    kPlayEngine,   // play the engine's effects (engine)
    kShowText,     // text: the screen shows this text to read, in its current mode
    kFocusScreen,
  };

  Kind kind;
  std::string text;
  int milliseconds = 0;
  StartupStep step = StartupStep::kNames;
  Effects engine = {};
};
using ShellEffects = std::vector<ShellEffect>;

// A menu item's text as the options make it, and its check mark.
struct MenuText {
  int command;
  std::optional<std::string> text;  // nullopt: the table's text stays
  bool checked = false;
};

// What dropping files on the window does.
enum class DropAction {
  kRefuse,       // not taken
  kStartCopies,  // each file opens in a new copy of the program
  kOpenSet,      // the one set file (or question bank) opens here
  kTestItem,     // the one single-item file (".MCP", ".MCR" ...) is tried out in test mode
  kViewText,     // any other file is shown as text to read
};

class TutorSession {
 public:
  TutorSession(SessionStart start, SetSources sources);

  // Before the window shows: creates the data folder, takes over the cloud folder's settings on
  // a new computer, loads the options, writes the start record, and syncs.
  ShellEffects Open();

  // Once the window is shown: the last-user question (unless a direct start), the after-update
  // greeting or the first run, then the set named on the command line or the introduction.
  ShellEffects BeginStartup();
  ShellEffects LastUserAnswered(LastUserAnswer answer);
  ShellEffects StepDone(StartupStep step);
  ShellEffects FileArgumentOpened(bool screen_empty);
  void EndStartupPhase() { startup_phase_ = false; }
  void MarkStartupFinished() { startup_finished_ = true; }

  bool startup_phase() const { return startup_phase_; }
  bool startup_finished() const { return startup_finished_; }
  bool quit_requested() const { return quit_requested_; }

  // Whether a command's menu item exists (the score processor beside the program, the Mac
  // wrapper). A shown command is enabled when a window controller handles it.
  bool CommandShown(int command) const;
  // An Alt key inside a dialog: the command it posts, if any (during the start-up only the
  // volume, repeat and automatic-reading keys).
  std::optional<AltKeyCommand> DialogAltKeyCommand(char key) const;

  // The names and the options.
  const Identity& identity() const { return identity_; }
  const TutorSettings& options() const { return options_; }
  TutorSettings& options() { return options_; }
  Settings& settings() { return settings_; }
  const Settings& settings() const { return settings_; }
  std::vector<MenuText> MenuTexts() const;
  // New names from the name dialog: stored, and given to the engine.
  ShellEffects StoreIdentity(const Identity& names);
  ShellEffects ToggleBalloons();
  // Leaving an exercise under way: the student's answer to the leave question, remembered so
  // that it is not asked again; the menu item switches between asking and keeping.
  ShellEffects RememberLeaveChoice(LeavePreference preference);
  ShellEffects ToggleAskBeforeLeaving();
  ShellEffects ToggleAutomaticReading();

  // Auditory mode: the prompts of dialogs, and what "repeat" speaks.
  AuditoryState& auditory() { return auditory_; }
  const AuditoryState& auditory() const { return auditory_; }
  std::string RepeatedMessage() const;
  // Whether a screen reader was running at start (told by the window before BeginStartup).
  void SetScreenReaderRunning(bool running) { auditory_.screen_reader = running; }
  // The voice's rate and name, and the student's choice beside a screen reader; stored at once.
  const VoiceSettings& voice() const { return voice_; }
  void StoreVoice(const VoiceSettings& voice);

  // The colours of the screen and the dialogs; a random scheme draws new ones (true when it
  // did).
  const ColourPair& colours() const { return colours_; }
  bool DrawRandomColours();

  // The display options that their dialogs try out at once and keep only on OK. Each Set...
  // changes the options (and the colours) in memory; each Keep... writes the keys when the
  // options differ from those the dialog started with (and then the menu texts change), and
  // writes nothing when they do not; each Restore... puts the old options back when they
  // differ (true when it did, and the window must show them again).
  void SetColourScheme(int scheme, int saturation);
  ShellEffects KeepColours(int old_scheme, int old_saturation);
  bool RestoreColours(int old_scheme, int old_saturation);
  void SetFancyQuotes(bool fancy);
  ShellEffects KeepQuotes(bool old_fancy);
  bool RestoreQuotes(bool old_fancy);
  void SetToolbar(std::string setting);
  ShellEffects KeepToolbar(std::string_view old_setting);
  bool RestoreToolbar(std::string_view old_setting);
  // The font's face and automatic switch (its height belongs to the window, which measures it).
  void SetMainFont(const FontChoice& font);
  ShellEffects KeepMainFont(const FontChoice& old_font, const FontChoice& font);

  // The cloud sync: at start, at close, and after a recorded score.
  ShellEffects SyncNow();
  ShellEffects MergeScoreFiles();

  // One local file is opened here according to its name; several start a copy each.
  DropAction PlanDrop(const std::vector<std::string>& paths, bool all_local_files) const;
  // Opens one file here (dropped on the window, or chosen again from the recent files) as its
  // name says, and enters it at the top of the recent-files list.
  ShellEffects OpenDroppedFile(const std::filesystem::path& file);
  // The file on the screen: the path of the text shown, or the test file's name in capitals;
  // empty when neither was shown. The text's read-only mark (it held zero bytes).
  const std::string& current_file() const { return current_file_; }
  bool read_only() const { return read_only_; }

  // The exercises kept for later, and who is closing the window: the student, or the program
  // itself (another copy, an update, the end of the desktop session), which never asks.
  KeptRuns& kept_runs() { return kept_runs_; }
  void BeginProgramClose() { program_closing_ = true; }
  LeaveCause closing_cause() const {
    return program_closing_ ? LeaveCause::kProgram : LeaveCause::kStudent;
  }

  ExerciseRun& run() { return run_; }
  const ExerciseRun& run() const { return run_; }
  Random& random() { return random_; }
  const SessionStart& start() const { return start_; }
  const std::filesystem::path& data_folder() const { return start_.data_folder; }
  std::filesystem::path program_folder() const { return start_.program_path.parent_path(); }
  std::filesystem::path moratally_path() const;
  // The introduction's picker state: the book shown last (100 for the first book).
  int& book_value() { return book_value_; }

 private:
  ShellEffects AfterLastUser();
  ShellEffects AfterFirstRunNames();
  ShellEffects FinishStartup();
  ShellEffects TurnSyncOff();
  // The cloud folder as it is now (nullopt when there is none).
  std::optional<std::filesystem::path> CloudFolder() const;

  SessionStart start_;
  Settings settings_;
  TutorSettings options_;
  Identity identity_;
  AuditoryState auditory_;
  VoiceSettings voice_;
  Random random_;
  ExerciseRun run_;
  KeptRuns kept_runs_;
  ColourPair colours_;
  int book_value_ = 100;
  bool startup_phase_ = true;
  bool startup_finished_ = false;
  bool quit_requested_ = false;
  bool program_closing_ = false;
  std::string current_file_;
  bool read_only_ = false;
};

}  // namespace mx
