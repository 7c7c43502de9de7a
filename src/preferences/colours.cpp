#include "preferences/colours.h"

#include <array>
#include <string_view>

namespace mx {

namespace {

constexpr std::array<std::string_view, 10> kSchemeNames = {
    "Aqua/Rose",    "Rose/Aqua",  "Blue/Cream", "Cream/Blue",  "Lime/Magenta",
    "Magenta/Lime", "Gray/White", "White/Gray", "White/White", "Random"};
constexpr std::array<std::string_view, 3> kSaturationWords = {"Pastel ", "Moderate ", "Deep "};
constexpr std::array<int, 3> kComponent = {205, 185, 145};
constexpr std::array<int, 3> kRandomSpread = {45, 90, 180};

ColourPair RandomColours(int saturation, Random& random) {
  random.Reseed();
  int t = kRandomSpread[saturation - 1];
  int e = random.RandInt(t);
  int f = random.RandInt(64);
  if (random.RandInt(2) != 0) {
    f += t / 2;
  } else {
    e += t / 2;
  }
  // For Deep, e can pass 255: the low byte then gives a very light component.
  int h = 255 - (e & 0xFF);
  int k = 255 - (f & 0xFF);
  bool f_first = f >= e;
  switch (random.RandInt(3)) {
    case 0:
      return {{h, k, 255}, f_first ? Rgb{h, 255, k} : Rgb{255, k, h}};
    case 1:
      return {{h, 255, k}, f_first ? Rgb{h, k, 255} : Rgb{255, h, k}};
    default:
      return {{255, h, k}, f_first ? Rgb{k, h, 255} : Rgb{h, 255, k}};
  }
}

}  // namespace

int CorrectScheme(int scheme) {
  return scheme >= 1 && scheme <= 10 ? scheme : 1;
}
int CorrectSaturation(int saturation) {
  return saturation >= 1 && saturation <= 3 ? saturation : 1;
}

ColourPair SchemeColours(int scheme, int saturation, Random& random) {
  scheme = CorrectScheme(scheme);
  saturation = CorrectSaturation(saturation);
  int s = kComponent[saturation - 1];
  switch (scheme) {
    case 1:
      return {{s, 255, 255}, {255, s, s}};
    case 2:
      return {{255, s, s}, {s, 255, 255}};
    case 3:
      return {{s, s, 255}, {255, 255, s}};
    case 4:
      return {{255, 255, s}, {s, s, 255}};
    case 5:
      return {{s, 255, s}, {255, s, 255}};
    case 6:
      return {{255, s, 255}, {s, 255, s}};
    case 7:
      return {{s, s, s}, {255, 255, 255}};
    case 8:
      return {{255, 255, 255}, {s, s, s}};
    case 9:
      return {{255, 255, 255}, {255, 255, 255}};
    default:
      return RandomColours(saturation, random);
  }
}

std::string ColourName(int scheme, int saturation) {
  return std::string(kSaturationWords[CorrectSaturation(saturation) - 1]) +
         std::string(kSchemeNames[CorrectScheme(scheme) - 1]);
}

std::string ColourMenuText(int scheme, int saturation) {
  return "&Color: " + ColourName(scheme, saturation) + "...";
}

}  // namespace mx
