#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "content/problem_grammar.h"
#include "content/set_lint.h"

// Answer cues: patterns in the answers of multiple-choice problems that let a student guess the
// right answer without knowing it. Measured over the multiple-choice problems (matching problems
// excluded) that have at least two answers and a right one; the right answer is the last one
// marked right, and an answer's length is the number of characters of its text with surrounding
// blanks removed.
namespace mx {

// Above this share of problems (in percent) a set or a book gives its answers away by length.
inline constexpr int kCueBoundPercent = 30;

// Fixed answers (those with two markers) that begin with the same word ("None ...", "Both ...").
struct FixedAnswerGroup {
  std::string label;  // the first word as first written
  int right = 0;
  int wrong = 0;
};

struct AnswerCues {
  int sets = 0;
  int problems = 0;
  int longest = 0;                 // the right answer is strictly longer than every other answer
  int shortest = 0;                // ... strictly shorter than every other answer
  std::vector<int> longest_items;  // item numbers (1-based, as in lint findings) within one set
  std::vector<int> shortest_items;
  std::map<std::string, FixedAnswerGroup> fixed;  // by the first word in lower case
  // Answers that are not fixed (a fixed answer's words speak of the other answers), and those
  // of them that hold an absolute word ("always", "never", ...).
  int right_answers = 0;
  int wrong_answers = 0;
  int right_absolute = 0;
  int wrong_absolute = 0;

  // Adds another tally (of other sets); item numbers are not carried over.
  void Add(const AnswerCues& other);
};

// Whether a text holds an absolute word such as "always", "never", "only", "all", "none",
// "every", "must" or "cannot" (whole words, any letter case).
bool HasAbsoluteWord(std::string_view text);

// Counts one multiple-choice problem (item number `item`) into `cues`.
void CountAnswerCues(int item, const MultipleChoice& problem, AnswerCues& cues);

// The cues of one set (packed bytes).
AnswerCues MeasureAnswerCues(std::string_view set_bytes);

// The advice for one set: warnings (item 0) for a share of longest or shortest right answers
// above the bound, fixed answers of one kind that are always wrong or always right, and absolute
// words found only in wrong answers.
std::vector<LintFinding> AnswerCueWarnings(const AnswerCues& cues);

// A few lines describing the cues of a group of sets, headed by `label`.
std::string AnswerCueSummary(std::string_view label, const AnswerCues& cues);

}  // namespace mx
