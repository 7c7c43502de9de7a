#include "preferences/quotes.h"

namespace mx {

std::string ConvertQuotes(std::string_view text, bool fancy) {
  std::string out(text);
  if (!fancy) {
    for (char& c : out) {
      switch (static_cast<unsigned char>(c)) {
        case 0x91:
        case 0x92:
          c = '\'';
          break;
        case 0x93:
        case 0x94:
          c = '"';
          break;
        case 0x96:
        case 0x97:
          c = '-';
          break;
        default:
          break;
      }
    }
    return out;
  }
  std::size_t n = out.size();
  if (n <= 2) return out;
  for (std::size_t i = 0; i + 1 < n; ++i) {
    char before = i == 0 ? '\0' : text[i - 1];
    // A quote opens at the start, after a blank, a tab or "(", and at the start of a line (after
    // the LF of its CR LF, or a CR alone).
    bool opening = i == 0 || before == ' ' || before == '\r' || before == '\n' || before == '\t' ||
                   before == '(';
    char after = text[i + 1];
    if (text[i] == '"') {
      out[i] = opening ? '\x93' : '\x94';
    } else if (text[i] == '\'') {
      out[i] = opening ? '\x91' : '\x92';
    } else if (text[i] == '-' && i != 0 && i < n - 2 && (before == ' ' || before == '\r') &&
               (after == ' ' || after == '\n')) {
      out[i] = '\x96';
    }
  }
  return out;
}

std::string QuotesMenuText(bool fancy) {
  return std::string("&Quotes: ") + (fancy ? "Fancy" : "Plain") + "...";
}

}  // namespace mx
