#include "content/problem_grammar.h"

#include "common/text.h"
#include "content/set_format.h"

namespace mx {

namespace {

bool IsMarker(char c) {
  return c == '.' || c == ',';
}

struct Line {
  std::size_t start;  // first byte of the line
  std::size_t end;    // the CR or LF that ends it, or the end of the text
  std::size_t next;   // first byte of the following line
};

std::vector<Line> LinesOf(std::string_view text) {
  std::vector<Line> lines;
  std::size_t pos = 0;
  while (pos <= text.size()) {
    std::size_t end = text.find_first_of("\r\n", pos);
    if (end == std::string_view::npos) {
      lines.push_back({pos, text.size(), text.size() + 1});
      break;
    }
    std::size_t next = end + 1;
    if (text[end] == '\r' && next < text.size() && text[next] == '\n') ++next;
    lines.push_back({pos, end, next});
    pos = next;
  }
  return lines;
}

std::string_view TrimLineBreaks(std::string_view text) {
  while (!text.empty() && (text.back() == '\r' || text.back() == '\n')) text.remove_suffix(1);
  return text;
}

}  // namespace

std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> out;
  for (const Line& line : LinesOf(text))
    out.push_back(text.substr(line.start, line.end - line.start));
  return out;
}

MultipleChoice ParseMultipleChoice(std::string_view body) {
  MultipleChoice problem;
  problem.starts_with_dot = !body.empty() && body.front() == '.';
  std::vector<Line> lines = LinesOf(body);

  // Answer lines: the first nine lines that begin with a marker.
  std::vector<std::size_t> answer_lines;
  for (std::size_t i = 0; i < lines.size() && answer_lines.size() < kMaxAnswers; ++i) {
    if (lines[i].start < body.size() && IsMarker(body[lines[i].start])) answer_lines.push_back(i);
  }
  if (answer_lines.empty()) {
    problem.question = std::string(body);
    return problem;
  }
  problem.question = std::string(TrimLineBreaks(body.substr(0, lines[answer_lines[0]].start)));

  for (std::size_t a = 0; a < answer_lines.size(); ++a) {
    const Line& line = lines[answer_lines[a]];
    std::string_view text = body.substr(line.start, line.end - line.start);
    ChoiceAnswer answer;
    answer.right = text[0] == ',';
    std::size_t skip = 1;
    if (text.size() > 1 && IsMarker(text[1])) {
      answer.fixed = true;
      skip = 2;
    }
    while (skip < text.size() && text[skip] == ' ') ++skip;
    answer.text = std::string(text.substr(skip));

    // Feedback: the following lines up to the next answer line, leading blank lines and spaces
    // skipped.
    std::size_t from = std::min(line.next, body.size());
    std::size_t to = a + 1 < answer_lines.size() ? lines[answer_lines[a + 1]].start : body.size();
    while (from < to && (body[from] == ' ' || body[from] == '\r' || body[from] == '\n')) ++from;
    std::string_view feedback = TrimLineBreaks(body.substr(from, to - from));
    bool repeats = false;
    if (a > 0 && !feedback.empty() && feedback.front() == '=') {
      std::size_t after = from + 1;
      repeats = after >= body.size() || body[after] == '\r' || from + 7 >= body.size();
    }
    answer.feedback = repeats ? problem.answers[a - 1].feedback : std::string(feedback);
    if (answer.right) problem.right = static_cast<int>(a) + 1;
    problem.answers.push_back(std::move(answer));
  }
  return problem;
}

int MatchingMode(std::string_view body) {
  if (StartsWith(body, "=\r")) return 1;
  if (StartsWith(body, "==\r")) return 2;
  if (StartsWith(body, "===\r")) return 3;
  return 0;
}

std::optional<Matching> ParseMatching(std::string_view body) {
  int mode = MatchingMode(body);
  if (mode == 0) return std::nullopt;
  Matching matching;
  matching.mode = mode;
  std::vector<std::string_view> lines = SplitLines(body);
  for (std::size_t i = 1; i < lines.size() && matching.pairs.size() < kMaxPairs; ++i) {
    std::string_view line = lines[i];
    std::size_t eq = line.find('=');
    if (eq == std::string_view::npos || eq == 0) continue;
    std::string_view right = line.substr(eq + 1);
    if (right.size() < 2) continue;
    matching.pairs.push_back(
        {std::string(TrimSpaces(line.substr(0, eq))), std::string(TrimSpaces(right))});
  }
  return matching;
}

}  // namespace mx
