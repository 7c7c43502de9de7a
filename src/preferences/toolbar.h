#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

// The toolbar: sixteen buttons on the right of the menu bar, chosen by the "ToolBar" setting
// (one "0" or "1" per position).
namespace mx {

struct ToolbarButton {
  int command;
  std::string_view picture;
  std::string_view caption;
};

inline constexpr std::array<ToolbarButton, 16> kToolbarButtons = {{
    {190, "EXERCISE", "New Set"},
    {106, "PRINT", "Print"},
    {108, "CAPTURE", "Capture"},
    {303, "MAN", "Name"},
    {409, "COLOR", "Color"},
    {305, "SOUND", "Sound"},
    {417, "FONT", "Font"},
    {312, "QUOTES", "Quotes"},
    {410, "TOOL", "Toolbar"},
    {211, "SCORES", "Scores"},
    {212, "COPY", "Copy"},
    {705, "UPDATE", "Update"},
    {901, "HELP", "Help"},
    {703, "SUP", "Supplements"},
    {704, "NEWS", "News"},
    {902, "ABOUT", "About"},
}};

inline constexpr std::string_view kDefaultToolbar = "1000010011110000000000000000000000000000";

// The buttons a setting shows, in table order. A setting shorter than 16 characters (edited by
// hand) shows none of the missing positions.
std::vector<ToolbarButton> ShownToolbarButtons(std::string_view setting);

// The picture size suffix for a menu-bar height: "25" from 24 pixels, "16" below 20, else "20".
std::string_view ToolbarPictureSuffix(int menu_bar_height);

}  // namespace mx
