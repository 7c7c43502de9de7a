#include "preferences/colours.h"

#include <array>

namespace mx {

namespace {

constexpr std::array<std::string_view, kSchemeCount> kSchemeNames = {
    "Aqua/Rose",  "Rose/Aqua",  "Blue/Cream",  "Cream/Blue", "Lime/Magenta", "Magenta/Lime",
    "Gray/White", "White/Gray", "White/White", "Random",     "Night"};
constexpr std::array<std::string_view, kSaturationCount> kSaturationWords = {"Pastel", "Moderate",
                                                                             "Deep"};
constexpr std::array<int, kSaturationCount> kComponent = {205, 185, 145};
constexpr std::array<int, kSaturationCount> kRandomSpread = {45, 90, 180};

// Night: the deeper the saturation, the darker the screen. The dialogs stand a little lighter.
constexpr std::array<Rgb, kSaturationCount> kNightScreen = {
    {{46, 50, 60}, {32, 35, 43}, {16, 17, 22}}};
constexpr std::array<Rgb, kSaturationCount> kNightDialog = {
    {{64, 69, 82}, {50, 54, 66}, {36, 38, 48}}};
constexpr Rgb kNightScreenText{228, 226, 214};
constexpr Rgb kNightDialogText{214, 224, 255};

// The mark colours: Okabe and Ito's blue and vermilion, darker on light screens and lighter on
// dark ones, so that the mark reads against the screen.
constexpr Rgb kRightOnLight{0, 84, 150};
constexpr Rgb kWrongOnLight{176, 62, 0};
constexpr Rgb kRightOnDark{120, 195, 240};
constexpr Rgb kWrongOnDark{240, 165, 70};

Rgb Blend(const Rgb& base, const Rgb& tint, int tint_percent) {
  auto mix = [tint_percent](int a, int b) {
    return (a * (100 - tint_percent) + b * tint_percent + 50) / 100;
  };
  return {mix(base.red, tint.red), mix(base.green, tint.green), mix(base.blue, tint.blue)};
}

}  // namespace

int CorrectScheme(int scheme) {
  return scheme >= 1 && scheme <= kSchemeCount ? scheme : 1;
}
int CorrectSaturation(int saturation) {
  return saturation >= 1 && saturation <= kSaturationCount ? saturation : 1;
}

ColourPair RandomSchemeColours(int saturation, const RandomDraws& draws) {
  int t = kRandomSpread[CorrectSaturation(saturation) - 1];
  int e = draws.e;
  int f = draws.f;
  if (draws.coin != 0) {
    f += t / 2;
  } else {
    e += t / 2;
  }
  int h = 255 - (e & 0xFF);
  int k = 255 - (f & 0xFF);
  bool f_first = f >= e;
  switch (draws.g) {
    case 0:
      return {{h, k, 255}, f_first ? Rgb{h, 255, k} : Rgb{255, k, h}};
    case 1:
      return {{h, 255, k}, f_first ? Rgb{h, k, 255} : Rgb{255, h, k}};
    default:
      return {{255, h, k}, f_first ? Rgb{k, h, 255} : Rgb{h, 255, k}};
  }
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
    case kNightScheme:
      return {kNightScreen[saturation - 1], kNightDialog[saturation - 1], kNightScreenText,
              kNightDialogText};
    default: {
      random.Reseed();
      RandomDraws draws;
      draws.e = random.RandInt(kRandomSpread[saturation - 1]);
      draws.f = random.RandInt(64);
      draws.coin = random.RandInt(2);
      draws.g = random.RandInt(3);
      return RandomSchemeColours(saturation, draws);
    }
  }
}

std::string_view SchemeName(int scheme) {
  return kSchemeNames[CorrectScheme(scheme) - 1];
}

std::string_view SaturationName(int saturation) {
  return kSaturationWords[CorrectSaturation(saturation) - 1];
}

std::string ColourName(int scheme, int saturation) {
  return std::string(SaturationName(saturation)) + " " + std::string(SchemeName(scheme));
}

std::string ColourMenuText(int scheme, int saturation) {
  return "&Color: " + ColourName(scheme, saturation) + "...";
}

std::string ColourDialogTitle(int scheme, int saturation) {
  return "Color (previously " + ColourName(scheme, saturation) + ")";
}

bool IsDark(const Rgb& colour) {
  // Relative brightness with the usual weights of the three primaries.
  return colour.red * 299 + colour.green * 587 + colour.blue * 114 < 128 * 1000;
}

AnswerMarkColours MarkColours(const ColourPair& colours) {
  bool dark = IsDark(colours.screen);
  Rgb right = dark ? kRightOnDark : kRightOnLight;
  Rgb wrong = dark ? kWrongOnDark : kWrongOnLight;
  int tint = dark ? 22 : 16;
  return {right, Blend(colours.screen, right, tint), wrong, Blend(colours.screen, wrong, tint)};
}

}  // namespace mx
