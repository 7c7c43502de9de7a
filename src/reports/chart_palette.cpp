#include "reports/chart_palette.h"

#include <algorithm>
#include <cmath>

namespace mx {

namespace {

double Linear(int channel) {
  double c = channel / 255.0;
  return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Luminance(const Rgb& colour) {
  return 0.2126 * Linear(colour.red) + 0.7152 * Linear(colour.green) + 0.0722 * Linear(colour.blue);
}

}  // namespace

Rgb ChartPalette::Ink(ChartInk ink) const {
  switch (ink) {
    case ChartInk::kNotDone:
      return not_done;
    case ChartInk::kBackground:
      return background;
    case ChartInk::kText:
      return text;
    case ChartInk::kMutedText:
      return muted_text;
    case ChartInk::kGrid:
      return grid;
    case ChartInk::kBarEdge:
      return bar_edge;
    case ChartInk::kAverage:
      return average;
    case ChartInk::kCurrentRow:
      return current_row;
    default:
      return bands[static_cast<std::size_t>(
          std::clamp(static_cast<int>(ink), 0, kScoreBandCount - 1))];
  }
}

ChartPalette ChartColours(bool dark) {
  ChartPalette palette;
  if (dark) {
    palette.background = {30, 31, 34};
    palette.text = {230, 230, 230};
    palette.muted_text = {165, 170, 178};
    palette.grid = {62, 66, 72};
    palette.bar_edge = {140, 146, 155};
    palette.average = {255, 255, 255};
    palette.current_row = {47, 54, 66};
    palette.not_done = {92, 96, 104};
    palette.bands = {{{215, 48, 39},
                      {244, 109, 67},
                      {253, 174, 97},
                      {254, 224, 144},
                      {255, 255, 191},
                      {224, 243, 248},
                      {171, 217, 233},
                      {116, 173, 209},
                      {90, 140, 210},
                      {120, 112, 228}}};
  } else {
    palette.background = {255, 255, 255};
    palette.text = {31, 35, 40};
    palette.muted_text = {87, 96, 106};
    palette.grid = {216, 222, 228};
    palette.bar_edge = {110, 119, 129};
    palette.average = {0, 0, 0};
    palette.current_row = {226, 235, 247};
    palette.not_done = {196, 196, 196};
    palette.bands = {{{165, 0, 38},
                      {215, 48, 39},
                      {244, 109, 67},
                      {253, 174, 97},
                      {254, 224, 144},
                      {224, 243, 248},
                      {171, 217, 233},
                      {116, 173, 209},
                      {69, 117, 180},
                      {49, 54, 149}}};
  }
  return palette;
}

double ContrastRatio(const Rgb& a, const Rgb& b) {
  double la = Luminance(a);
  double lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

Rgb TextInkOn(const Rgb& fill) {
  const Rgb black{0, 0, 0};
  const Rgb white{255, 255, 255};
  return ContrastRatio(fill, black) >= ContrastRatio(fill, white) ? black : white;
}

}  // namespace mx
