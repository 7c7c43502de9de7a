#include "content/bank_import.h"

#include "common/cp1252.h"
#include "common/text.h"
#include "content/aiken_reader.h"
#include "content/gift_reader.h"
#include "content/problem_grammar.h"
#include "content/set_format.h"
#include "content/set_source.h"

namespace mx {

namespace {

struct SetItem {
  bool problem = false;
  bool section = false;
  std::vector<std::string> comments;  // UTF-8
  std::string text;                   // Windows-1252, CR LF line breaks
  int line = 0;                       // the bank line
};

std::string JoinLines(const std::vector<std::string>& lines) {
  std::string out;
  for (std::size_t i = 0; i < lines.size(); ++i) out += (i > 0 ? "\r\n" : "") + lines[i];
  return out;
}

// Lines of a question or of feedback, indented where the set grammar would read them as markup:
// a leading "." or "," makes an answer line, and a question that is "=" alone a matching problem.
std::vector<std::string> ProtectedLines(std::string_view text, bool question) {
  std::vector<std::string> lines;
  if (text.empty()) return lines;
  for (std::string_view line : SplitLines(text)) {
    bool matching_mark = question && lines.empty() && !line.empty() &&
                         line.find_first_not_of('=') == std::string_view::npos;
    bool marker = StartsWith(line, ".") || StartsWith(line, ",");
    lines.push_back((matching_mark || marker ? " " : "") + std::string(line));
  }
  return lines;
}

// Feedback as the set grammar reads it back: leading blanks and line breaks skipped, trailing
// line breaks dropped.
std::string ReadBack(const std::vector<std::string>& lines) {
  std::string text = JoinLines(lines);
  std::size_t start = text.find_first_not_of(" \r\n");
  if (start == std::string::npos) return "";
  std::size_t end = text.find_last_not_of("\r\n");
  return text.substr(start, end + 1 - start);
}

// A multiple-choice problem. Feedback that begins with "=" can be read as "repeat the previous
// answer's feedback" (when the "=" stands alone or near the end of the problem); such feedback
// begins with a tab, which keeps it text.
std::string ChoiceBody(const BankItem& item) {
  std::vector<bool> tab(item.answers.size(), false);
  while (true) {
    std::vector<std::string> lines = ProtectedLines(item.text, true);
    std::vector<std::string> written;
    for (std::size_t a = 0; a < item.answers.size(); ++a) {
      const BankAnswer& answer = item.answers[a];
      lines.push_back(std::string(answer.right ? "," : ".") + (answer.text.empty() ? "" : " ") +
                      answer.text);
      std::vector<std::string> feedback = ProtectedLines(answer.feedback, false);
      if (tab[a] && !feedback.empty()) feedback.front() = "\t" + feedback.front();
      written.push_back(ReadBack(feedback));
      lines.insert(lines.end(), feedback.begin(), feedback.end());
    }
    std::string body = JoinLines(lines);
    MultipleChoice parsed = ParseMultipleChoice(ItemBody(body));
    bool changed = false;
    for (std::size_t a = 0; a < item.answers.size() && a < parsed.answers.size(); ++a) {
      if (!tab[a] && parsed.answers[a].feedback != written[a]) {
        tab[a] = true;
        changed = true;
      }
    }
    if (!changed) return body;
  }
}

std::string MatchingBody(const BankItem& item) {
  std::vector<std::string> lines = {"="};
  for (const MatchingPair& pair : item.pairs) lines.push_back(pair.left + " = " + pair.right);
  return JoinLines(lines);
}

std::string OneLineUtf8(std::string_view text) {
  std::string out = Cp1252ToUtf8(text);
  for (char& c : out) {
    if (c == '\r' || c == '\n') c = ' ';
  }
  return out;
}

// The reading of a description: its text, headed by its name unless the text already begins
// with it.
std::string ReadingText(const BankItem& item) {
  if (item.title.empty()) return item.text;
  if (item.text.empty()) return item.title;
  std::vector<std::string_view> lines = SplitLines(item.text);
  if (TrimSpaces(lines.front()) == TrimSpaces(item.title)) return item.text;
  return item.title + "\r\n" + item.text;
}

std::string FileStem(std::string_view file_name) {
  std::size_t dot = file_name.rfind('.');
  std::string stem(TrimSpaces(file_name.substr(0, dot == 0 ? file_name.size() : dot)));
  if (stem.empty()) stem = "Question bank";
  if (stem.size() > kMaxTitleBytes) stem.resize(kMaxTitleBytes);
  return stem;
}

// The bytes an item takes in the packed set: section mark, text, a blank line, its name and two
// ends.
std::size_t PackedSize(const SetItem& item, int number) {
  return (item.section ? 1 : 0) + item.text.size() + 2 + std::to_string(number).size() + 4 + 2;
}

}  // namespace

BankFormat DetectBankFormat(std::string_view file_name, std::string_view bytes) {
  if (EndsWithIgnoreCase(file_name, ".gift")) return BankFormat::kGift;
  return LooksLikeAiken(bytes) ? BankFormat::kAiken : BankFormat::kGift;
}

BankImport ImportQuestionBank(std::string_view bytes, const BankImportOptions& options) {
  BankImport result;
  result.format = DetectBankFormat(options.file_name, bytes);
  if (bytes.size() > kMaxBankBytes) {
    result.error = {0, "the file is larger than " + std::to_string(kMaxBankBytes) +
                           " bytes; split it into smaller banks"};
    return result;
  }
  BankReadResult bank = result.format == BankFormat::kAiken ? ReadAiken(bytes) : ReadGift(bytes);
  result.notes = std::move(bank.notes);
  if (!bank.ok) {
    result.error = bank.error;
    return result;
  }

  std::vector<SetItem> items;
  std::size_t next = 0;
  SetItem intro;
  if (options.title.empty() && !bank.items.empty() &&
      bank.items.front().kind == BankItem::Kind::kDescription) {
    intro.text = ReadingText(bank.items.front());
    intro.line = bank.items.front().line;
    next = 1;
  } else {
    std::string title = options.title.empty() ? FileStem(options.file_name) : options.title;
    intro.text = title;
    if (!options.file_name.empty()) {
      intro.text += "\r\nQuestions imported from " + options.file_name + ".";
    }
  }
  // A first reading that begins with "~" would make a set of its introduction alone.
  if (StartsWith(intro.text, "~")) intro.text = " " + intro.text;
  items.push_back(std::move(intro));

  for (; next < bank.items.size(); ++next) {
    const BankItem& from = bank.items[next];
    SetItem item;
    item.line = from.line;
    item.problem = from.kind == BankItem::Kind::kChoice || from.kind == BankItem::Kind::kMatching;
    item.section = !item.problem && items.back().problem;
    switch (from.kind) {
      case BankItem::Kind::kCategory:
        item.text = from.title;
        item.comments.push_back("line " + std::to_string(from.line) + ": category " +
                                OneLineUtf8(from.title));
        break;
      case BankItem::Kind::kDescription:
        item.text = ReadingText(from);
        break;
      case BankItem::Kind::kChoice:
      case BankItem::Kind::kMatching: {
        std::string comment = "line " + std::to_string(from.line);
        if (!from.title.empty()) comment += ": " + OneLineUtf8(from.title);
        item.comments.push_back(comment);
        if (from.kind == BankItem::Kind::kChoice) {
          item.text = ChoiceBody(from);
        } else {
          // A matching problem asks its pairs only; the bank's question is kept for the author.
          if (!from.text.empty()) item.comments.push_back("asks: " + OneLineUtf8(from.text));
          item.text = MatchingBody(from);
        }
        ++result.problems;
        break;
      }
    }
    items.push_back(std::move(item));
  }
  if (result.problems == 0) {
    result.error = {0, "the file holds no multiple-choice, true/false or matching question"};
    return result;
  }

  // A set has limits; name the bank line where the set would overflow.
  std::size_t size = 16;
  for (std::size_t i = 0; i < items.size(); ++i) {
    int number = static_cast<int>(i) + 1;
    size += PackedSize(items[i], number);
    if (number > kMaxSetItems || size > kMaxSetBytes) {
      result.error = {items[i].line,
                      "the set is full here (a set holds at most " + std::to_string(kMaxSetItems) +
                          " readings and problems in " + std::to_string(kMaxSetBytes) +
                          " bytes); split the file into smaller banks before this line"};
      return result;
    }
  }

  std::string& source = result.source;
  source = "%%# Imported from " + Cp1252ToUtf8(options.file_name) +
           (result.format == BankFormat::kAiken ? " (Aiken)" : " (GIFT)") +
           "; the comments name the lines of that file.\n";
  for (const SetItem& item : items) {
    if (item.section) source += "%%section\n";
    for (const std::string& comment : item.comments) source += "%%# " + comment + "\n";
    source += item.problem ? "%%problem\n" : "%%reading\n";
    for (std::string_view line : SplitLines(item.text)) {
      source += EncodeSourceTextLine(line) + "\n";
    }
    source += "\n";
  }
  PackResult packed = PackSetSource(source);
  if (!packed.ok) {
    result.error = {0, packed.error};
    return result;
  }
  result.set_bytes = std::move(packed.bytes);
  result.item_lines = std::move(packed.item_lines);
  result.ok = true;
  return result;
}

}  // namespace mx
