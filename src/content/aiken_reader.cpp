/*
 * Reads question banks in the Aiken format line by line into BankItems of kind kChoice.
 * DecodeBankLines first turns the bytes into lines and notes; ReadAiken then gathers question
 * lines, then option lines lettered from A upward, and closes each item at an ANSWER line, marking
 * that option right. The first malformed line stops the read with an error naming its line number,
 * while an item with more than kMaxAnswers options is left out with a note and the read goes on.
 */
#include "content/aiken_reader.h"

#include <optional>

#include "common/text.h"
#include "content/problem_grammar.h"
#include "content/set_format.h"

namespace mx {

namespace {

std::string_view Trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

// The letter of "ANSWER: X" (upper case), 0 for a malformed answer line, nullopt for another line.
std::optional<char> AnswerLetter(std::string_view line) {
  line = Trim(line);
  if (!StartsWithIgnoreCase(line, "ANSWER")) return std::nullopt;
  // 6 is the length of "ANSWER"; blanks may stand before and after the colon, as in "Answer : b".
  std::string_view rest = Trim(line.substr(6));
  if (!StartsWith(rest, ":")) return std::nullopt;
  rest = Trim(rest.substr(1));
  // A colon followed by anything but a single letter still marks an answer line, so it yields 0
  // and the caller can report it instead of taking the line as question text.
  if (rest.size() != 1 || !IsAsciiLetter(rest[0])) return '\0';
  return ToUpperAscii(rest[0]);
}

// The letter of an option line "A. text" or "A) text", or 0.
char OptionLetter(std::string_view line) {
  // Only capital letters start an option, and a blank must follow the separator, so "A.B" or "a)
  // x" is read as plain text.
  if (line.size() < 3 || line[0] < 'A' || line[0] > 'Z') return 0;
  if ((line[1] != '.' && line[1] != ')') || (line[2] != ' ' && line[2] != '\t')) return 0;
  return line[0];
}

}  // namespace

bool LooksLikeAiken(std::string_view bytes) {
  // A malformed answer line (letter 0) does not count, so at least one well-formed answer line is
  // needed.
  for (std::string_view line : SplitLines(bytes)) {
    std::optional<char> letter = AnswerLetter(line);
    if (letter && *letter != '\0') return true;
  }
  return false;
}

BankReadResult ReadAiken(std::string_view bytes) {
  BankReadResult result;
  BankLines lines = DecodeBankLines(bytes);
  result.notes = lines.notes;
  if (!lines.ok) {
    result.error = lines.error;
    return result;
  }
  // fail records the error and returns the result as it stands, with the items read so far and
  // without setting ok.
  auto fail = [&result](int line, std::string message) {
    result.error = {line, std::move(message)};
    return result;
  };

  BankItem item;
  std::vector<std::string> question;
  for (std::size_t i = 0; i < lines.lines.size(); ++i) {
    int number = static_cast<int>(i) + 1;
    std::string_view line = Trim(lines.lines[i]);
    if (line.empty()) continue;
    if (std::optional<char> letter = AnswerLetter(line)) {
      if (question.empty()) return fail(number, "an ANSWER: line with no question before it");
      if (item.answers.size() < 2) {
        return fail(number,
                    "the question above has fewer than two options (write them as "
                    "\"A. text\", \"B. text\" ...)");
      }
      // last is the letter of the final option: three options give 'C'.
      char last = static_cast<char>('A' + item.answers.size() - 1);
      if (*letter == '\0') {
        return fail(number, "write the right option as one letter, for example \"ANSWER: B\"");
      }
      if (*letter > last) {
        return fail(number, "the answer " + std::string(1, *letter) +
                                " names no option (the options are A to " + std::string(1, last) +
                                ")");
      }
      // The letter has been checked to lie from A to last, so the index is within answers.
      item.answers[static_cast<std::size_t>(*letter - 'A')].right = true;
      for (std::size_t q = 0; q < question.size(); ++q) {
        item.text += (q > 0 ? "\r\n" : "") + question[q];
      }
      if (item.answers.size() > static_cast<std::size_t>(kMaxAnswers)) {
        result.notes.push_back({item.line, "a question with " +
                                               std::to_string(item.answers.size()) +
                                               " options was left out (a problem has at most " +
                                               std::to_string(kMaxAnswers) + ")"});
      } else {
        result.items.push_back(std::move(item));
      }
      // The moved-from item is replaced by an empty one so the next question starts fresh.
      item = BankItem();
      question.clear();
      continue;
    }
    char letter = OptionLetter(line);
    // expected is the next letter in order, for example 'C' after two options.
    char expected = static_cast<char>('A' + item.answers.size());
    if (!item.answers.empty()) {
      if (letter != expected) {
        return fail(number, "expected the option " + std::string(1, expected) +
                                " or the line \"ANSWER: X\" here");
      }
    } else if (letter != 'A' || question.empty()) {
      // Text before the first option is the question (a line such as "I. Kant ..." included).
      if (question.empty()) {
        // A new item begins at the first question line and records its line number for later notes
        // and errors.
        item = BankItem();
        item.kind = BankItem::Kind::kChoice;
        item.line = number;
      }
      // Before the first option, a line that is not an "A" option, or an "A" option with no
      // question yet, is taken as question text.
      question.emplace_back(line);
      continue;
    }
    // substr(3) drops the letter, separator and blank: "B)  Paris" becomes " Paris" and then
    // "Paris" after trimming.
    item.answers.push_back({std::string(Trim(line.substr(3))), "", false});
  }
  // Question lines left at the end mean the last item never got its ANSWER line; the error points
  // to where that question began.
  if (!question.empty()) {
    return fail(item.line, "the question that begins here has no \"ANSWER: X\" line");
  }
  result.ok = true;
  return result;
}

}  // namespace mx
