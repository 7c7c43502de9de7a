#pragma once

#include <string>

#include "common/random.h"

// The two screen colours: the screen colour (main window and text) and the dialog colour, chosen
// by a scheme (1..10, 10 = random) and a saturation (1 Pastel, 2 Moderate, 3 Deep).
namespace mx {

struct Rgb {
  int red = 0;
  int green = 0;
  int blue = 0;
  bool operator==(const Rgb&) const = default;
};

struct ColourPair {
  Rgb screen;
  Rgb dialog;
  bool operator==(const ColourPair&) const = default;
};

inline constexpr int kRandomScheme = 10;
inline constexpr Rgb kDialogTextColour{0, 0, 128};
inline constexpr Rgb kScreenTextColour{0, 0, 0};

// Values outside the ranges read as 1.
int CorrectScheme(int scheme);
int CorrectSaturation(int saturation);

// The colours of a scheme; scheme 10 draws new ones (reseeding the generator first).
ColourPair SchemeColours(int scheme, int saturation, Random& random);

// The saturation word with its blank, then the scheme name ("Pastel Aqua/Rose").
std::string ColourName(int scheme, int saturation);
// "&Color: " + colour name + "...".
std::string ColourMenuText(int scheme, int saturation);

}  // namespace mx
