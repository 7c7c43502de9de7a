#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "content/problem_grammar.h"

// A question bank as learning platforms exchange it (GIFT and Aiken files), read into the kinds of
// items an exercise set can hold. Texts are Windows-1252 bytes with CR LF line breaks.
namespace mx {

struct BankAnswer {
  std::string text;
  std::string feedback;
  bool right = false;
};

struct BankItem {
  enum class Kind {
    kCategory,     // a new category: its last part names a section
    kDescription,  // text without answers: a reading
    kChoice,       // multiple choice, true/false included
    kMatching,
  };
  Kind kind = Kind::kDescription;
  int line = 0;       // the file line where the item begins
  std::string title;  // the category's last part, or the item's name in the bank (may be empty)
  std::string text;   // the description or the question
  std::vector<BankAnswer> answers;  // multiple choice: in the bank's order, exactly one right
  std::vector<MatchingPair> pairs;  // matching
};

// A remark about one line of the file: a question left out, or an answer read differently.
struct BankNote {
  int line = 0;
  std::string message;
};

struct BankReadResult {
  bool ok = false;
  std::vector<BankItem> items;
  std::vector<BankNote> notes;
  BankNote error;  // when not ok: the line at fault and what is wrong there
};

// "line N: message" (or the message alone for line 0).
std::string NoteText(const BankNote& note);

// The lines of a bank file as Windows-1252 text. The file is UTF-8 (a byte-order mark is
// skipped); a file that is not valid UTF-8 is read as Windows-1252 with a note. A character that
// Windows-1252 cannot hold, or a control character, is an error naming its line.
struct BankLines {
  bool ok = false;
  std::vector<std::string> lines;  // without their line ends
  std::vector<BankNote> notes;
  BankNote error;
};
BankLines DecodeBankLines(std::string_view bytes);

}  // namespace mx
