#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "common/command_ids.h"

// The toolbar: sixteen buttons on the right of the menu bar, chosen by the "ToolBar" setting
// (one "0" or "1" per position).
namespace mx {

struct ToolbarButton {
  int command;
  std::string_view picture;
  std::string_view caption;
};

inline constexpr std::array<ToolbarButton, 16> kToolbarButtons = {{
    {command::kLoadSet, "EXERCISE", "New Set"},
    {command::kPrint, "PRINT", "Print"},
    {command::kCapture, "CAPTURE", "Capture"},
    {command::kName, "MAN", "Name"},
    {command::kColours, "COLOR", "Color"},
    {command::kSounds, "SOUND", "Sound"},
    {command::kFont, "FONT", "Font"},
    {command::kQuotes, "QUOTES", "Quotes"},
    {command::kToolbar, "TOOL", "Toolbar"},
    {command::kViewScores, "SCORES", "Scores"},
    {command::kCopyScores, "COPY", "Copy"},
    {command::kUpdate, "UPDATE", "Update"},
    {command::kHelp, "HELP", "Help"},
    {command::kSupplements, "SUP", "Supplements"},
    {command::kNews, "NEWS", "News"},
    {command::kAbout, "ABOUT", "About"},
}};

inline constexpr std::string_view kDefaultToolbar = "1000010011110000000000000000000000000000";

// The buttons a setting shows, in table order. A setting shorter than 16 characters (edited by
// hand) shows none of the missing positions.
std::vector<ToolbarButton> ShownToolbarButtons(std::string_view setting);

// The setting with the button at position (0..15) shown or hidden. A setting shorter than 16
// characters is first filled up with "0" (hidden), so the result always covers every button.
std::string SetToolbarPosition(std::string_view setting, std::size_t position, bool shown);

// The toolbar dialog.
inline constexpr std::string_view kToolbarDialogTitle = "Toolbar";
inline constexpr std::string_view kToolbarDialogSpoken =
    "Welcome to the dialog box for personalizing the toolbar. Hit the ESCAPE key to exit from this "
    "dialog box.";

// The picture size suffix for a menu-bar height: "25" from 24 pixels, "16" below 20, else "20".
std::string_view ToolbarPictureSuffix(int menu_bar_height);

}  // namespace mx
