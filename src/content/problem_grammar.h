#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The grammars of the two problem kinds. Both take an item body (see ItemBody).
namespace mx {

struct ChoiceAnswer {
  std::string text;      // the rest of the answer line after the marker(s) and spaces
  std::string feedback;  // empty when the answer has none
  bool right = false;    // marked with ","
  bool fixed = false;    // a second marker: keeps its position when shuffled
};

struct MultipleChoice {
  std::string question;               // text before the first answer line, without its line break
  bool starts_with_dot = false;       // the item begins with "." (no question, no blank line)
  std::vector<ChoiceAnswer> answers;  // at most nine
  int right = 0;                      // 1-based number of the (last) right answer; 0 = none
};

MultipleChoice ParseMultipleChoice(std::string_view body);

struct MatchingPair {
  std::string left;
  std::string right;
};

struct Matching {
  int mode = 0;                     // 1 "=", 2 "==", 3 "==="
  std::vector<MatchingPair> pairs;  // at most 199
};

// The matching mode of a body: 1, 2 or 3 when it begins with "=", "==" or "===" and a CR;
// otherwise 0.
int MatchingMode(std::string_view body);

// The matching problem of a body, or nullopt when the body is a multiple-choice problem.
std::optional<Matching> ParseMatching(std::string_view body);

// Splits text into lines at CR LF, CR or LF.
std::vector<std::string_view> SplitLines(std::string_view text);

}  // namespace mx
