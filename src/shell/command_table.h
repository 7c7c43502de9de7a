#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/command_ids.h"

// The tutor's commands in one table: each command's menu text, balloon text and when it may be
// offered; the four menus of the menu bar and the accelerators that name them; and the texts
// that change with the options.
namespace mx {

// Toolbar buttons and menu pictures carry the command + 1000; both act as the command itself.
constexpr int DispatchedCommand(int identifier) {
  return identifier % command::kToolbarOffset;
}

// When a command's menu item exists at all (whether it does something is for the window: a
// command without a handler is shown disabled).
enum class CommandScope {
  kAlways,
  kMoratallyPresent,  // the score processor's program lies beside the tutor's
  kMacWrapper,        // started with "macwineskin"
};

struct CommandInfo {
  int id = command::kNone;
  std::string_view menu_text;  // the initial text of its menu item; empty when it has none
  std::string_view balloon;    // its balloon and title-bar help; empty: the general rule
  CommandScope scope = CommandScope::kAlways;
  std::string_view menu_picture;  // a picture beside the menu item, or empty
  bool checkable = false;         // shows a check mark (balloons, cloud sync)

  constexpr CommandInfo(int command_id, std::string_view text = {}, std::string_view help = {},
                        CommandScope shown = CommandScope::kAlways, std::string_view picture = {},
                        bool check_mark = false)
      : id(command_id),
        menu_text(text),
        balloon(help),
        scope(shown),
        menu_picture(picture),
        checkable(check_mark) {}
};

// Every command with a text of its own.
std::span<const CommandInfo> CommandTable();
// The entry of a command (toolbar identifiers are reduced first); nullptr when it has none.
const CommandInfo* FindCommand(int identifier);

struct MenuSpec {
  std::string_view title;        // "&File"
  std::string_view popup_title;  // its title in the popup of all menus, "&File menu"
  std::string_view balloon;
  // Commands in order; command::kNone is a separator, shown only when an item follows it.
  std::vector<int> items;
};

// The picture beside a command's menu item: its toolbar button's picture, else the table's
// (exit, the sibling tutor, the related books, the score processor); empty when it has none.
std::string_view MenuPicture(int command);

// The four menus of the menu bar (the readings menu is built from the exercise).
const std::vector<MenuSpec>& MainMenus();

inline constexpr std::string_view kReadingsMenuTitle = "&Readings";
inline constexpr std::string_view kPopupReadingsTitle = "&Readings menu";
inline constexpr std::string_view kReadingsBalloon = "Move between readings";

// A key combination of the accelerator table, in Qt's portable key-sequence text ("Alt+5";
// "Num+" marks a key of the numeric pad).
struct Accelerator {
  std::string_view keys;
  int command;
};
std::span<const Accelerator> Accelerators();

// The balloon text of command k (a popup of the menu bar counts with its position 0..3).
// title_text is the current title text; menu_bar_items counts the items of the menu bar.
std::string BalloonText(int k, std::string_view title_text, int menu_bar_items);

// The title-bar help while a menu is open.
std::string MenuHelpText(int command, bool separator, std::string_view title_text,
                         int menu_bar_items);

// The items of the menu bar: the four menus, the spacer before the toolbar, the toolbar buttons
// and the readings menu.
int MenuBarItemCount(int toolbar_buttons);

// "&Help balloons: on" or "&Help balloons: off".
std::string BalloonsMenuText(bool on);
// "&Font: " + face + "...".
std::string FontMenuText(std::string_view face);
// "Sound &Effects: " with the three sound options (error sounds, finish music, start music).
std::string SoundMenuText(bool error_sounds, bool finish_music, bool start_music);

}  // namespace mx
