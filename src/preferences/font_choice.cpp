#include "preferences/font_choice.h"

#include <algorithm>
#include <cstdlib>

#include "preferences/font_size.h"

namespace mx {

namespace {

char Lower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                            [](char x, char y) { return Lower(x) == Lower(y); });
}

bool LessIgnoringCase(const std::string& a, const std::string& b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                      [](char x, char y) { return Lower(x) < Lower(y); });
}

}  // namespace

std::vector<std::string> FontFaceList(std::vector<std::string> system_faces) {
  std::erase_if(system_faces,
                [](const std::string& face) { return EqualIgnoringCase(face, kTitleFontFace); });
  bool has_vera = std::any_of(system_faces.begin(), system_faces.end(), [](const std::string& f) {
    return EqualIgnoringCase(f, kMainFontDefault);
  });
  if (!has_vera) {
    std::string vera(kMainFontDefault);
    auto at = std::find_if(system_faces.begin(), system_faces.end(),
                           [&](const std::string& face) { return LessIgnoringCase(vera, face); });
    system_faces.insert(at, vera);
  }
  return system_faces;
}

std::optional<std::size_t> FindFaceByPrefix(const std::vector<std::string>& faces,
                                            std::string_view prefix) {
  for (std::size_t i = 0; i < faces.size(); ++i) {
    if (faces[i].size() >= prefix.size() &&
        EqualIgnoringCase(std::string_view(faces[i]).substr(0, prefix.size()), prefix)) {
      return i;
    }
  }
  return std::nullopt;
}

std::array<QuickFont, 5> QuickFonts(bool mac_wrapper) {
  return {{{"Vera", kMainFontDefault},
           {"Georgia", "Georgia"},
           {"Times Roman", "Times New Roman"},
           {"Arial", "Arial"},
           mac_wrapper ? QuickFont{"Tahoma", "Tahoma"} : QuickFont{"Segoe", "Segoe UI"}}};
}

std::string FontNotInstalledMessage(std::string_view name) {
  return "Sorry, font \x93" + std::string(name) +
         "\x94 seems not to be installed on your computer.";
}

std::string FontDialogTitle(std::string_view face) {
  return "Font (previously " + std::string(face) + ")";
}

bool operator==(const FontChoice& a, const FontChoice& b) {
  return a.face == b.face && a.automatic == b.automatic && (a.automatic || a.height == b.height);
}

std::optional<int> HeightFromPoints(std::string_view text, int pixels_per_inch) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  std::size_t digits = i;
  long long points = 0;
  while (digits < text.size() && text[digits] >= '0' && text[digits] <= '9' && points < 10000) {
    points = points * 10 + (text[digits++] - '0');
  }
  std::size_t end = digits;
  while (end < text.size() && text[end] == ' ') ++end;
  if (digits == i || end != text.size() || points == 0) return std::nullopt;
  long long ppi = std::max(pixels_per_inch, 1);
  return -static_cast<int>((points * ppi + 36) / 72);
}

std::string PointsOfHeight(int height, int pixels_per_inch) {
  long long ppi = std::max(pixels_per_inch, 1);
  return std::to_string((std::abs(static_cast<long long>(height)) * 72 + ppi / 2) / ppi);
}

}  // namespace mx
