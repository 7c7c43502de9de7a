#include "reports/summary.h"

#include <algorithm>

#include "common/text.h"

namespace mx {

namespace {

std::string Counted(int count, std::string_view noun) {
  return std::to_string(count) + " " + std::string(noun) + (count == 1 ? "" : "s");
}

}  // namespace

std::string FormatAverage(long long sum, long long count) {
  if (count == 0) return "0";
  return std::to_string(sum / count) + "." + std::to_string((10 * sum / count) % 10) +
         std::to_string((100 * sum / count) % 10);
}

std::string SummaryText(int sum, int done, int selected) {
  std::string text;
  if (done == 0) {
    text = "no selected exercises done ";
  } else if (selected > 0 && done != selected) {
    text = std::to_string(done) + " of " + Counted(selected, "selected exercise") + " done at " +
           FormatAverage(sum, selected) + " average";
  } else if (selected > 0 && done == 1) {
    text = "the one selected exercise done at " + FormatAverage(sum, selected) + " average";
  } else if (selected > 0) {
    text = "all " + Counted(done, "selected exercise") + " done at " +
           FormatAverage(sum, selected) + " average";
  } else {
    text = Counted(done, "exercise") + " done at " + FormatAverage(sum, done) + " average";
  }
  text[0] = ToUpperAscii(text[0]);
  return text;
}

std::string CapitalizeName(std::string_view name) {
  std::string text = ToLowerAscii(name);
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] < 'a' || text[i] > 'z') continue;
    bool capital = i == 0 || text[i - 1] == ' ' || (i >= 2 && text.compare(i - 2, 2, "Mc") == 0) ||
                   (i >= 2 && text.compare(i - 2, 2, "O'") == 0);
    if (capital) text[i] = ToUpperAscii(text[i]);
  }
  return text;
}

std::string StudentListTitle(int count) {
  return Counted(count, "name");
}
std::string ExerciseListTitle(int count) {
  return Counted(count, "exercise");
}

void SortListEntries(std::vector<std::string>& entries) {
  // Bytes compare unsigned, so Windows-1252 letters above 127 come after the ASCII ones.
  auto less = [](std::string_view a, std::string_view b, bool fold) {
    return std::lexicographical_compare(
        a.begin(), a.end(), b.begin(), b.end(), [fold](char x, char y) {
          auto ux = static_cast<unsigned char>(fold ? ToLowerAscii(x) : x);
          auto uy = static_cast<unsigned char>(fold ? ToLowerAscii(y) : y);
          return ux < uy;
        });
  };
  std::sort(entries.begin(), entries.end(), [&less](const std::string& a, const std::string& b) {
    if (less(a, b, true)) return true;
    if (less(b, a, true)) return false;
    return less(a, b, false);
  });
}

}  // namespace mx
