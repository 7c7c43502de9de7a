#pragma once

#include <string>
#include <string_view>

// Sizes of the text fonts: the automatic height that fills the screen with text of a
// comfortable size, the limits on a stored height, and the large title and splash drawings.
// Heights are in pixels, negative for a character height.
namespace mx {

inline constexpr std::string_view kMainFontDefault = "Bitstream Vera Serif";
inline constexpr std::string_view kProgramName = "Moralix";

struct AutomaticHeight {
  int height = -5;     // negative character height
  std::string points;  // the same height in points, as shown by the font dialog
};

// width, height: the text field's client area. sample_width, sample_height: "Moralix" measured
// in the main face at height -100. pixels_per_inch: the screen's vertical resolution.
AutomaticHeight ComputeAutomaticHeight(int width, int height, int sample_width, int sample_height,
                                       int pixels_per_inch);

// A stored height more than twice the automatic one becomes the automatic height; one below half
// of it becomes half of it.
int LimitFontHeight(int stored, int automatic);

// The title "Moralix" across ten twelfths of the client width: measured_width is the word's
// width in a font of height client_width / 10.
int TitleFontHeight(int client_width, int measured_width);
int TitleMeasureHeight(int client_width);

// A splash text across eleven twelfths of the client width: measured at height
// SplashMeasureHeight, then drawn at SplashFontHeight.
int SplashMeasureHeight(int client_width, int text_length);
int SplashFontHeight(int client_width, int text_length, int measured_width);

}  // namespace mx
