// Fuzzes the question-bank readers and the import on arbitrary bank files. A bank that imports
// must make a set that asks its questions as they were read, and whose GIFT export imports again
// to the same content.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "content/aiken_reader.h"
#include "content/bank_import.h"
#include "content/gift_reader.h"
#include "content/gift_writer.h"
#include "content/problem_grammar.h"
#include "content/set_format.h"
#include "content/set_lint.h"

namespace {

// The readings, scored multiple-choice problems and matching problems of a set, one line each.
std::vector<std::string> Content(std::string_view set_bytes) {
  std::vector<std::string> out;
  for (const mx::RawItem& item : mx::WalkSet(set_bytes).items) {
    std::string_view body = mx::ItemBody(item.text);
    if (item.kind == mx::ItemKind::kReading) {
      out.push_back("reading " + std::string(body));
    } else if (std::optional<mx::Matching> matching = mx::ParseMatching(body)) {
      if (matching->pairs.size() < 2) continue;
      std::string line = "matching";
      for (const mx::MatchingPair& pair : matching->pairs)
        line += "\n" + pair.left + "\n" + pair.right;
      out.push_back(line);
    } else if (item.kind == mx::ItemKind::kProblem) {
      mx::MultipleChoice problem = mx::ParseMultipleChoice(body);
      if (problem.right == 0 || problem.answers.size() < 2) continue;
      std::string line = "choice " + problem.question + "\n" + std::to_string(problem.right);
      for (const mx::ChoiceAnswer& answer : problem.answers) {
        line += "\n" + answer.text + "\n" + answer.feedback;
      }
      out.push_back(line);
    }
  }
  return out;
}

// Text with the blanks at the start of each line removed (an import indents lines that the set
// grammar would read as markup).
std::string Loose(std::string_view text) {
  std::string out;
  for (std::string_view line : mx::SplitLines(text)) {
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
    out += std::string(line) + "\n";
  }
  return out;
}

// The questions of the bank, read back from the set the import made of it.
bool SetKeepsTheQuestions(const mx::BankReadResult& bank, std::string_view set_bytes) {
  std::vector<std::string_view> problems;
  for (const mx::RawItem& item : mx::WalkSet(set_bytes).items) {
    if (item.kind == mx::ItemKind::kProblem) problems.push_back(mx::ItemBody(item.text));
  }
  std::size_t next = 0;
  for (const mx::BankItem& item : bank.items) {
    if (item.kind == mx::BankItem::Kind::kMatching) {
      if (next >= problems.size()) return false;
      std::optional<mx::Matching> matching = mx::ParseMatching(problems[next++]);
      if (!matching || matching->pairs.size() != item.pairs.size()) return false;
      for (std::size_t p = 0; p < item.pairs.size(); ++p) {
        if (matching->pairs[p].left != item.pairs[p].left ||
            matching->pairs[p].right != item.pairs[p].right) {
          return false;
        }
      }
    } else if (item.kind == mx::BankItem::Kind::kChoice) {
      if (next >= problems.size() || mx::MatchingMode(problems[next]) != 0) return false;
      mx::MultipleChoice problem = mx::ParseMultipleChoice(problems[next++]);
      if (Loose(problem.question) != Loose(item.text) ||
          problem.answers.size() != item.answers.size()) {
        return false;
      }
      for (std::size_t a = 0; a < item.answers.size(); ++a) {
        const mx::ChoiceAnswer& answer = problem.answers[a];
        if (answer.text != item.answers[a].text || answer.right != item.answers[a].right ||
            Loose(answer.feedback) != Loose(item.answers[a].feedback)) {
          return false;
        }
      }
    }
  }
  return next == problems.size();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string bytes(reinterpret_cast<const char*>(data), size);
  mx::ReadGift(bytes);
  mx::ReadAiken(bytes);
  for (const char* name : {"fuzz.gift", "fuzz.txt"}) {
    mx::BankImport imported = mx::ImportQuestionBank(bytes, {name, ""});
    if (!imported.ok) continue;
    bool aiken = mx::DetectBankFormat(name, bytes) == mx::BankFormat::kAiken;
    if (!SetKeepsTheQuestions(aiken ? mx::ReadAiken(bytes) : mx::ReadGift(bytes),
                              imported.set_bytes)) {
      __builtin_trap();
    }
    mx::LintSet(imported.set_bytes, {});
    mx::GiftExport exported = mx::ExportGift(imported.set_bytes, "FUZZ");
    mx::BankImport again = mx::ImportQuestionBank(exported.text, {"FUZZ.gift", ""});
    if (exported.questions > 0 &&
        (!again.ok || Content(again.set_bytes) != Content(imported.set_bytes))) {
      __builtin_trap();
    }
  }
  return 0;
}
