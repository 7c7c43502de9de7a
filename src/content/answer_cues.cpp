/*
 * Measures answer cues over the multiple-choice problems of a set and turns the tally into
 * warnings and a summary. MeasureAnswerCues walks the set's items, parses each non-matching
 * problem and hands it to CountAnswerCues, which adds to an AnswerCues tally: whether the right
 * answer is strictly longest or shortest, how fixed answers grouped by first word split between
 * right and wrong, and how often absolute words occur in right and wrong answers. Tallies of
 * several sets are summed with Add; AnswerCueWarnings and AnswerCueSummary only read a tally.
 */
#include "content/answer_cues.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "common/text.h"
#include "content/set_format.h"

namespace mx {

namespace {

// A set needs this many measured problems before its shares mean anything.
constexpr int kMinProblemsForShares = 5;
// Absolute words in this many wrong answers, and none in right ones, are worth a warning.
constexpr int kMinAbsoluteWrong = 2;

// Besides these, "no one".
constexpr std::array<std::string_view, 14> kAbsoluteWords = {
    "always",    "never",      "only",    "all",    "none", "every",  "everyone",
    "everybody", "everything", "nothing", "nobody", "must", "cannot", "can't"};

bool IsWordByte(char c) {
  // Plain apostrophes and the Windows-1252 right single quote 0x92 count as word bytes, so a
  // contraction such as "can't" stays one word.
  return IsAsciiLetter(c) || c == '\'' || c == '\x92';
}

// The words of a text in lower case, typographic apostrophes made plain.
std::vector<std::string> WordsOf(std::string_view text) {
  std::vector<std::string> words;
  std::string word;
  // The loop runs one past the end and reads a space there, so the last word is flushed without a
  // separate step.
  for (std::size_t i = 0; i <= text.size(); ++i) {
    char c = i < text.size() ? text[i] : ' ';
    if (IsWordByte(c)) {
      word.push_back(c == '\x92' ? '\'' : ToLowerAscii(c));
    } else if (!word.empty()) {
      while (!word.empty() && word.back() == '\'') word.pop_back();
      while (!word.empty() && word.front() == '\'') word.erase(word.begin());
      // Apostrophes at either end are stripped before the word is kept, so "'never'" gives never
      // and a lone apostrophe gives no word.
      if (!word.empty()) words.push_back(word);
      word.clear();
    }
  }
  return words;
}

std::string Percent(int part, int whole) {
  char buffer[32];
  // One decimal place: 3 of 8 gives "37.5%", and a whole of 0 gives "0.0%" instead of dividing by
  // zero.
  std::snprintf(buffer, sizeof buffer, "%.1f%%", whole == 0 ? 0.0 : 100.0 * part / whole);
  return buffer;
}

bool AboveBound(int part, int whole) {
  // Compares part/whole with the bound in integers: with 10 problems, 3 is not above 30% (300 >
  // 300 fails) and 4 is (400 > 300).
  return part * 100 > kCueBoundPercent * whole;
}

std::string ItemList(const std::vector<int>& items) {
  std::string out;
  for (int item : items) out += (out.empty() ? "" : ", ") + std::to_string(item);
  return out;
}

std::string ShareLine(const char* what, int count, int problems) {
  std::string line = "  right answer the " + std::string(what) + ": " + std::to_string(count) +
                     " (" + Percent(count, problems);
  if (AboveBound(count, problems)) line += ", above " + std::to_string(kCueBoundPercent) + "%";
  return line + ")\n";
}

}  // namespace

void AnswerCues::Add(const AnswerCues& other) {
  sets += other.sets;
  problems += other.problems;
  longest += other.longest;
  shortest += other.shortest;
  // Groups are merged by key, keeping the label of the first tally that had one.
  for (const auto& [key, group] : other.fixed) {
    FixedAnswerGroup& mine = fixed[key];
    if (mine.label.empty()) mine.label = group.label;
    mine.right += group.right;
    mine.wrong += group.wrong;
  }
  right_answers += other.right_answers;
  wrong_answers += other.wrong_answers;
  right_absolute += other.right_absolute;
  wrong_absolute += other.wrong_absolute;
}

bool HasAbsoluteWord(std::string_view text) {
  std::vector<std::string> words = WordsOf(text);
  for (std::size_t i = 0; i < words.size(); ++i) {
    // Each word is compared whole against the list, so "allowed" or "nevertheless" does not count.
    if (std::find(kAbsoluteWords.begin(), kAbsoluteWords.end(), words[i]) != kAbsoluteWords.end())
      return true;
  }
  std::string lower = ToLowerAscii(text);
  // "no one" spans two words, so it is searched in the lowered text; a hit needs a non-word byte
  // or a text edge on both sides, which rejects "no ones" and "piano one".
  for (std::size_t at = lower.find("no one"); at != std::string::npos;
       at = lower.find("no one", at + 1)) {
    bool starts = at == 0 || !IsWordByte(lower[at - 1]);
    bool ends = at + 6 == lower.size() || !IsWordByte(lower[at + 6]);
    if (starts && ends) return true;
  }
  return false;
}

void CountAnswerCues(int item, const MultipleChoice& problem, AnswerCues& cues) {
  // right is 1-based with 0 for none; problems with fewer than two answers or no right answer are
  // not counted at all.
  if (problem.answers.size() < 2 || problem.right == 0) return;
  ++cues.problems;
  std::size_t right = static_cast<std::size_t>(problem.right - 1);
  std::size_t right_length = TrimControls(problem.answers[right].text).size();
  bool longest = true;
  bool shortest = true;
  for (std::size_t i = 0; i < problem.answers.size(); ++i) {
    const ChoiceAnswer& answer = problem.answers[i];
    std::string_view text = TrimControls(answer.text);
    bool is_right = i == right;
    if (!is_right) {
      // A wrong answer of equal length clears both flags, so ties count as neither: lengths 5
      // (right), 5 and 3 give neither longest nor shortest.
      if (text.size() >= right_length) longest = false;
      if (text.size() <= right_length) shortest = false;
    }
    // Fixed answers stay out of the absolute-word counts and are grouped by their first word
    // instead.
    if (!answer.fixed) {
      (is_right ? cues.right_answers : cues.wrong_answers)++;
      if (HasAbsoluteWord(text)) (is_right ? cues.right_absolute : cues.wrong_absolute)++;
    } else {
      std::vector<std::string> words = WordsOf(text);
      // A fixed answer with no word bytes is keyed by its whole trimmed text.
      std::string key = words.empty() ? std::string(text) : words.front();
      FixedAnswerGroup& group = cues.fixed[key];
      if (group.label.empty()) {
        // The label is cut from the text itself, starting at its first word byte and as long as
        // the key, so it keeps the case first written: "None of these" gives key none and label
        // "None".
        std::size_t start = 0;
        while (start < text.size() && !IsWordByte(text[start])) ++start;
        group.label = std::string(text.substr(start, words.empty() ? text.size() : key.size()));
      }
      (is_right ? group.right : group.wrong)++;
    }
  }
  if (longest) {
    ++cues.longest;
    cues.longest_items.push_back(item);
  }
  if (shortest) {
    ++cues.shortest;
    cues.shortest_items.push_back(item);
  }
}

AnswerCues MeasureAnswerCues(std::string_view set_bytes) {
  AnswerCues cues;
  // sets starts at 1 so that tallies summed with Add count their sets.
  cues.sets = 1;
  int number = 0;
  // number counts every item, problems or not, so it matches the 1-based item numbers of lint
  // findings.
  for (const RawItem& item : WalkSet(set_bytes).items) {
    ++number;
    if (item.kind != ItemKind::kProblem) continue;
    std::string_view body = ItemBody(item.text);
    // Only problems whose MatchingMode is 0 are parsed as multiple choice; the others are skipped.
    if (MatchingMode(body) == 0) CountAnswerCues(number, ParseMultipleChoice(body), cues);
  }
  return cues;
}

std::vector<LintFinding> AnswerCueWarnings(const AnswerCues& cues) {
  std::vector<LintFinding> findings;
  auto warn = [&](std::string message) {
    // Every warning carries item 0, so it refers to the set as a whole.
    findings.push_back({true, 0, "", 0, std::move(message)});
  };
  auto share = [&](const char* what, int count, const std::vector<int>& items) {
    // Shares are judged only with at least five measured problems: 2 of 3 is 66.7% but gives no
    // warning.
    if (cues.problems < kMinProblemsForShares || !AboveBound(count, cues.problems)) return;
    warn("the right answer is the " + std::string(what) + " in " + std::to_string(count) + " of " +
         std::to_string(cues.problems) + " multiple-choice problems (" +
         Percent(count, cues.problems) + "; items " + ItemList(items) +
         "): students can guess it by its length; keep this at most " +
         std::to_string(kCueBoundPercent) + "%");
  };
  share("longest", cues.longest, cues.longest_items);
  share("shortest", cues.shortest, cues.shortest_items);
  for (const auto& [key, group] : cues.fixed) {
    int count = group.right + group.wrong;
    // A group warns only when it has two or more answers and all of them fall on one side; a
    // single answer or a mix says nothing.
    if (count < 2 || (group.right != 0 && group.wrong != 0)) continue;
    bool right = group.wrong == 0;
    warn("the " + std::to_string(count) + " fixed answers beginning \"" + group.label +
         "\" are all " + (right ? "right" : "wrong") + ": students learn to " +
         (right ? "pick" : "skip") + " them; make one of them " + (right ? "wrong" : "right") +
         " where the question allows");
  }
  // This warning needs at least two wrong answers with absolute words and none at all among the
  // right ones, whatever the totals.
  if (cues.right_absolute == 0 && cues.wrong_absolute >= kMinAbsoluteWrong) {
    warn("absolute words (always, never, only, all, every, must, cannot ...) appear in " +
         std::to_string(cues.wrong_absolute) +
         " wrong answers and in no right answer: students learn to rule such answers out");
  }
  return findings;
}

std::string AnswerCueSummary(std::string_view label, const AnswerCues& cues) {
  std::string out = std::string(label) + ": " + std::to_string(cues.sets) +
                    (cues.sets == 1 ? " set, " : " sets, ") + std::to_string(cues.problems) +
                    " multiple-choice problems\n";
  // Without measured problems only the heading line is returned.
  if (cues.problems == 0) return out;
  out += ShareLine("longest", cues.longest, cues.problems);
  out += ShareLine("shortest", cues.shortest, cues.problems);

  std::vector<const FixedAnswerGroup*> groups;
  for (const auto& entry : cues.fixed) groups.push_back(&entry.second);
  // stable_sort puts the largest groups first and keeps the map's key order among groups of equal
  // size.
  std::stable_sort(groups.begin(), groups.end(), [](const auto* a, const auto* b) {
    return a->right + a->wrong > b->right + b->wrong;
  });
  out += "  fixed answers:";
  if (groups.empty()) out += " none";
  for (std::size_t i = 0; i < groups.size(); ++i) {
    const FixedAnswerGroup& group = *groups[i];
    int count = group.right + group.wrong;
    out += (i == 0 ? " \"" : "; \"") + group.label + "\" " + std::to_string(group.right) + " of " +
           std::to_string(count) + " right";
    // The always-right and always-wrong marks use the same two-answer minimum as the warnings.
    if (count >= 2 && group.wrong == 0) out += " (always right)";
    if (count >= 2 && group.right == 0) out += " (always wrong)";
  }
  out += "\n";

  out += "  absolute words: in " + Percent(cues.right_absolute, cues.right_answers) +
         " of right answers (" + std::to_string(cues.right_absolute) + " of " +
         std::to_string(cues.right_answers) + "), in " +
         Percent(cues.wrong_absolute, cues.wrong_answers) + " of wrong answers (" +
         std::to_string(cues.wrong_absolute) + " of " + std::to_string(cues.wrong_answers) + ")";
  // Rates per answer, compared without division by zero: right/R against wrong/W.
  long long right_rate = 1LL * cues.right_absolute * cues.wrong_answers;
  long long wrong_rate = 1LL * cues.wrong_absolute * cues.right_answers;
  // A comparison remark needs one rate above 1.5 times the other: 1 of 10 right and 3 of 20 wrong
  // give rates 20 and 30, and 60 > 60 fails, so nothing is added.
  if (right_rate == 0 && wrong_rate > 0) {
    out += ", only in wrong answers";
  } else if (2 * wrong_rate > 3 * right_rate) {
    out += ", more often in wrong answers";
  } else if (2 * right_rate > 3 * wrong_rate) {
    out += ", more often in right answers";
  }
  return out + "\n";
}

}  // namespace mx
