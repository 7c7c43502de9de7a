/*
 * Byte-level helpers for Windows-1252 text: case folding, byte classes, trimming, searching,
 * integer parsing and line splitting. Case changes and case-insensitive comparisons touch only a-z
 * and A-Z, so bytes above 127 pass through unchanged. The string versions build on the char
 * versions, and the ignore-case searches build on EqualsIgnoreCase. The trimming functions and
 * NextLine return views into the caller's text, so that text must outlive them.
 */
#include "common/text.h"

#include <algorithm>
#include <charconv>

namespace mx {

char ToUpperAscii(char c) {
  // 32 is the distance between the two ASCII cases ('a' is 97, 'A' is 65); bytes above 127 fail
  // the range test whether char is signed or not, and come back unchanged.
  return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c;
}
char ToLowerAscii(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c;
}

std::string ToUpperAscii(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = ToUpperAscii(c);
  return out;
}

std::string ToLowerAscii(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = ToLowerAscii(c);
  return out;
}

bool IsAsciiLetter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool IsAsciiDigit(char c) {
  return c >= '0' && c <= '9';
}

bool HasControlBytes(std::string_view text) {
  for (char c : text) {
    // Reading the byte unsigned makes bytes above 127 compare as 0x81 and so on rather than as
    // negative values.
    auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F || byte == 0x81 || byte == 0x8D || byte == 0x8F ||
        byte == 0x90 || byte == 0x9D) {
      return true;
    }
  }
  return false;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (ToUpperAscii(a[i]) != ToUpperAscii(b[i])) return false;
  }
  return true;
}

bool StartsWith(std::string_view text, std::string_view prefix) {
  // substr clamps its length to the text, so a prefix longer than the text compares a shorter
  // piece and gives false without a size check.
  return text.substr(0, prefix.size()) == prefix;
}

bool EndsWith(std::string_view text, std::string_view suffix) {
  // The size check must come first: with a suffix longer than the text, the start position would
  // wrap around and substr would throw out_of_range.
  return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

bool StartsWithIgnoreCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && EqualsIgnoreCase(text.substr(0, prefix.size()), prefix);
}

bool EndsWithIgnoreCase(std::string_view text, std::string_view suffix) {
  return text.size() >= suffix.size() &&
         EqualsIgnoreCase(text.substr(text.size() - suffix.size()), suffix);
}

bool Contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

std::size_t FindIgnoreCase(std::string_view text, std::string_view part, std::size_t from) {
  // An empty part is found at from itself while from lies within the text or at its end: for
  // "abc", from 3 gives 3 and from 4 gives npos.
  if (part.empty()) return from <= text.size() ? from : std::string_view::npos;
  if (text.size() < part.size()) return std::string_view::npos;
  // Each window of part.size() bytes from from onward is compared in turn; a from past the last
  // possible start skips the loop and gives npos.
  for (std::size_t i = from; i + part.size() <= text.size(); ++i) {
    if (EqualsIgnoreCase(text.substr(i, part.size()), part)) return i;
  }
  return std::string_view::npos;
}

bool ContainsIgnoreCase(std::string_view text, std::string_view part) {
  return FindIgnoreCase(text, part) != std::string_view::npos;
}

std::string_view TrimSpaces(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

std::string_view TrimControls(std::string_view text) {
  // The unsigned cast keeps bytes above 127 from counting as low; low covers tab, CR, LF, the
  // other C0 controls and the space.
  auto low = [](char c) { return static_cast<unsigned char>(c) <= 32; };
  while (!text.empty() && low(text.front())) text.remove_prefix(1);
  while (!text.empty() && low(text.back())) text.remove_suffix(1);
  return text;
}

std::string_view TrimTrailingBlanks(std::string_view text) {
  while (!text.empty() && (text.back() == ' ' || text.back() == '\r' || text.back() == '\n' ||
                           text.back() == '\0')) {
    text.remove_suffix(1);
  }
  return text;
}

std::optional<int> ParseInt(std::string_view text) {
  if (text.empty()) return std::nullopt;
  std::string_view digits = text;
  // One leading '+' is dropped because from_chars takes a '-' but no '+'; a second '+' is refused,
  // so "++5" gives nullopt.
  if (digits.front() == '+') digits.remove_prefix(1);
  if (digits.empty() || digits.front() == '+') return std::nullopt;
  int value = 0;
  auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // from_chars reports result_out_of_range when the value overflows int, and an end short of the
  // text means trailing bytes, as in "12a" or "1 2"; both give nullopt.
  if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  return value;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  // An empty from would match at every position without advancing, so the text comes back
  // unchanged.
  if (from.empty()) return std::string(text);
  std::string out;
  out.reserve(text.size());
  std::size_t pos = 0;
  while (true) {
    std::size_t hit = text.find(from, pos);
    if (hit == std::string_view::npos) break;
    out.append(text.substr(pos, hit - pos));
    out.append(to);
    // The search resumes after the hit, so inserted text is never searched again: "aaa" with from
    // "aa" and to "b" gives "ba".
    pos = hit + from.size();
  }
  out.append(text.substr(pos));
  return out;
}

std::string_view NextLine(std::string_view text, std::size_t* pos) {
  // With no LF left, the line runs to the end of the text; for "ab\r\ncd" from 0 the LF is at 3,
  // the line is "ab" once its CR is removed, and *pos becomes 4.
  std::size_t end = text.find('\n', *pos);
  std::string_view line =
      text.substr(*pos, end == std::string_view::npos ? std::string_view::npos : end - *pos);
  *pos = end == std::string_view::npos ? text.size() : end + 1;
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return line;
}

}  // namespace mx
