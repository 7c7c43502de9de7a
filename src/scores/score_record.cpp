#include "scores/score_record.h"

#include <cstddef>

#include "common/text.h"

namespace mx {

namespace {

constexpr unsigned kDivisors[4] = {14, 23, 12, 29};
constexpr unsigned kModuli[4] = {197, 181, 217, 203};
constexpr std::size_t kSaltIndex = 4;
constexpr std::size_t kNameIndex = 6;

unsigned Byte(char c) {
  return static_cast<unsigned char>(c);
}

// byte / divisor for every byte and divisor, so that the loop over a line does no division.
struct Quotients {
  unsigned char of[256][4];
  constexpr Quotients() : of() {
    for (unsigned byte = 0; byte < 256; ++byte) {
      for (int k = 0; k < 4; ++k) of[byte][k] = static_cast<unsigned char>(byte / kDivisors[k]);
    }
  }
};
constexpr Quotients kQuotients;

// A score as the tutor writes it: decimal digits only, no sign.
int ParseScore(std::string_view text) {
  if (text.empty() || text.size() > 9) return -1;
  int value = 0;
  for (char c : text) {
    if (!IsAsciiDigit(c)) return -1;
    value = value * 10 + (c - '0');
  }
  return value;
}

}  // namespace

std::array<unsigned char, 4> AuthenticityCode(std::string_view line) {
  // The four code bytes are independent; computing them side by side lets the processor overlap
  // them. Each step's sum stays below three times the modulus (at most 21 + 255 + 255), so two
  // conditional subtractions give the remainder.
  unsigned salt = line.size() > kSaltIndex ? Byte(line[kSaltIndex]) : 0;
  unsigned value[4] = {salt, salt, salt, salt};
  for (std::size_t i = kSaltIndex + 1; i < line.size(); ++i) {
    const unsigned char* quotient = kQuotients.of[Byte(line[i - 1])];
    unsigned current = Byte(line[i]);
    for (int k = 0; k < 4; ++k) {
      unsigned sum = quotient[k] + current + value[k];
      unsigned modulus = kModuli[k];
      sum -= sum >= modulus ? modulus : 0;
      sum -= sum >= modulus ? modulus : 0;
      value[k] = sum;
    }
  }
  std::array<unsigned char, 4> code{};
  for (int k = 0; k < 4; ++k) code[k] = static_cast<unsigned char>(value[k] + 33);
  return code;
}

std::string MakeScoreLine(std::string_view last_name, std::string_view first_name,
                          std::string_view title, int score, Random& random) {
  std::string line(kNameIndex, ' ');
  line.append(last_name);
  line.push_back(' ');
  line.append(first_name);
  line.append(": ");
  line.append(TrimSpaces(title));
  line.append(" = ");
  line.append(std::to_string(score));
  line[kSaltIndex] = static_cast<char>(random.RandInt(999) % 220 + 33);
  std::array<unsigned char, 4> code = AuthenticityCode(line);
  for (std::size_t k = 0; k < code.size(); ++k) line[k] = static_cast<char>(code[k]);
  return line;
}

bool ScoreLineIsGenuine(std::string_view line) {
  if (line.size() < kNameIndex) return false;
  std::array<unsigned char, 4> code = AuthenticityCode(line);
  for (std::size_t k = 0; k < code.size(); ++k) {
    if (Byte(line[k]) != code[k]) return false;
  }
  return true;
}

ScoreLine ParseScoreLine(std::string_view line) {
  ScoreLine parsed;
  std::size_t last_space = line.rfind(' ');
  std::string_view score_text =
      last_space == std::string_view::npos ? line : line.substr(last_space + 1);
  parsed.score = ParseScore(score_text);

  // Name and title: from position 7 up to the blank before the score, without the " =" that
  // ends them.
  std::string_view rest;
  if (last_space != std::string_view::npos && last_space > kNameIndex) {
    rest = line.substr(kNameIndex, last_space - kNameIndex);
  }
  while (!rest.empty() && (rest.back() == ' ' || rest.back() == '=')) rest.remove_suffix(1);

  std::size_t colon = rest.find(':');
  if (colon == std::string_view::npos) {
    parsed.title = std::string(rest);
    return parsed;
  }
  parsed.student = std::string(rest.substr(0, colon));
  if (colon + 2 <= rest.size()) parsed.title = std::string(rest.substr(colon + 2));
  return parsed;
}

}  // namespace mx
