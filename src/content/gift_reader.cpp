#include "content/gift_reader.h"

#include <algorithm>
#include <charconv>

#include "common/cp1252.h"
#include "common/text.h"
#include "content/set_format.h"

namespace mx {

namespace {

constexpr std::size_t npos = std::string_view::npos;

bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

// The first of `chars` at or after `from` that no backslash escapes.
std::size_t FindUnescaped(std::string_view text, std::string_view chars, std::size_t from = 0) {
  for (std::size_t i = from; i < text.size(); ++i) {
    if (text[i] == '\\') {
      ++i;
    } else if (chars.find(text[i]) != npos) {
      return i;
    }
  }
  return npos;
}

// The first unescaped occurrence of `part` at or after `from`.
std::size_t FindUnescapedText(std::string_view text, std::string_view part, std::size_t from = 0) {
  for (std::size_t i = from; i < text.size(); ++i) {
    if (text[i] == '\\') {
      ++i;
    } else if (text.compare(i, part.size(), part) == 0) {
      return i;
    }
  }
  return npos;
}

// Resolves the escapes: "\" before a special character gives the character, "\n" a line break;
// any other backslash stays.
std::string Unescape(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\\' && i + 1 < text.size()) {
      char next = text[i + 1];
      if (kGiftSpecials.find(next) != npos) {
        out.push_back(next);
        ++i;
        continue;
      }
      if (next == 'n') {
        out.push_back('\n');
        ++i;
        continue;
      }
    }
    out.push_back(text[i]);
  }
  return out;
}

// Text that must stay on one line (an answer, a name): each line break with the blanks around it
// becomes one space.
std::string OneLine(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\n') {
      out.push_back(text[i]);
      continue;
    }
    while (!out.empty() && (out.back() == ' ' || out.back() == '\t')) out.pop_back();
    while (i + 1 < text.size() && IsBlank(text[i + 1])) ++i;
    if (!out.empty() && i + 1 < text.size()) out.push_back(' ');
  }
  return out;
}

// Line breaks as the exercise sets write them.
std::string WithCrLf(std::string_view text) {
  return ReplaceAll(text, "\n", "\r\n");
}

struct Entity {
  std::string_view name;
  char32_t code_point;
};

constexpr Entity kEntities[] = {
    {"amp", '&'},      {"lt", '<'},       {"gt", '>'},        {"quot", '"'},     {"apos", '\''},
    {"nbsp", ' '},     {"lsquo", 0x2018}, {"rsquo", 0x2019},  {"ldquo", 0x201C}, {"rdquo", 0x201D},
    {"ndash", 0x2013}, {"mdash", 0x2014}, {"hellip", 0x2026}, {"eacute", 0xE9},  {"egrave", 0xE8},
    {"auml", 0xE4},    {"ouml", 0xF6},    {"uuml", 0xFC},     {"szlig", 0xDF},   {"ccedil", 0xE7},
};

// Plain text from a text marked [html]: tags that end a line become line breaks, other tags go,
// character references become characters. False (with the reference) when a reference names a
// character that Windows-1252 cannot hold.
bool HtmlToText(std::string* text, std::string* bad_reference) {
  std::string out;
  const std::string& in = *text;
  std::size_t tag_end = 0;  // the first ">" at or after the current "<" (npos: none left)
  for (std::size_t i = 0; i < in.size(); ++i) {
    char c = in[i];
    if (c == '<' && tag_end != std::string::npos && tag_end <= i) tag_end = in.find('>', i);
    std::size_t semicolon = c == '&' ? in.substr(i, 12).find(';') : std::string::npos;
    if (c == '\n' || c == '\r' || c == '\t') {
      out.push_back(' ');
    } else if (c == '<' && tag_end != std::string::npos) {
      std::string tag = ToLowerAscii(std::string_view(in).substr(i + 1, tag_end - i - 1));
      bool closing = StartsWith(tag, "/");
      std::string name = tag.substr(
          closing ? 1 : 0, tag.find_first_of(" /\t\n", closing ? 1 : 0) - (closing ? 1 : 0));
      bool breaks = name == "br" ||
                    (closing && (name == "p" || name == "div" || name == "li" || name == "tr" ||
                                 (name.size() == 2 && name[0] == 'h' && IsAsciiDigit(name[1]))));
      if (breaks) out.push_back('\n');
      i = tag_end;
    } else if (semicolon != std::string::npos) {
      std::string_view name = std::string_view(in).substr(i + 1, semicolon - 1);
      long code = -1;
      if (StartsWith(name, "#x") || StartsWith(name, "#X")) {
        std::from_chars(name.data() + 2, name.data() + name.size(), code, 16);
      } else if (StartsWith(name, "#")) {
        std::from_chars(name.data() + 1, name.data() + name.size(), code, 10);
      } else {
        for (const Entity& entity : kEntities) {
          if (entity.name == name) code = static_cast<long>(entity.code_point);
        }
      }
      if (code < 0) {
        out.push_back(c);
        continue;
      }
      int byte = code > 0x10FFFF ? -1 : CodePointToCp1252(static_cast<char32_t>(code));
      if (byte < 0 || (byte < 0x20 && byte != '\t')) {
        *bad_reference = "&" + std::string(name) + ";";
        return false;
      }
      out.push_back(static_cast<char>(byte));
      i += semicolon;
    } else {
      out.push_back(c);
    }
  }
  // Tidy the lines: no blanks at their ends, at most one empty line in a row.
  std::string tidy;
  int empty_run = 0;
  for (std::string_view line : SplitLines(out)) {
    line = TrimSpaces(line);
    if (line.empty()) {
      if (++empty_run > 1 || tidy.empty()) continue;
    } else {
      empty_run = 0;
    }
    tidy += std::string(line) + "\n";
  }
  *text = std::string(Trim(tidy));
  return true;
}

// The lines of one question in the file, joined with '\n', with the file line of each offset.
struct Block {
  std::string text;
  std::vector<std::size_t> starts;
  std::vector<int> numbers;

  int LineAt(std::size_t offset) const {
    auto it = std::upper_bound(starts.begin(), starts.end(), offset);
    return numbers[it == starts.begin() ? 0 : static_cast<std::size_t>(it - starts.begin()) - 1];
  }
};

// One answer inside the braces, before it is read as a choice or a pair.
struct RawAnswer {
  char marker = '=';
  bool weighted = false;
  double weight = 0;
  std::string_view text;
  std::string_view feedback;
  bool has_feedback = false;
  int line = 0;
};

class GiftReader {
 public:
  BankReadResult Read(std::string_view bytes);

 private:
  bool ReadBlock(const Block& block);
  bool ReadAnswers(const Block& block, std::size_t pos, std::size_t open, std::size_t close,
                   BankItem item);
  bool ReadChoice(BankItem& item, const std::vector<RawAnswer>& answers, int line);
  bool ReadMatching(BankItem& item, const std::vector<RawAnswer>& answers, int line);
  void AddCategory(std::string_view path, int line);

  bool Fail(int line, std::string message) {
    result_.error = {line, std::move(message)};
    return false;
  }
  void Note(int line, std::string message) { result_.notes.push_back({line, std::move(message)}); }
  // Unescaped, trimmed text in the question's format; false on a bad character reference.
  bool Text(std::string_view raw, int line, std::string* out);

  BankReadResult result_;
  bool html_ = false;
};

bool GiftReader::Text(std::string_view raw, int line, std::string* out) {
  *out = Unescape(Trim(raw));
  if (!html_) return true;
  std::string bad;
  if (!HtmlToText(out, &bad)) {
    return Fail(line, "the character reference " + bad +
                          " names a character that Windows-1252 "
                          "cannot hold");
  }
  return true;
}

void GiftReader::AddCategory(std::string_view path, int line) {
  // Parts are separated by "/"; "//" stands for a "/" inside a name.
  std::vector<std::string> parts(1);
  for (std::size_t i = 0; i < path.size(); ++i) {
    if (path[i] == '/' && i + 1 < path.size() && path[i + 1] == '/') {
      parts.back().push_back('/');
      ++i;
    } else if (path[i] == '/') {
      parts.emplace_back();
    } else {
      parts.back().push_back(path[i]);
    }
  }
  for (auto part = parts.rbegin(); part != parts.rend(); ++part) {
    std::string_view name = Trim(*part);
    if (!name.empty()) {
      BankItem item;
      item.kind = BankItem::Kind::kCategory;
      item.line = line;
      item.title = std::string(name);
      result_.items.push_back(std::move(item));
      return;
    }
  }
  Note(line, "the category line names no category; no section starts here");
}

bool GiftReader::ReadBlock(const Block& block) {
  std::string_view text = block.text;
  std::size_t pos = 0;
  while (pos < text.size() && IsBlank(text[pos])) ++pos;
  if (pos == text.size()) return true;
  html_ = false;
  BankItem item;
  item.line = block.LineAt(pos);

  if (text.compare(pos, 2, "::") == 0) {
    std::size_t end = FindUnescapedText(text, "::", pos + 2);
    if (end == npos) {
      return Fail(item.line,
                  "the question's name begins with \"::\" but is not closed with \"::\"");
    }
    item.title = OneLine(Unescape(Trim(text.substr(pos + 2, end - pos - 2))));
    pos = end + 2;
    while (pos < text.size() && IsBlank(text[pos])) ++pos;
  }
  if (pos < text.size() && text[pos] == '[') {
    std::size_t end = text.find(']', pos);
    std::string format = end == npos || end - pos > 10
                             ? std::string()
                             : ToLowerAscii(text.substr(pos + 1, end - pos - 1));
    if (format == "html" || format == "moodle" || format == "plain" || format == "markdown") {
      html_ = format == "html";
      pos = end + 1;
    }
  }

  std::size_t open = FindUnescaped(text, "{", pos);
  std::size_t stray = FindUnescaped(text, "}", pos);
  if (stray != npos && (open == npos || stray < open)) {
    return Fail(block.LineAt(stray),
                "a \"}\" with no \"{\" before it (write \\} for the character)");
  }
  if (open == npos) {
    item.kind = BankItem::Kind::kDescription;
    if (!Text(text.substr(pos), item.line, &item.text)) return false;
    if (item.text.empty() && item.title.empty()) return true;
    item.text = WithCrLf(item.text);
    result_.items.push_back(std::move(item));
    return true;
  }
  std::size_t close = FindUnescaped(text, "{}", open + 1);
  if (close == npos) {
    return Fail(block.LineAt(open),
                "the answers that begin with \"{\" here are not closed with \"}\" (or a blank "
                "line cuts the question in two)");
  }
  if (text[close] == '{') {
    return Fail(block.LineAt(close),
                "a \"{\" inside the answers (write \\{ for the character, or close the answers "
                "with \"}\" first)");
  }
  return ReadAnswers(block, pos, open, close, std::move(item));
}

bool GiftReader::ReadAnswers(const Block& block, std::size_t pos, std::size_t open,
                             std::size_t close, BankItem item) {
  std::string_view text = block.text;
  int line = block.LineAt(open);

  // Text after the answers makes a missing-word question, unless it is a comment.
  std::string_view after = text.substr(close + 1);
  std::size_t more = FindUnescaped(after, "{}");
  if (more != npos) {
    return Fail(block.LineAt(close + 1 + more),
                after[more] == '{'
                    ? "a second set of answers in one question (separate questions with a blank "
                      "line)"
                    : "a \"}\" with no \"{\" before it (write \\} for the character)");
  }
  after = Trim(after);
  if (StartsWith(after, "//")) {
    std::size_t end = after.find('\n');
    after = end == npos ? std::string_view() : Trim(after.substr(end));
  }
  std::string question;
  std::string rest;
  if (!Text(text.substr(pos, open - pos), line, &question) || !Text(after, line, &rest)) {
    return false;
  }
  if (!rest.empty()) {
    bool punctuation = std::string_view(".,;:!?)").find(rest.front()) != npos;
    question = (question.empty() ? "" : question + " ") + "_____" + (punctuation ? "" : " ") + rest;
  }
  item.text = WithCrLf(question);

  std::string_view inner = text.substr(open + 1, close - open - 1);
  std::string general;
  std::size_t general_at = FindUnescapedText(inner, "####");
  if (general_at != npos) {
    if (!Text(inner.substr(general_at + 4), line, &general)) return false;
    inner = inner.substr(0, general_at);
  }
  std::size_t inner_start = open + 1;
  while (!inner.empty() && IsBlank(inner.front())) {
    inner.remove_prefix(1);
    ++inner_start;
  }
  inner = Trim(inner);
  if (inner.empty()) {
    Note(line,
         "an essay question was left out (the tutor asks multiple-choice, true/false and "
         "matching questions)");
    return true;
  }
  if (inner.front() == '#') {
    Note(line,
         "a numerical question was left out (the tutor asks multiple-choice, true/false "
         "and matching questions)");
    return true;
  }

  // True/false: {T}, {TRUE}, {F} or {FALSE}, then the feedback for a wrong and for a right answer.
  std::size_t hash = FindUnescaped(inner, "#");
  std::string head = ToUpperAscii(Trim(inner.substr(0, hash)));
  if (head == "T" || head == "TRUE" || head == "F" || head == "FALSE") {
    std::string wrong_feedback;
    std::string right_feedback;
    if (hash != npos) {
      std::string_view feedback = inner.substr(hash + 1);
      std::size_t second = FindUnescaped(feedback, "#");
      if (!Text(feedback.substr(0, second), line, &wrong_feedback)) return false;
      if (second != npos && !Text(feedback.substr(second + 1), line, &right_feedback)) {
        return false;
      }
    }
    bool truth = head.front() == 'T';
    item.kind = BankItem::Kind::kChoice;
    item.answers.push_back({"True", truth ? right_feedback : wrong_feedback, truth});
    item.answers.push_back({"False", truth ? wrong_feedback : right_feedback, !truth});
    for (BankAnswer& answer : item.answers) {
      if (!general.empty()) {
        answer.feedback += (answer.feedback.empty() ? "" : "\n\n") + general;
      }
      answer.feedback = WithCrLf(answer.feedback);
    }
    result_.items.push_back(std::move(item));
    return true;
  }

  if (inner.front() != '=' && inner.front() != '~') {
    return Fail(block.LineAt(inner_start),
                "each answer must begin with \"=\" (right) or \"~\" (wrong); write \\= or \\~ "
                "for the characters");
  }
  std::vector<RawAnswer> answers;
  std::size_t at = 0;
  while (at < inner.size()) {
    std::size_t next = FindUnescaped(inner, "=~", at + 1);
    std::string_view body = inner.substr(at + 1, (next == npos ? inner.size() : next) - at - 1);
    RawAnswer answer;
    answer.marker = inner[at];
    answer.line = block.LineAt(inner_start + at);
    std::string_view trimmed = Trim(body);
    // A weight: a number between "%" signs at the start of the answer.
    if (StartsWith(trimmed, "%") && trimmed.find('%', 1) != npos) {
      std::size_t end = trimmed.find('%', 1);
      std::string_view number = Trim(trimmed.substr(1, end - 1));
      double weight = 0;
      auto [ptr, ec] = std::from_chars(number.data(), number.data() + number.size(), weight);
      if (ec == std::errc() && ptr == number.data() + number.size()) {
        answer.weighted = true;
        answer.weight = weight;
        trimmed.remove_prefix(end + 1);
      }
    }
    std::size_t feedback = FindUnescaped(trimmed, "#");
    answer.text = trimmed.substr(0, feedback);
    if (feedback != npos) {
      answer.feedback = trimmed.substr(feedback + 1);
      answer.has_feedback = true;
    }
    answers.push_back(answer);
    at = next == npos ? inner.size() : next;
  }

  bool any_wrong = std::any_of(answers.begin(), answers.end(),
                               [](const RawAnswer& a) { return a.marker == '~'; });
  std::size_t arrows = std::count_if(answers.begin(), answers.end(), [](const RawAnswer& a) {
    return FindUnescapedText(a.text, "->") != npos;
  });
  if (!any_wrong && arrows > 0) {
    if (!ReadMatching(item, answers, line)) return false;
  } else if (!any_wrong) {
    Note(line,
         "a short-answer question was left out (the tutor asks multiple-choice, "
         "true/false and matching questions)");
    return true;
  } else if (!ReadChoice(item, answers, line)) {
    return false;
  }
  if (item.kind == BankItem::Kind::kChoice) {
    for (BankAnswer& answer : item.answers) {
      if (!general.empty()) {
        answer.feedback +=
            std::string(answer.feedback.empty() ? "" : "\r\n\r\n") + WithCrLf(general);
      }
    }
  } else if (item.kind == BankItem::Kind::kMatching && !general.empty()) {
    Note(line,
         "the general feedback of a matching question was left out (matching problems "
         "show no feedback)");
  }
  if (item.kind != BankItem::Kind::kDescription) result_.items.push_back(std::move(item));
  return true;
}

bool GiftReader::ReadChoice(BankItem& item, const std::vector<RawAnswer>& answers, int line) {
  int rights = 0;
  bool partial = false;
  for (const RawAnswer& answer : answers) {
    bool full = answer.weighted ? answer.weight >= 100 : answer.marker == '=';
    if (full) ++rights;
    if (answer.weighted && answer.weight > 0 && answer.weight < 100) partial = true;
  }
  if (rights == 0) {
    Note(line, partial ? "a question whose grade is shared among several answers was left out "
                         "(a problem has exactly one right answer)"
                       : "a multiple-choice question without a right answer was left out");
    return true;
  }
  if (rights > 1) {
    Note(line, "a multiple-choice question with " + std::to_string(rights) +
                   " right answers was left out (a problem has exactly one right answer)");
    return true;
  }
  if (answers.size() > static_cast<std::size_t>(kMaxAnswers)) {
    Note(line, "a multiple-choice question with " + std::to_string(answers.size()) +
                   " answers was left out (a problem has at most " + std::to_string(kMaxAnswers) +
                   ")");
    return true;
  }
  item.kind = BankItem::Kind::kChoice;
  for (const RawAnswer& raw : answers) {
    BankAnswer answer;
    answer.right = raw.weighted ? raw.weight >= 100 : raw.marker == '=';
    if (!Text(raw.text, raw.line, &answer.text)) return false;
    answer.text = OneLine(answer.text);
    if (!Text(raw.feedback, raw.line, &answer.feedback)) return false;
    answer.feedback = WithCrLf(answer.feedback);
    if (raw.weighted && raw.weight > 0 && raw.weight < 100) {
      Note(raw.line, "the answer \"" + answer.text +
                         "\" was worth part of the grade; it is read "
                         "as a wrong answer");
    }
    item.answers.push_back(std::move(answer));
  }
  return true;
}

bool GiftReader::ReadMatching(BankItem& item, const std::vector<RawAnswer>& answers, int line) {
  bool feedback_dropped = false;
  std::vector<MatchingPair> pairs;
  for (const RawAnswer& raw : answers) {
    std::size_t arrow = FindUnescapedText(raw.text, "->");
    if (arrow == npos) {
      return Fail(raw.line,
                  "an answer of a matching question without \"->\" (write "
                  "\"=term -> match\")");
    }
    MatchingPair pair;
    if (!Text(raw.text.substr(0, arrow), raw.line, &pair.left) ||
        !Text(raw.text.substr(arrow + 2), raw.line, &pair.right)) {
      return false;
    }
    pair.left = OneLine(pair.left);
    pair.right = OneLine(pair.right);
    feedback_dropped = feedback_dropped || raw.has_feedback;
    if (pair.left.empty()) {
      Note(raw.line,
           "the extra match \"" + pair.right + "\" has no term of its own and was left out");
      continue;
    }
    if (pair.right.empty()) {
      Note(raw.line, "the term \"" + pair.left + "\" has no match and was left out");
      continue;
    }
    if (pair.left.find('=') != std::string::npos) {
      Note(line, "a matching question was left out: the term \"" + pair.left +
                     "\" holds \"=\", which a matching problem cannot hold in a term");
      return true;
    }
    pairs.push_back(std::move(pair));
  }
  if (pairs.empty()) {
    Note(line, "a matching question without a single pair was left out");
    return true;
  }
  if (pairs.size() > static_cast<std::size_t>(kMaxPairs)) {
    Note(line, "a matching question with " + std::to_string(pairs.size()) +
                   " pairs was left out (a problem has at most " + std::to_string(kMaxPairs) + ")");
    return true;
  }
  if (feedback_dropped) {
    Note(line,
         "the feedback of a matching question's pairs was left out (matching problems "
         "show no feedback)");
  }
  item.kind = BankItem::Kind::kMatching;
  item.pairs = std::move(pairs);
  return true;
}

BankReadResult GiftReader::Read(std::string_view bytes) {
  BankLines lines = DecodeBankLines(bytes);
  result_.notes = lines.notes;
  if (!lines.ok) {
    result_.error = lines.error;
    return result_;
  }
  Block block;
  auto flush = [&]() {
    bool ok = ReadBlock(block);
    block = Block();
    return ok;
  };
  for (std::size_t i = 0; i < lines.lines.size(); ++i) {
    const std::string& line = lines.lines[i];
    int number = static_cast<int>(i) + 1;
    std::string_view content = Trim(line);
    if (StartsWith(content, "//")) continue;
    if (content.empty() || StartsWithIgnoreCase(content, "$CATEGORY:")) {
      if (!flush()) return result_;
      if (!content.empty()) AddCategory(content.substr(10), number);
      continue;
    }
    block.starts.push_back(block.text.size());
    block.numbers.push_back(number);
    block.text += line;
    block.text.push_back('\n');
  }
  if (!flush()) return result_;
  result_.ok = true;
  return result_;
}

}  // namespace

BankReadResult ReadGift(std::string_view bytes) {
  return GiftReader().Read(bytes);
}

}  // namespace mx
