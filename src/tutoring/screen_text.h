#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "common/command_ids.h"

// The text of the tutor's screen as the engine composes it: CR LF lines, Windows-1252, with
// the offsets of the action lines that the answer selection reads back.
namespace mx {

inline constexpr std::string_view kReadingHint = ". (Point-&-click with your mouse or type \"0.\")";
inline constexpr std::string_view kAnsweringHint =
    "\r\n\r\n------------------------------\r\nTO ANSWER: Point-&-click with your mouse, type the "
    "number, or highlight the number (using spacebar or up/down arrow keys) and hit ENTER.";
inline constexpr std::string_view kNextProblemHint =
    ". (Or first check feedback for wrong answers.)";

inline constexpr std::string_view kWelcomeTitle =
    "Welcome to Moralix - a program to help you learn about moral philosophy";
inline constexpr std::string_view kLoadingTitle = "Loading exercise set ...";
inline constexpr std::string_view kCompletionTitle = "Congratulations on completing the exercise!";
inline constexpr std::string_view kStartScreenTitle = "Moralix";

inline constexpr std::string_view kMenuBarOverview =
    "\r\n\r\n\r\n\r\n\r\n\r\nMoralix Menu Bar\r\n\r\nFILE: load exercise, print or capture screen, "
    "quit program.\r\nOPTIONS: change name, colors, font, sounds, toolbar, etc.\r\nTOOLS: view "
    "or e-mail or copy scores, update program.\r\nHELP: help, supplements, news, about-box (with "
    "Web links).\r\n\r\nUse the FILE menu to pick and load a new exercise set.";
inline constexpr std::string_view kNewSetScreen =
    "\r\nUse the FILE menu to pick and load a new exercise set.";
// An exercise that ended at 0% records no score; the student is told so.
inline constexpr std::string_view kNoScoreRecordedMessage =
    "This exercise is over. Your level is 0%, so no score was recorded.";

inline constexpr int kNoAction = -1;

struct Screen {
  std::string text;
  // Offset of the space before "{k}" for action k (0..9); kNoAction when absent.
  std::array<int, 10> action_offsets;
  Screen() { action_offsets.fill(kNoAction); }
};

// One answer line as it is shown.
struct ShownAnswer {
  char mark = ' ';  // ' ', '>' right, 'x' wrong, '*' unscored
  std::string text;
};

// Everything a problem or reading screen is built from.
struct ScreenParts {
  std::string question;              // reading text, question text, or matching prompt
  bool starts_with_dot = false;      // no question and no line break before the answers
  std::vector<ShownAnswer> answers;  // in display order; empty for a reading
  // Reading: the action-0 label and the reading hint (empty when already used).
  std::string reading_label;
  std::string_view reading_hint;
  // Problem with no answer chosen: the prompt and the answering hint (empty when used).
  std::string prompt;
  std::string_view answering_hint;
  // Problem with an answer chosen.
  bool answered = false;
  std::string message;
  std::string feedback;
  bool offer_next = false;  // action 0 "Go to next problem"
  std::string_view next_hint;
};

Screen ComposeScreen(const ScreenParts& parts);

// The label of action 0 under a reading.
std::string_view ReadingActionLabel(int cur, int readings, int total, bool continues);

// The Readings menu of the main window, rebuilt with every item shown.
struct ReadingsMenuEntry {
  // command::ReadingCommand(n) for reading n, command::kStartProblems, command::kNone for the
  // separator.
  int command = command::kNone;
  std::string label;
  bool checked = false;
};

struct ReadingsMenu {
  bool enabled = false;
  std::vector<ReadingsMenuEntry> entries;
};

inline constexpr int kMaxReadingsInMenu = 20;
inline constexpr std::size_t kMaxReadingLabel = 40;

// readings: the first line of each reading of the section, in order.
ReadingsMenu BuildReadingsMenu(const std::vector<std::string>& reading_texts, int cur,
                               bool current_is_problem);

}  // namespace mx
