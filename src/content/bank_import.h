#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "content/question_bank.h"

// Turns a question bank file (GIFT or Aiken) into an exercise set: a readable set source for the
// author and the packed set for the tutor.
//
// The set begins with an introductory reading: titled with the given title, or else the bank's
// first description when the bank begins with one, or else titled with the file's name. Each
// category starts a section with a reading titled with the category's last part; descriptions
// become readings; questions become problems in the bank's order.
namespace mx {

// Bank files larger than this are refused (a full exercise set comes from far less).
inline constexpr std::size_t kMaxBankBytes = 4 * 1024 * 1024;

enum class BankFormat { kGift, kAiken };

// GIFT for a ".gift" file; otherwise Aiken when the text has an "ANSWER: X" line, else GIFT.
BankFormat DetectBankFormat(std::string_view file_name, std::string_view bytes);

struct BankImportOptions {
  std::string file_name;  // the bank's file name without its folder (Windows-1252)
  std::string title;      // the set's title (Windows-1252); empty: see above
};

struct BankImport {
  bool ok = false;
  BankFormat format = BankFormat::kGift;
  std::string source;           // the set source (UTF-8 .mxs text)
  std::string set_bytes;        // the packed set
  std::vector<int> item_lines;  // the source line of each item, for lint findings
  std::vector<BankNote> notes;  // questions left out and answers read differently, by bank line
  BankNote error;               // when not ok
  int problems = 0;
};

BankImport ImportQuestionBank(std::string_view bytes, const BankImportOptions& options);

}  // namespace mx
