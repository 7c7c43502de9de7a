#include "preferences/font_size.h"

#include <algorithm>
#include <cstdlib>

namespace mx {

AutomaticHeight ComputeAutomaticHeight(int width, int height, int sample_width, int sample_height,
                                       int pixels_per_inch) {
  long long area = std::max<long long>(static_cast<long long>(width - 20) * height, 10000);
  long long sample = std::max<long long>(static_cast<long long>(sample_width) * sample_height, 1);
  long long f = area * (height < width ? 30 : 44) / sample;
  int i = 5;
  while (static_cast<long long>(i) * i < f) ++i;
  AutomaticHeight result;
  result.height = -i;
  result.points = std::to_string(i * 72 / std::max(pixels_per_inch, 1));
  return result;
}

int LimitFontHeight(int stored, int automatic) {
  int height = stored;
  if (std::abs(height) > 2 * std::abs(automatic)) height = automatic;
  int half = automatic / 2;
  if (std::abs(height) < std::abs(half)) height = half;
  return height;
}

int TitleMeasureHeight(int client_width) {
  return client_width / 10;
}

int TitleFontHeight(int client_width, int measured_width) {
  long long w = std::max(measured_width, 1);
  return static_cast<int>(static_cast<long long>(client_width / 10) * client_width * 10 / (w * 12));
}

int SplashMeasureHeight(int client_width, int text_length) {
  return client_width / std::max(text_length, 1) * 2;
}

int SplashFontHeight(int client_width, int text_length, int measured_width) {
  long long w = std::max(measured_width, 1);
  return static_cast<int>(static_cast<long long>(SplashMeasureHeight(client_width, text_length)) *
                          client_width * 11 / (w * 12));
}

}  // namespace mx
