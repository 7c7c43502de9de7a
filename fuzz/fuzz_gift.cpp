// Fuzzes the question-bank readers and the import on arbitrary bank files. A bank that imports
// must make a set whose GIFT export imports again to the same content.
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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string bytes(reinterpret_cast<const char*>(data), size);
  mx::ReadGift(bytes);
  mx::ReadAiken(bytes);
  for (const char* name : {"fuzz.gift", "fuzz.txt"}) {
    mx::BankImport imported = mx::ImportQuestionBank(bytes, {name, ""});
    if (!imported.ok) continue;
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
