/*
 * Checks one exercise set and gathers every finding instead of stopping at the first. LintSet
 * builds a fresh Linter for each call; Run checks set-wide limits and the title, sends each item
 * to a check for its kind, then CheckStructure judges the whole set by its role. The item checks
 * fill counters (multiple-choice and matching problems, most pairs, which configuration keys
 * appeared, answer cues) that CheckStructure and the cue warnings read afterwards, so they must
 * run first. A finding is an error unless it is marked as a warning.
 */
#include "content/set_lint.h"

#include <set>

#include "common/cp1252.h"
#include "common/text.h"
#include "content/answer_cues.h"
#include "content/problem_grammar.h"
#include "content/set_format.h"

namespace mx {

namespace {

constexpr int kMinChapterProblems = 16;
constexpr int kMinAnswers = 3;
constexpr int kMaxHouseAnswers = 6;
constexpr int kMinVocabularyPairs = 15;
constexpr std::size_t kMaxMenuTitle = 40;

// Keeps a reference to the options, so a Linter must not outlive them; LintSet uses one for a
// single call.
class Linter {
 public:
  explicit Linter(const LintOptions& options) : options_(options) {}

  std::vector<LintFinding> Run(std::string_view bytes);

 private:
  // warning defaults to false, so a finding is an error unless the caller passes true.
  void Add(int item, std::string_view name, int line, std::string message, bool warning = false) {
    findings_.push_back({warning, item, std::string(name), line, std::move(message)});
  }
  void CheckReading(int number, const RawItem& item);
  void CheckProblem(int number, const RawItem& item);
  void CheckMatching(int number, const RawItem& item, std::string_view body);
  void CheckMultipleChoice(int number, const RawItem& item, std::string_view body);
  void CheckConfig(int number, const RawItem& item);
  void CheckStructure(const WalkedSet& set, SetRole role);

  const LintOptions& options_;
  std::vector<LintFinding> findings_;
  // Filled by the item checks and read by CheckStructure; max_pairs_ is the largest pair count of
  // any one matching problem.
  int choice_problems_ = 0;
  int matching_problems_ = 0;
  int max_pairs_ = 0;
  // Set when any configuration item carries the key; a review set needs all three.
  bool has_sets_ = false;
  bool has_fraction_ = false;
  bool has_no_repeat_ = false;
  // Collected over all multiple-choice problems and turned into warnings at the end of Run.
  AnswerCues cues_;
};

std::string_view BodyOf(std::string_view text) {
  return ItemBody(text);
}

// The title is the body's first line with one leading "~" dropped. A blank one is an error; one
// over 40 characters only warns, and not for item 1, whose title Run measures against
// kMaxTitleBytes.
void Linter::CheckReading(int number, const RawItem& item) {
  std::vector<std::string_view> lines = SplitLines(BodyOf(item.text));
  std::string_view title = lines.empty() ? std::string_view() : lines.front();
  if (StartsWith(title, "~")) title.remove_prefix(1);
  if (TrimSpaces(title).empty()) {
    Add(number, item.name, 1, "the reading has no title line (its first line is empty)");
  } else if (title.size() > kMaxMenuTitle && number > 1) {
    Add(number, item.name, 1,
        "the reading's title line has " + std::to_string(title.size()) +
            " characters; the Readings menu shows only the first 40",
        true);
  }
}

// The first body line is never read as a pair. Each later nonblank line must be "left = right"
// with at least two bytes after the '='; e.g. "dog = ab" passes and "dog =x" fails. Pairs are
// counted by this scan and compared with what ParseMatching kept.
void Linter::CheckMatching(int number, const RawItem& item, std::string_view body) {
  ++matching_problems_;
  std::optional<Matching> matching = ParseMatching(body);
  std::vector<std::string_view> lines = SplitLines(body);
  std::set<std::string> lefts;
  std::set<std::string> rights;
  int pairs = 0;
  for (std::size_t i = 1; i < lines.size(); ++i) {
    std::string_view line = lines[i];
    int line_number = static_cast<int>(i) + 1;
    if (TrimSpaces(line).empty()) continue;
    std::size_t eq = line.find('=');
    if (eq == std::string_view::npos || eq == 0 || line.size() - eq - 1 < 2) {
      Add(number, item.name, line_number,
          "not a matching pair (write \"term = definition\", with a definition of at least two "
          "characters)");
      continue;
    }
    std::string left(TrimSpaces(line.substr(0, eq)));
    std::string right(TrimSpaces(line.substr(eq + 1)));
    if (left.empty() || right.empty()) {
      Add(number, item.name, line_number, "a side of this pair is empty");
      continue;
    }
    // Sides are compared after trimming; a repeated side or a pair with equal sides is reported
    // but still counted.
    if (!lefts.insert(left).second || !rights.insert(right).second || left == right) {
      Add(number, item.name, line_number,
          "this pair repeats a term or definition of another pair; every side must differ");
    }
    ++pairs;
  }
  // Reports only when ParseMatching succeeded and kept fewer pairs than this scan counted.
  if (matching && static_cast<int>(matching->pairs.size()) < pairs) {
    Add(number, item.name, 0, "more than 199 pairs; the rest are not used");
  }
  if (pairs < 2) Add(number, item.name, 0, "a matching problem needs at least two pairs");
  // Only the largest count survives, and the vocabulary role checks it.
  max_pairs_ = std::max(max_pairs_, pairs);
}

// An answer line begins with '.' or ','; a second marker right after it is skipped, so the text of
// ".,x" starts at 'x', and "..." leaves "." and is reported. This scan gives line numbers;
// ParseMultipleChoice gives the question, the answers and their feedback.
void Linter::CheckMultipleChoice(int number, const RawItem& item, std::string_view body) {
  ++choice_problems_;
  std::vector<std::string_view> lines = SplitLines(body);
  int answers = 0;
  int right = 0;
  int first_answer_line = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    std::string_view line = lines[i];
    int line_number = static_cast<int>(i) + 1;
    if (line.empty() || (line[0] != '.' && line[0] != ',')) continue;
    ++answers;
    if (first_answer_line == 0) first_answer_line = line_number;
    // The count keeps rising past nine, so the three-to-six rule below sees the full number.
    if (answers > kMaxAnswers) {
      Add(number, item.name, line_number,
          "a tenth line beginning with \".\" or \",\" is read as feedback, not as an answer");
      continue;
    }
    if (line[0] == ',') ++right;
    std::size_t skip = (line.size() > 1 && (line[1] == '.' || line[1] == ',')) ? 2 : 1;
    std::string_view text = TrimSpaces(line.substr(skip));
    if (text.empty()) {
      Add(number, item.name, line_number, "an answer line without answer text");
    } else if (text.front() == '.' || text.front() == ',') {
      Add(number, item.name, line_number,
          "this line begins with more than two markers; it looks like text (an ellipsis?) that "
          "was read as an answer");
    }
  }
  MultipleChoice problem = ParseMultipleChoice(body);
  // Cues are counted before the no-answer return, so every multiple-choice problem adds to them.
  CountAnswerCues(number, problem, cues_);
  if (answers == 0) {
    Add(number, item.name, 0,
        "the problem has no answer lines (lines beginning with \".\" or \",\")");
    return;
  }
  // An empty question is accepted only when the parsed problem has starts_with_dot set.
  if (!problem.starts_with_dot && TrimSpaces(problem.question).empty()) {
    Add(number, item.name, 1, "the problem has no question");
  }
  if (answers < kMinAnswers || answers > kMaxHouseAnswers) {
    Add(number, item.name, first_answer_line,
        "the problem has " + std::to_string(answers) + " answers; write three to six");
  }
  if (right != 1) {
    Add(number, item.name, first_answer_line,
        "the problem has " + std::to_string(right) +
            " right answers (lines beginning with \",\"); exactly one is needed");
  }
  // Feedback: under every answer, and never a stray "=" line that is not a repeat.
  int answer_index = 0;
  // Pairs the n-th answer line with the n-th parsed answer so a missing feedback is reported on
  // that line; the loop ends when the parsed answers run out.
  for (std::size_t i = 0; i < lines.size(); ++i) {
    std::string_view line = lines[i];
    if (line.empty() || (line[0] != '.' && line[0] != ',')) continue;
    if (answer_index >= static_cast<int>(problem.answers.size())) break;
    const ChoiceAnswer& answer = problem.answers[answer_index];
    if (TrimSpaces(answer.feedback).empty()) {
      Add(number, item.name, static_cast<int>(i) + 1, "this answer has no feedback");
    }
    ++answer_index;
  }
  // Any line starting with "=" other than a bare "=" (after trimming) gives only a warning.
  for (std::size_t i = 0; i < lines.size(); ++i) {
    std::string_view line = lines[i];
    if (StartsWith(line, "=") && TrimSpaces(line) != "=") {
      Add(number, item.name, static_cast<int>(i) + 1,
          "a feedback line beginning with \"=\" may be read as \"repeat the previous feedback\"",
          true);
    }
  }
}

// A nonzero MatchingMode picks the matching check; every other problem is checked as multiple
// choice.
void Linter::CheckProblem(int number, const RawItem& item) {
  std::string_view body = BodyOf(item.text);
  if (MatchingMode(body) != 0) {
    CheckMatching(number, item, body);
  } else {
    CheckMultipleChoice(number, item, body);
  }
}

// Reads the raw text rather than ItemBody, each line trimmed and upper-cased, so keys match in any
// letter case. Known lines start with SETS=, FRACTION=, NO REPEAT, NEXTSET= or RANDOM SET; any
// other nonblank line warns.
void Linter::CheckConfig(int number, const RawItem& item) {
  std::vector<std::string_view> lines = SplitLines(item.text);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    std::string line = ToUpperAscii(TrimSpaces(lines[i]));
    int line_number = static_cast<int>(i) + 1;
    if (line.empty()) continue;
    if (StartsWith(line, "SETS=")) {
      has_sets_ = true;
      std::string names = line.substr(5);
      std::size_t pos = 0;
      int count = 0;
      // Names are split on single spaces, empty pieces from repeated spaces skipped. Hyphens are
      // dropped for the lookup and names with a '.' are not looked up; e.g. "CH-1 X.MC2" asks
      // set_exists only about "CH1".
      while (pos < names.size()) {
        std::size_t end = names.find(' ', pos);
        if (end == std::string::npos) end = names.size();
        std::string name = names.substr(pos, end - pos);
        pos = end + 1;
        if (name.empty()) continue;
        ++count;
        std::string resource;
        for (char c : name) {
          if (c != '-') resource.push_back(c);
        }
        if (options_.set_exists && !Contains(name, ".") && !options_.set_exists(resource)) {
          Add(number, item.name, line_number, "the listed set " + name + " does not exist");
        }
      }
      if (count == 0) Add(number, item.name, line_number, "SETS= lists no set");
    } else if (StartsWith(line, "FRACTION=")) {
      has_fraction_ = true;
      // The value follows the nine bytes of "FRACTION="; "FRACTION= 0" or a non-number is an
      // error.
      std::optional<int> value = ParseInt(TrimSpaces(std::string_view(line).substr(9)));
      if (!value || *value <= 0) {
        Add(number, item.name, line_number, "FRACTION= needs a whole number above 0");
      }
    } else if (StartsWith(line, "NO REPEAT")) {
      has_no_repeat_ = true;
    } else if (StartsWith(line, "NEXTSET=")) {
      // Size 8 means nothing but "NEXTSET=" is left after trimming.
      if (line.size() == 8) Add(number, item.name, line_number, "NEXTSET= names no set");
    } else if (!StartsWith(line, "RANDOM SET")) {
      Add(number, item.name, line_number, "this configuration line is not understood", true);
    }
  }
}

// Reduces the shown items to '-' for a reading and 'P' for a problem, configuration items left
// out; e.g. reading, reading, problem, problem, reading, problem gives "--PP-P".
void Linter::CheckStructure(const WalkedSet& set, SetRole role) {
  std::string kinds;
  for (const RawItem& item : set.items) {
    if (item.kind != ItemKind::kConfig)
      kinds.push_back(item.kind == ItemKind::kReading ? '-' : 'P');
  }
  if (role == SetRole::kChapter) {
    int sections = 0;
    std::size_t pos = 0;
    // A section is a run of readings then a run of problems: "--PP-P" gives section 1 with two
    // readings and two problems and section 2 with one and one. A set that starts with a problem
    // gets a section with 0 readings.
    while (pos < kinds.size()) {
      std::size_t readings_end = kinds.find_first_not_of('-', pos);
      if (readings_end == std::string::npos) readings_end = kinds.size();
      std::size_t problems_end = kinds.find_first_not_of('P', readings_end);
      if (problems_end == std::string::npos) problems_end = kinds.size();
      ++sections;
      int readings = static_cast<int>(readings_end - pos);
      int problems = static_cast<int>(problems_end - readings_end);
      if (readings < 1 || readings > 3) {
        Add(0, "", 0,
            "section " + std::to_string(sections) + " has " + std::to_string(readings) +
                " readings; each section has one to three");
      }
      if (problems < 1) {
        Add(0, "", 0, "section " + std::to_string(sections) + " has no problems");
      }
      pos = problems_end;
    }
    if (sections < 2) Add(0, "", 0, "a chapter set needs at least two sections");
    if (choice_problems_ < kMinChapterProblems) {
      Add(0, "", 0,
          "the set has " + std::to_string(choice_problems_) +
              " multiple-choice problems; a chapter set needs at least " +
              std::to_string(kMinChapterProblems));
    }
  } else if (role == SetRole::kVocabulary) {
    // Exactly one reading then one problem, and that problem must have gone through the matching
    // check.
    if (kinds != "-P" || matching_problems_ != 1) {
      Add(0, "", 0, "a vocabulary set is one introductory reading and one matching problem");
    } else if (max_pairs_ < kMinVocabularyPairs) {
      Add(0, "", 0,
          "the matching problem has " + std::to_string(max_pairs_) + " pairs; at least " +
              std::to_string(kMinVocabularyPairs) + " are needed");
    }
  } else if (role == SetRole::kReview) {
    // Configuration items are not in kinds, so the introductory reading must be the only shown
    // item.
    if (kinds != "-")
      Add(0, "", 0, "a review set is one introductory reading and a configuration item");
    if (!has_sets_ || !has_fraction_ || !has_no_repeat_) {
      Add(0, "", 0, "a review set's configuration item needs SETS=, FRACTION= and NO REPEAT");
    }
  }
}

std::vector<LintFinding> Linter::Run(std::string_view bytes) {
  // Too many bytes does not stop the run; only a missing header does.
  if (bytes.size() > kMaxSetBytes) {
    Add(0, "", 0,
        "the set has " + std::to_string(bytes.size()) + " bytes; at most " +
            std::to_string(kMaxSetBytes) + " are allowed");
  }
  WalkedSet set = WalkSet(bytes);
  // The header spans all the bytes only when there is no 0x00 at all.
  if (set.header.size() == bytes.size()) {
    Add(0, "", 0, "no header: this is not an exercise set");
    return findings_;
  }
  if (VersionTestWarns(set.header)) {
    Add(0, "", 0, "the header makes the tutor warn that the set is for an earlier version");
  }
  if (set.shown_items > kMaxSetItems) {
    Add(0, "", 0,
        "the set has " + std::to_string(set.shown_items) + " readings and problems; at most " +
            std::to_string(kMaxSetItems) + " are allowed");
  }
  if (!set.trailer.empty()) Add(0, "", 0, "bytes after the last item are ignored", true);

  const RawItem* first = nullptr;
  for (const RawItem& item : set.items) {
    if (item.kind != ItemKind::kConfig) {
      first = &item;
      break;
    }
  }
  // This title (bytes after the header up to CR or 0x00, at most 50, trimmed) is what the
  // catalogue is compared with; the length check below measures the untrimmed first line of the
  // first reading's body.
  std::string title(TrimSpaces(TitleLine(bytes)));
  if (first == nullptr || first->kind != ItemKind::kReading) {
    Add(0, "", 0, "the set must begin with an introductory reading whose first line is its title");
  } else {
    std::string_view line = BodyOf(first->text);
    // With no CR or LF, find_first_of gives npos and min keeps the whole body.
    line = line.substr(0, std::min(line.find_first_of("\r\n"), line.size()));
    if (line.size() > kMaxTitleBytes) {
      Add(1, first->name, 1,
          "the title line has " + std::to_string(line.size()) + " characters; at most " +
              std::to_string(kMaxTitleBytes));
    }
    // The comparison is exact, letter case included.
    if (options_.catalogue_title && *options_.catalogue_title != title) {
      Add(1, first->name, 1,
          "the title \"" + title + "\" differs from the catalogue's \"" +
              *options_.catalogue_title + "\"");
    }
  }

  // Configuration items are numbered too, matching LintFinding.item.
  int number = 0;
  for (const RawItem& item : set.items) {
    ++number;
    switch (item.kind) {
      case ItemKind::kReading:
        CheckReading(number, item);
        break;
      case ItemKind::kProblem:
        CheckProblem(number, item);
        break;
      case ItemKind::kConfig:
        CheckConfig(number, item);
        break;
    }
  }
  // kAuto takes the role from the resource name.
  SetRole role = options_.role == SetRole::kAuto ? RoleFromName(options_.name) : options_.role;
  CheckStructure(set, role);
  // Cue warnings come after every other finding.
  for (LintFinding& finding : AnswerCueWarnings(cues_)) findings_.push_back(std::move(finding));
  return findings_;
}

}  // namespace

// Drops one "A" or "B" that follows a digit, then all trailing digits, and judges by the last
// letter left; e.g. "CH12V3A" becomes "CH12V3", then "CH12V", a vocabulary set. "FE8" is matched
// whole first, in any case. Digits only give kAny; two letters or fewer, as "AV", give a chapter
// set.
SetRole RoleFromName(std::string_view name) {
  std::string upper = ToUpperAscii(name);
  if (upper == "FE8") return SetRole::kReview;
  std::string_view view = upper;
  if (view.size() > 1 && (view.back() == 'A' || view.back() == 'B') &&
      IsAsciiDigit(view[view.size() - 2])) {
    view.remove_suffix(1);
  }
  while (!view.empty() && IsAsciiDigit(view.back())) view.remove_suffix(1);
  if (view.empty()) return SetRole::kAny;
  if (view.size() > 2 && view.back() == 'V') return SetRole::kVocabulary;
  if (view.size() > 2 && (view.back() == 'R' || view.back() == 'Z')) return SetRole::kReview;
  return SetRole::kChapter;
}

std::vector<LintFinding> LintSet(std::string_view bytes, const LintOptions& options) {
  return Linter(options).Run(bytes);
}

std::string FindingText(std::string_view file, const LintFinding& finding,
                        const std::vector<int>& item_lines) {
  std::string out(file);
  if (finding.item > 0) {
    if (!item_lines.empty() && finding.item <= static_cast<int>(item_lines.size())) {
      out += ":" + std::to_string(item_lines[finding.item - 1] + finding.line);
    }
    // Item names and messages are converted from Windows-1252 to UTF-8.
    out += ": item " + std::to_string(finding.item) + " (" + Cp1252ToUtf8(finding.item_name) + ")";
    if (item_lines.empty() && finding.line > 0) out += " line " + std::to_string(finding.line);
  }
  out += std::string(": ") + (finding.warning ? "warning: " : "") + Cp1252ToUtf8(finding.message);
  return out;
}

}  // namespace mx
