#include "content/gift_writer.h"

#include "common/cp1252.h"
#include "common/text.h"
#include "content/gift_reader.h"
#include "content/problem_grammar.h"
#include "content/set_format.h"

namespace mx {

namespace {

std::string EscapeLine(std::string_view line) {
  std::string out;
  for (char c : line) {
    if (kGiftSpecials.find(c) != std::string_view::npos) out.push_back('\\');
    out.push_back(c);
  }
  return out;
}

// A line that GIFT would not keep as text at the start of a physical line: an empty or blank
// line (it ends the question), a comment, a category.
bool NeedsJoin(std::string_view line) {
  std::size_t first = line.find_first_not_of(" \t");
  if (first == std::string_view::npos) return true;
  line.remove_prefix(first);
  return StartsWith(line, "//") || StartsWithIgnoreCase(line, "$CATEGORY:");
}

// Text in GIFT: special characters escaped; line breaks kept as line breaks where GIFT reads them
// back as such, and written "\n" where it would not.
std::string GiftText(std::string_view text) {
  std::string out;
  std::vector<std::string_view> lines = SplitLines(text);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) out += NeedsJoin(lines[i]) ? "\\n" : "\n";
    out += EscapeLine(lines[i]);
  }
  return Cp1252ToUtf8(out);
}

}  // namespace

GiftExport ExportGift(std::string_view set_bytes, std::string_view name) {
  GiftExport result;
  WalkedSet set = WalkSet(set_bytes);
  std::string set_name = std::string(TrimSpaces(name));
  std::string& out = result.text;
  out = "// " + Cp1252ToUtf8(set_name) + ": " + Cp1252ToUtf8(TrimSpaces(TitleLine(set_bytes))) +
        "\n// Exported from Moralix: readings are descriptions, problems are questions.\n\n";

  int number = 0;
  for (const RawItem& item : set.items) {
    ++number;
    std::string where = "item " + std::to_string(number) + " (" + std::string(item.name) + "): ";
    std::string question_name =
        "::" + GiftText(set_name + " item " + std::to_string(number)) + "::";
    std::string_view body = ItemBody(item.text);
    if (item.kind == ItemKind::kConfig) {
      result.notes.push_back(where + "a configuration item has no GIFT form; left out");
      continue;
    }
    if (item.kind == ItemKind::kReading) {
      std::vector<std::string_view> lines = SplitLines(body);
      std::string_view title = lines.empty() ? std::string_view() : TrimSpaces(lines.front());
      out += (title.empty() ? "" : "::" + GiftText(title) + "::") + GiftText(body) + "\n\n";
      continue;
    }
    if (std::optional<Matching> matching = ParseMatching(body)) {
      if (matching->pairs.size() < 2) {
        result.notes.push_back(where + "a matching problem with fewer than two pairs; left out");
        continue;
      }
      out += question_name + "Match each term with its definition. {\n";
      for (const MatchingPair& pair : matching->pairs) {
        out += "=" + GiftText(pair.left) + " -> " + GiftText(pair.right) + "\n";
      }
      out += "}\n\n";
      ++result.questions;
      continue;
    }
    MultipleChoice problem = ParseMultipleChoice(body);
    if (problem.right == 0 || problem.answers.size() < 2) {
      result.notes.push_back(where + (problem.right == 0
                                          ? "a problem without a right answer is not scored and "
                                            "has no GIFT form; left out"
                                          : "a problem with fewer than two answers has no GIFT "
                                            "form; left out"));
      continue;
    }
    out += question_name + GiftText(problem.question) + " {\n";
    for (std::size_t a = 0; a < problem.answers.size(); ++a) {
      const ChoiceAnswer& answer = problem.answers[a];
      bool right = static_cast<int>(a) + 1 == problem.right;
      out += (right ? "=" : "~") + GiftText(answer.text);
      if (!answer.feedback.empty()) out += "#" + GiftText(answer.feedback);
      out += "\n";
    }
    out += "}\n\n";
    ++result.questions;
  }
  return result;
}

}  // namespace mx
