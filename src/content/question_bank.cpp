#include "content/question_bank.h"

#include <cstdio>

#include "common/cp1252.h"
#include "common/text.h"

namespace mx {

namespace {

// The code point that starts at `offset` of valid-looking UTF-8, for naming it in a message.
char32_t CodePointAt(std::string_view utf8, std::size_t offset) {
  auto lead = static_cast<unsigned char>(utf8[offset]);
  std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 6 ? 2 : (lead >> 4) == 14 ? 3 : 4;
  char32_t cp = length == 1 ? lead : lead & (0x7F >> length);
  for (std::size_t k = 1; k < length && offset + k < utf8.size(); ++k) {
    cp = (cp << 6) | (static_cast<unsigned char>(utf8[offset + k]) & 0x3F);
  }
  return cp;
}

// 1-based column of a byte offset, counting characters.
std::size_t ColumnOf(std::string_view utf8, std::size_t offset) {
  std::size_t column = 1;
  for (std::size_t i = 0; i < offset; ++i) {
    if ((static_cast<unsigned char>(utf8[i]) & 0xC0) != 0x80) ++column;
  }
  return column;
}

bool IsForbiddenControl(unsigned char byte) {
  return (byte < 0x20 && byte != '\t') || byte == 0x7F;
}

}  // namespace

std::string NoteText(const BankNote& note) {
  if (note.line <= 0) return note.message;
  return "line " + std::to_string(note.line) + ": " + note.message;
}

BankLines DecodeBankLines(std::string_view bytes) {
  BankLines result;
  if (StartsWith(bytes, "\xEF\xBB\xBF")) bytes.remove_prefix(3);
  bool utf8 = IsValidUtf8(bytes);
  if (!utf8) {
    result.notes.push_back(
        {0,
         "the file is not UTF-8 text; it was read as Windows-1252 (save it as UTF-8 to be sure "
         "every character is read as written)"});
  }
  int number = 0;
  std::size_t pos = 0;
  while (pos < bytes.size()) {
    ++number;
    std::string_view line = NextLine(bytes, &pos);
    std::string text;
    if (utf8) {
      std::size_t bad = 0;
      if (!Utf8ToCp1252(line, &text, &bad)) {
        char code[16];
        std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(CodePointAt(line, bad)));
        result.error = {number, "the character " + std::string(code) + " (column " +
                                    std::to_string(ColumnOf(line, bad)) +
                                    ") has no Windows-1252 form; replace it with another "
                                    "character"};
        return result;
      }
    } else {
      text = std::string(line);
    }
    for (std::size_t i = 0; i < text.size(); ++i) {
      if (IsForbiddenControl(static_cast<unsigned char>(text[i]))) {
        char code[8];
        std::snprintf(code, sizeof code, "%02X", static_cast<unsigned char>(text[i]));
        result.error = {number, "the control character with the code " + std::string(code) +
                                    " (column " + std::to_string(i + 1) +
                                    ") cannot be part of a question"};
        return result;
      }
    }
    result.lines.push_back(std::move(text));
  }
  result.ok = true;
  return result;
}

}  // namespace mx
