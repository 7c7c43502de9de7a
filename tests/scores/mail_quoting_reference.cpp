#include "mail_quoting_reference.h"

#include <string_view>

namespace mx::test {

namespace {

// Replaces the first occurrence; false when there is none.
bool ReplaceFirst(std::string& text, std::string_view from, std::string_view to) {
  std::size_t at = text.find(from);
  if (at == std::string::npos) return false;
  text.replace(at, from.size(), to);
  return true;
}

}  // namespace

std::string ReferenceUndoMailQuoting(std::string text) {
  while (!text.empty() && (text[0] == ' ' || text[0] == '>')) text.erase(0, 1);
  // Blanks and quote marks at the start of every line, in any mix.
  while (ReplaceFirst(text, "\r\n ", "\r\n") || ReplaceFirst(text, "\r\n>", "\r\n")) {
  }
  while (ReplaceFirst(text, " \r\n:", "\r\n:")) {
  }
  while (ReplaceFirst(text, "\r\n:", ":")) {
  }
  return text;
}

}  // namespace mx::test
