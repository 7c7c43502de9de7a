#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The font dialog's rules: the faces it offers, its five quick buttons, the size box, and its
// texts.
namespace mx {

inline constexpr std::string_view kTitleFontFace = "DX0000";

// The faces offered: the system's faces without the title font, with "Bitstream Vera Serif"
// added (in alphabetical place) when the system lacks it.
std::vector<std::string> FontFaceList(std::vector<std::string> system_faces);

// The first face whose name begins with the prefix, ignoring letter case.
std::optional<std::size_t> FindFaceByPrefix(const std::vector<std::string>& faces,
                                            std::string_view prefix);

// A quick button: its caption and the face prefix it looks for. In the Mac wrapper mode the
// last one is "Tahoma" in place of "Segoe".
struct QuickFont {
  std::string_view caption;
  std::string_view prefix;
};
std::array<QuickFont, 5> QuickFonts(bool mac_wrapper);

// "Sorry, font “NAME” seems not to be installed on your computer." (Windows-1252 quotes).
std::string FontNotInstalledMessage(std::string_view name);

// "Font (previously FACE)".
std::string FontDialogTitle(std::string_view face);

inline constexpr std::string_view kFontDialogSpoken =
    "Welcome to the dialog box for selecting fonts. Hit the ESCAPE key to exit from this dialog "
    "box.";

// The size box: a whole number of points gives that size (a negative pixel height, rounded as
// points x pixels per inch / 72); any other text stands for the automatic size.
std::optional<int> HeightFromPoints(std::string_view text, int pixels_per_inch);
// The size box's text for a pixel height (either sign), in whole points.
std::string PointsOfHeight(int height, int pixels_per_inch);

// What the font dialog changes: the face, the height in pixels (negative: a character height)
// and whether the height follows the window (automatic).
struct FontChoice {
  std::string face;
  int height = 0;
  bool automatic = true;
};
// The same font: the same face and switch, and with a fixed size the same height (an automatic
// height follows the window and is no choice of the student's).
bool operator==(const FontChoice& a, const FontChoice& b);

}  // namespace mx
