/*
 * Holds one run of the tutor: start arguments, the settings file, the random generator, the engine
 * run and the kept runs. It answers each event with a list of ShellEffect values for the caller to
 * carry out. Open must come first: it loads options, identity and voice, records the start and
 * syncs with the cloud folder. Start-up is a chain of BeginStartup, LastUserAnswered,
 * AfterLastUser and StepDone, whose lists end in a kStep or kOpenFileArgument that the caller
 * reports back through StepDone or FileArgumentOpened. Option commands change options_ at once;
 * the Keep methods write them and the Restore methods undo them.
 */
#include "shell/tutor_session.h"

#include <algorithm>
#include <system_error>

#include "common/cp1252.h"
#include "common/text.h"
#include "common/version.h"
#include "preferences/quotes.h"
#include "scores/score_merge.h"
#include "scores/score_recorder.h"
#include "shell/cloud_sync_now.h"
#include "shell/command_table.h"
#include "shell/recent_files.h"
#include "shell/test_item.h"
#include "shell/text_view.h"
#include "tutoring/screen_text.h"

namespace mx {

namespace {

// The pauses of the after-update greeting.
constexpr int kUpdatedTitlePause = 3000;
// Both pauses are in milliseconds, the unit Wait stores: three seconds on the title, then six on
// the version date.
constexpr int kUpdatedDatePause = 6000;

// Other fields keep their defaults; Wait and Step fill in the one field their kind uses.
ShellEffect Make(ShellEffect::Kind kind, std::string text = {}) {
  return ShellEffect{kind, std::move(text)};
}

ShellEffect Wait(int milliseconds) {
  ShellEffect effect = Make(ShellEffect::Kind::kWait);
  effect.milliseconds = milliseconds;
  return effect;
}

ShellEffect Step(StartupStep step) {
  ShellEffect effect = Make(ShellEffect::Kind::kStep);
  effect.step = step;
  return effect;
}

// Moves each effect onto the end, keeping their order.
void Append(ShellEffects& to, ShellEffects from) {
  for (ShellEffect& effect : from) to.push_back(std::move(effect));
}

std::string UpdatedGreeting() {
  return "\r\n \r\nYou now have the " + std::string(kVersionDateText) + " version!";
}

}  // namespace

// settings_ reads start_.data_folder after start_ has taken the moved value, and run_ and
// kept_runs_ both use random_, so these members depend on being declared in this order.
TutorSession::TutorSession(SessionStart start, SetSources sources)
    : start_(std::move(start)),
      settings_(start_.data_folder),
      random_(Random::FromEnvironment()),
      run_(std::move(sources), random_),
      kept_runs_(start_.data_folder, run_, random_) {}

ShellEffects TutorSession::Open() {
  std::error_code error;
  // The error_code form means a folder that cannot be made raises no exception and Open carries
  // on.
  std::filesystem::create_directories(start_.data_folder, error);
  // Settings kept in the cloud folder are taken over on a new computer.
  if (SettingsAreNew(settings_) && !start_.portable) {
    if (std::optional<std::filesystem::path> cloud = CloudFolder()) {
      SyncSettingsFile(settings_.path(), *cloud);
    }
  }
  // Options are loaded only after the possible cloud copy, so a taken-over settings file is the
  // one that is read.
  options_ = LoadTutorSettings(settings_);
  identity_ = options_.identity;
  // Only the exact text "1" turns automatic reading on; a missing key or any other value leaves it
  // off.
  auditory_.automatic_reading = settings_.ReadSetting(key::kAudhelp, "0") == "1";
  voice_ = LoadVoiceSettings(settings_);
  auditory_.voice_with_reader = voice_.reader == ReaderChoice::kVoiceSpeaks;
  WriteStartRecord(settings_, start_.program_path.string(), start_.data_folder.string(),
                   start_.arguments.parameters);
  // A missing cloud folder switches syncing off without a word.
  if (!CloudFolder()) options_.syncing = false;
  // Must follow the line above: with syncing off, SyncNow returns no effects.
  ShellEffects effects = SyncNow();
  colours_ = SchemeColours(options_.colour_scheme, options_.saturation, random_);
  // The run learns the student's names and whether colours are random before any set is opened.
  run_.SetStudent(identity_.first, identity_.last);
  run_.SetRandomColours(options_.colour_scheme == kRandomScheme);
  return effects;
}

// ---------------------------------------------------------------------------------------------
// Start-up

ShellEffects TutorSession::BeginStartup() {
  // The font settings are loaded before anything else is drawn or asked.
  ShellEffects effects = {Make(ShellEffect::Kind::kLoadFontSettings)};
  // A first run: a student who cannot see the screen hears how to have it read.
  if (identity_.last.empty()) {
    effects.push_back(Make(ShellEffect::Kind::kSpeak, std::string(kAuditoryHint)));
  }
  // A direct start skips the question and the title and goes straight on.
  if (start_.arguments.direct_start) {
    Append(effects, AfterLastUser());
    return effects;
  }
  // The question stands over the drawn title.
  effects.push_back(Make(ShellEffect::Kind::kAskLastUser));
  effects.push_back(Make(ShellEffect::Kind::kDrawTitle));
  return effects;
}

ShellEffects TutorSession::LastUserAnswered(LastUserAnswer answer) {
  switch (answer) {
    case LastUserAnswer::kYes:
      break;
    case LastUserAnswer::kNo:
      // Forgotten for this run only; the settings keep the names until new ones are stored.
      identity_ = Identity();
      run_.SetStudent("", "");
      break;
    case LastUserAnswer::kQuit:
      // Quitting ends start-up here and returns only the close effect, without AfterLastUser.
      quit_requested_ = true;
      return {Make(ShellEffect::Kind::kClose)};
  }
  return AfterLastUser();
}

ShellEffects TutorSession::AfterLastUser() {
  ShellEffects effects = {Make(ShellEffect::Kind::kApplyMainFont)};
  if (start_.arguments.just_updated) {
    // The greeting after an update: the title, then the new version's date, then on.
    effects.push_back(Make(ShellEffect::Kind::kDrawTitle));
    effects.push_back(Wait(kUpdatedTitlePause));
    effects.push_back(Make(ShellEffect::Kind::kShowStartScreen, UpdatedGreeting()));
    effects.push_back(Wait(kUpdatedDatePause));
    effects.push_back(Make(ShellEffect::Kind::kApplyMainFont));
    Append(effects, FinishStartup());
    return effects;
  }
  // An empty last name marks the first run; auto_size is set in options_ only and written nowhere
  // here.
  if (identity_.last.empty()) {
    // The first run.
    options_.auto_size = true;
    effects.push_back(Make(ShellEffect::Kind::kApplyMainFont));
    effects.push_back(Make(ShellEffect::Kind::kShowStartScreen, std::string(kNewUserWelcome)));
    effects.push_back(Step(StartupStep::kNames));
    return effects;
  }
  Append(effects, FinishStartup());
  return effects;
}

ShellEffects TutorSession::StepDone(StartupStep step) {
  switch (step) {
    case StartupStep::kNames:
      // The first run asks again until both names are given.
      if (!identity_.known() || identity_.last.empty()) return {Step(StartupStep::kNames)};
      return AfterFirstRunNames();
    case StartupStep::kSoundEffects: {
      // After the sound-effects step, fancy quotes are switched on and written straight away, and
      // the sample shows how they look before the kQuotes step.
      options_.fancy_quotes = true;
      settings_.WriteSetting(key::kQuotes, "1");
      return {Make(ShellEffect::Kind::kMenuTextsChanged),
              Make(ShellEffect::Kind::kShowStartScreen, std::string(kQuotesSample)),
              Step(StartupStep::kQuotes)};
    }
    case StartupStep::kQuotes:
      return FinishStartup();
    case StartupStep::kResumeOffer:
      // A run taken up fills the screen; otherwise the start goes on as though none was kept.
      if (run_.loaded()) return FileArgumentOpened(false);
      return {Make(ShellEffect::Kind::kOpenFileArgument, start_.arguments.file_argument)};
    // Neither of these steps needs a follow-up, so the empty list below ends the chain.
    case StartupStep::kUpdateCheck:
    case StartupStep::kScreenReader:
      break;
  }
  return {};
}

ShellEffects TutorSession::AfterFirstRunNames() {
  // All three sound options are cleared in options_ only, before the kSoundEffects step lets the
  // new student choose them.
  options_.error_sounds = options_.finish_music = options_.start_music = false;
  return {Make(ShellEffect::Kind::kShowStartScreen, NewUserGreeting(identity_)),
          Step(StartupStep::kSoundEffects)};
}

ShellEffects TutorSession::FinishStartup() {
  ShellEffects effects = {Make(ShellEffect::Kind::kMenuTextsChanged),
                          Make(ShellEffect::Kind::kStartupPhaseOver)};
  // The student who has just been greeted is offered the exercise they kept for later. A set
  // named on the command line goes first, and a direct start asks nothing: what was kept stays
  // kept for the next start.
  const StartupArguments& arguments = start_.arguments;
  // With a file argument the offer is made only after an update: a plain start naming a set opens
  // it, while a just-updated start with the same argument still looks for a kept run.
  if (!arguments.direct_start && (arguments.file_argument.empty() || arguments.just_updated)) {
    std::string message;
    // A message may come back with or without an offer, and it is shown in either case.
    bool offered = kept_runs_.FindOffer("", &message);
    if (!message.empty()) effects.push_back(Make(ShellEffect::Kind::kShowMessage, message));
    // The list stops at the kResumeOffer step; the file argument is opened later, through
    // StepDone, if no run was taken up.
    if (offered) {
      effects.push_back(Step(StartupStep::kResumeOffer));
      return effects;
    }
  }
  // Queued even when file_argument is empty.
  effects.push_back(Make(ShellEffect::Kind::kOpenFileArgument, arguments.file_argument));
  return effects;
}

ShellEffects TutorSession::FileArgumentOpened(bool screen_empty) {
  ShellEffects effects;
  // With the random scheme, every opening asks for a fresh draw of colours.
  if (options_.colour_scheme == kRandomScheme) {
    effects.push_back(Make(ShellEffect::Kind::kNewRandomColours));
  }
  // An empty screen gets the menu-bar overview and the start-screen title in place of a set.
  if (screen_empty) {
    effects.push_back(Make(ShellEffect::Kind::kShowStartScreen, std::string(kMenuBarOverview)));
    effects.push_back(Make(ShellEffect::Kind::kSetTitle, std::string(kStartScreenTitle)));
  }
  // The screen-reader question comes only when a reader was detected and the reader choice has
  // never been asked.
  if (auditory_.screen_reader && voice_.reader == ReaderChoice::kNotAsked) {
    effects.push_back(Step(StartupStep::kScreenReader));
  }
  effects.push_back(Make(ShellEffect::Kind::kSpeakInstructions));
  effects.push_back(Make(ShellEffect::Kind::kStartupFinished));
  // A direct start never runs the update check.
  if (!start_.arguments.direct_start) effects.push_back(Step(StartupStep::kUpdateCheck));
  return effects;
}

// ---------------------------------------------------------------------------------------------
// Commands

std::filesystem::path TutorSession::moratally_path() const {
  return program_folder() / std::string(kMoratallyProgramName);
}

bool TutorSession::CommandShown(int command) const {
  const CommandInfo* info = FindCommand(command);
  // A command missing from the table counts as always shown.
  switch (info != nullptr ? info->scope : CommandScope::kAlways) {
    case CommandScope::kAlways:
      return true;
    case CommandScope::kMoratallyPresent: {
      std::error_code error;
      // With the error_code form, a failed check counts as absent rather than throwing.
      return std::filesystem::exists(moratally_path(), error);
    }
    case CommandScope::kMacWrapper:
      return start_.arguments.mac_wrapper;
  }
  // Reached only if scope holds a value outside the enumerators.
  return false;
}

std::optional<AltKeyCommand> TutorSession::DialogAltKeyCommand(char key) const {
  // During start-up only the keys AltKeyAllowedDuringStartup passes are looked up; all others give
  // no command.
  if (startup_phase_ && !AltKeyAllowedDuringStartup(key)) return std::nullopt;
  return DialogAltKey(key);
}

// ---------------------------------------------------------------------------------------------
// Names and options

std::vector<MenuText> TutorSession::MenuTexts() const {
  // Entries with std::nullopt change no text and carry only the third, true-or-false field taken
  // from the options.
  return {
      {command::kName, NameMenuText(identity_)},
      {command::kColours, ColourMenuText(options_.colour_scheme, options_.saturation)},
      {command::kFont, FontMenuText(options_.main_font)},
      {command::kQuotes, QuotesMenuText(options_.fancy_quotes)},
      {command::kSounds,
       SoundMenuText(options_.error_sounds, options_.finish_music, options_.start_music)},
      {command::kBalloons, BalloonsMenuText(options_.balloons), options_.balloons},
      {command::kCloudSync, std::nullopt, options_.syncing},
      {command::kAskBeforeLeaving, std::nullopt, options_.leave_exercise == LeavePreference::kAsk},
      {command::kAuditoryFlag, std::nullopt, auditory_.automatic_reading},
  };
}

// The run gets the new names before they are written, and each name is a separate write of the
// file.
ShellEffects TutorSession::StoreIdentity(const Identity& names) {
  identity_ = names;
  run_.SetStudent(identity_.first, identity_.last);
  settings_.WriteSetting(key::kFirstName, identity_.first);
  settings_.WriteSetting(key::kLastName, identity_.last);
  return {Make(ShellEffect::Kind::kMenuTextsChanged)};
}

ShellEffects TutorSession::ToggleBalloons() {
  options_.balloons = !options_.balloons;
  // Unlike colours, quotes and fonts, the balloons toggle is written at once, with no Keep step.
  settings_.WriteSetting(key::kBalloons, options_.balloons ? "1" : "0");
  return {Make(ShellEffect::Kind::kMenuTextsChanged)};
}

ShellEffects TutorSession::RememberLeaveChoice(LeavePreference preference) {
  options_.leave_exercise = preference;
  settings_.WriteSetting(key::kLeaveExercise, LeavePreferenceText(preference));
  return {Make(ShellEffect::Kind::kMenuTextsChanged)};
}

ShellEffects TutorSession::ToggleAskBeforeLeaving() {
  // kAsk becomes kKeep, and any other preference becomes kAsk.
  return RememberLeaveChoice(options_.leave_exercise == LeavePreference::kAsk
                                 ? LeavePreference::kKeep
                                 : LeavePreference::kAsk);
}

ShellEffects TutorSession::ToggleAutomaticReading() {
  bool was_on = auditory_.automatic_reading;
  auditory_.automatic_reading = !was_on;
  settings_.WriteSetting(key::kAudhelp, auditory_.automatic_reading ? "1" : "0");
  // The message is built from the old state, so it describes the change just made.
  return {Make(ShellEffect::Kind::kSpeak, AutomaticReadingToggleMessage(was_on, identity_)),
          Make(ShellEffect::Kind::kMenuTextsChanged)};
}

std::string TutorSession::RepeatedMessage() const {
  // What was last spoken is repeated first; the screen message is used only when nothing has been
  // spoken yet.
  return auditory_.last_spoken.empty() ? auditory_.screen_message : auditory_.last_spoken;
}

void TutorSession::StoreVoice(const VoiceSettings& voice) {
  // voice_with_reader is derived here the same way as in Open, so the flag and voice_ stay in
  // step.
  voice_ = voice;
  auditory_.voice_with_reader = voice_.reader == ReaderChoice::kVoiceSpeaks;
  StoreVoiceSettings(settings_, voice_);
}

bool TutorSession::DrawRandomColours() {
  // Fixed schemes keep their colours, and false tells the caller nothing changed.
  if (options_.colour_scheme != kRandomScheme) return false;
  colours_ = SchemeColours(kRandomScheme, options_.saturation, random_);
  return true;
}

void TutorSession::SetColourScheme(int scheme, int saturation) {
  // Both values are corrected before use, and nothing is written; KeepColours does that.
  options_.colour_scheme = CorrectScheme(scheme);
  options_.saturation = CorrectSaturation(saturation);
  colours_ = SchemeColours(options_.colour_scheme, options_.saturation, random_);
  run_.SetRandomColours(options_.colour_scheme == kRandomScheme);
}

ShellEffects TutorSession::KeepColours(int old_scheme, int old_saturation) {
  // The comparison uses the corrected values in options_, so unchanged colours write nothing and
  // refresh no menu.
  if (options_.colour_scheme == old_scheme && options_.saturation == old_saturation) return {};
  // Scheme and saturation go into one rewrite of the settings file.
  settings_.WriteSettings({{key::kColor, std::to_string(options_.colour_scheme)},
                           {key::kSaturation, std::to_string(options_.saturation)}});
  return {Make(ShellEffect::Kind::kMenuTextsChanged)};
}

bool TutorSession::RestoreColours(int old_scheme, int old_saturation) {
  // True only when something changed, after the old scheme has been applied again through
  // SetColourScheme.
  if (options_.colour_scheme == old_scheme && options_.saturation == old_saturation) return false;
  SetColourScheme(old_scheme, old_saturation);
  return true;
}

void TutorSession::SetFancyQuotes(bool fancy) {
  options_.fancy_quotes = fancy;
}

ShellEffects TutorSession::KeepQuotes(bool old_fancy) {
  // Writes and refreshes the menu only when the choice differs from the one before the dialog.
  if (options_.fancy_quotes == old_fancy) return {};
  settings_.WriteSetting(key::kQuotes, options_.fancy_quotes ? "1" : "0");
  return {Make(ShellEffect::Kind::kMenuTextsChanged)};
}

bool TutorSession::RestoreQuotes(bool old_fancy) {
  if (options_.fancy_quotes == old_fancy) return false;
  // Only options_ goes back; nothing was written, so the settings file already holds the old
  // value.
  options_.fancy_quotes = old_fancy;
  return true;
}

void TutorSession::SetToolbar(std::string setting) {
  options_.toolbar = std::move(setting);
}

ShellEffects TutorSession::KeepToolbar(std::string_view old_setting) {
  // No effects even after a write: no menu text shows the toolbar.
  if (options_.toolbar != old_setting) settings_.WriteSetting(key::kToolBar, options_.toolbar);
  return {};
}

bool TutorSession::RestoreToolbar(std::string_view old_setting) {
  if (options_.toolbar == old_setting) return false;
  options_.toolbar = std::string(old_setting);
  return true;
}

void TutorSession::SetMainFont(const FontChoice& font) {
  // Only the face and the automatic flag are held in options_; the height reaches the settings
  // only through KeepMainFont.
  options_.main_font = font.face;
  options_.auto_size = font.automatic;
}

ShellEffects TutorSession::KeepMainFont(const FontChoice& old_font, const FontChoice& font) {
  // The whole FontChoice is compared, so a change of height alone is also written.
  if (old_font == font) return {};
  settings_.WriteSettings({{key::kMainFont, font.face},
                           {key::kFontSize, std::to_string(font.height)},
                           {key::kAutoSize, font.automatic ? "1" : "0"}});
  return {Make(ShellEffect::Kind::kMenuTextsChanged)};
}

// ---------------------------------------------------------------------------------------------
// Cloud sync

std::optional<std::filesystem::path> TutorSession::CloudFolder() const {
  // Looked up afresh on every call, so a cloud folder that appears or vanishes during a run is
  // noticed.
  return FindCloudFolder(start_.cloud_places);
}

ShellEffects TutorSession::TurnSyncOff() {
  // Cleared in options_ only; the settings file keeps its stored choice.
  options_.syncing = false;
  return {Make(ShellEffect::Kind::kShowMessage, std::string(kSyncOffMessage)),
          Make(ShellEffect::Kind::kMenuTextsChanged)};
}

// The settings file, the score file and the conflicted copies of the score file that a sync
// client left, with the cloud data folder (see SyncTutorFiles).
ShellEffects TutorSession::SyncNow() {
  if (!options_.syncing) return {};
  std::optional<std::filesystem::path> cloud = CloudFolder();
  // A cloud folder that has vanished switches syncing off and tells the student.
  if (!cloud) return TurnSyncOff();
  TutorSyncResult result =
      SyncTutorFiles(settings_.path(), start_.data_folder / std::string(kScoreFileName), *cloud);
  // A score file that cannot be read is never merged: sync goes off until the next run.
  if (result.local_unreadable) return TurnSyncOff();
  // A full success gives no effects at all.
  if (!result.failed) return {};
  return {Make(ShellEffect::Kind::kShowMessage,
               "Cloud sync could not copy every file to or from " +
                   CloudDataFolder(*cloud).string() +
                   ". Your scores on this computer are safe; cloud sync tries again next time.")};
}

ShellEffects TutorSession::MergeScoreFiles() {
  // With syncing off this does nothing.
  return SyncNow();
}

// ---------------------------------------------------------------------------------------------
// Dropped files

DropAction TutorSession::PlanDrop(const std::vector<std::string>& paths,
                                  bool all_local_files) const {
  // Non-local or empty drops are refused; several files go to new copies of the program.
  if (!all_local_files || paths.empty()) return DropAction::kRefuse;
  if (paths.size() > 1) return DropAction::kStartCopies;
  // The name decides, not the folders it lies in (".mc" starts many a hidden folder's name).
  std::string name = std::filesystem::path(paths.front()).filename().string();
  if (NamesSetFile(name)) return DropAction::kOpenSet;
  if (ContainsIgnoreCase(name, ".MC")) return DropAction::kTestItem;
  return DropAction::kViewText;
}

ShellEffects TutorSession::OpenDroppedFile(const std::filesystem::path& file) {
  std::string shown = Cp1252FromPath(file);
  ShellEffects effects;
  // One local path is planned, so only kOpenSet, kTestItem or kViewText can come back, and the
  // default case covers kViewText.
  switch (PlanDrop({file.string()}, true)) {
    case DropAction::kOpenSet:
      effects.push_back(Make(ShellEffect::Kind::kChooseSet, shown));
      break;
    case DropAction::kTestItem: {
      TestItemOpened opened = OpenTestItem(file, shown);
      // A file that cannot be opened gives no message; only one that is too large gives one.
      if (!opened.item) {
        if (!opened.message.empty())
          effects.push_back(Make(ShellEffect::Kind::kShowMessage, opened.message));
        break;
      }
      ShellEffect play = Make(ShellEffect::Kind::kPlayEngine);
      // The engine's own effects travel inside this single kPlayEngine effect.
      play.engine = run_.StartTestItem(opened.item->text, opened.item->name).effects;
      effects.push_back(std::move(play));
      // In test mode the current file is the upper-case name, not the full path.
      current_file_ = opened.item->name;
      effects.push_back(Make(ShellEffect::Kind::kSetTitle, TestModeTitle(opened.item->name)));
      effects.push_back(Make(ShellEffect::Kind::kFocusScreen));
      break;
    }
    default: {
      // Cleared before reading, so a failed read does not keep the previous file's flag.
      read_only_ = false;
      TextFileOpened opened = OpenTextFile(file, shown);
      if (!opened.text) {
        effects.push_back(Make(ShellEffect::Kind::kShowMessage, opened.message));
        break;
      }
      read_only_ = opened.text->read_only;
      // When viewing text, the current file is the whole shown path.
      current_file_ = shown;
      effects.push_back(Make(ShellEffect::Kind::kShowText, std::move(opened.text->text)));
      effects.push_back(Make(ShellEffect::Kind::kSetTitle, ViewedTextTitle(shown, read_only_)));
      break;
    }
  }
  // Reached after every case, failed openings included, so each dropped file is recorded.
  RememberFile(settings_.path(), shown);
  return effects;
}

}  // namespace mx
