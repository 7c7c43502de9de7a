#pragma once

#include <string>
#include <string_view>

#include "common/random.h"

// The two screen colours: the screen colour (main window and text) and the dialog colour, chosen
// by a scheme (1..11: 10 is random, 11 the dark "Night") and a saturation (1 Pastel, 2 Moderate,
// 3 Deep), with the text colour that goes on each.
namespace mx {

struct Rgb {
  int red = 0;
  int green = 0;
  int blue = 0;
  bool operator==(const Rgb&) const = default;
};

inline constexpr Rgb kDialogTextColour{0, 0, 128};
inline constexpr Rgb kScreenTextColour{0, 0, 0};

struct ColourPair {
  Rgb screen;
  Rgb dialog;
  Rgb screen_text = kScreenTextColour;
  Rgb dialog_text = kDialogTextColour;
  bool operator==(const ColourPair&) const = default;
};

inline constexpr int kRandomScheme = 10;
// Light text on a dark screen, for work at night or a student who needs low glare. A version of
// the program without it reads the stored number as out of range, hence as scheme 1.
inline constexpr int kNightScheme = 11;
inline constexpr int kSchemeCount = 11;
inline constexpr int kSaturationCount = 3;

// Values outside the ranges read as 1.
int CorrectScheme(int scheme);
int CorrectSaturation(int saturation);

// The colours of a scheme; scheme 10 draws new ones (reseeding the generator first).
ColourPair SchemeColours(int scheme, int saturation, Random& random);

// The numbers the random scheme draws, in the order it draws them: e below t (45, 90 or 180 by
// saturation), f below 64, a coin below 2 (not 0: t / 2 goes to f, else to e) and g below 3.
struct RandomDraws {
  int e = 0;
  int f = 0;
  int coin = 0;
  int g = 0;
};
// The random scheme's colours from its draws. Only the low byte of e and f counts: for Deep, e
// can pass 255 and then gives a very light component.
ColourPair RandomSchemeColours(int saturation, const RandomDraws& draws);

// The scheme's name alone ("Aqua/Rose"), and the saturation word with its blank followed by it
// ("Pastel Aqua/Rose").
std::string_view SchemeName(int scheme);
std::string_view SaturationName(int saturation);  // "Pastel", without the blank
std::string ColourName(int scheme, int saturation);
// "&Color: " + colour name + "...".
std::string ColourMenuText(int scheme, int saturation);

// The colour dialog: its title with the colour name it opened with, and its spoken welcome.
std::string ColourDialogTitle(int scheme, int saturation);
inline constexpr std::string_view kColourDialogSpoken =
    "Welcome to the dialog box for selecting screen colors. Hit the ESCAPE key to exit from this "
    "dialog box.";

// Whether light text goes on this colour.
bool IsDark(const Rgb& colour);

// How an answered line stands out on the screen: the right (">") and wrong ("x") marks are drawn
// in a colour of their own and their lines tinted. Blue and orange stay apart for the common
// kinds of colour blindness, and the marks themselves still tell which is which; on a dark
// screen both are lighter.
struct AnswerMarkColours {
  Rgb right_mark;
  Rgb right_line;
  Rgb wrong_mark;
  Rgb wrong_line;
};
AnswerMarkColours MarkColours(const ColourPair& colours);

}  // namespace mx
