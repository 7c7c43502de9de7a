#pragma once

#include <array>

#include "preferences/colours.h"
#include "reports/score_chart.h"

// The colours of the score processor's charts in its light and dark palettes. The bands run
// from red (low scores) through yellow to blue (high scores), a ramp that people with the
// common kinds of colour blindness can still tell apart; the dark palette's ramp starts and ends
// lighter so that no bar sinks into the background.
namespace mx {

struct ChartPalette {
  Rgb background;
  Rgb text;
  Rgb muted_text;
  Rgb grid;
  Rgb bar_edge;
  Rgb average;
  Rgb current_row;
  Rgb not_done;
  std::array<Rgb, kScoreBandCount> bands;

  Rgb Ink(ChartInk ink) const;
};

ChartPalette ChartColours(bool dark);

// The contrast ratio of two colours (1 to 21), from their relative luminance.
double ContrastRatio(const Rgb& a, const Rgb& b);
// Black or white, whichever reads better on the fill.
Rgb TextInkOn(const Rgb& fill);

}  // namespace mx
