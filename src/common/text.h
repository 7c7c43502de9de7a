#pragma once

#include <optional>
#include <string>
#include <string_view>

// Byte-string helpers for Windows-1252 text. Letter-case rules touch only the ASCII letters, as
// every rule of the programs does ("convert a-z to A-Z").
namespace mx {

char ToUpperAscii(char c);
char ToLowerAscii(char c);
std::string ToUpperAscii(std::string_view text);
std::string ToLowerAscii(std::string_view text);
bool IsAsciiLetter(char c);
bool IsAsciiDigit(char c);
// Whether Windows-1252 text holds a control character: C0, DEL, or one of the five undefined
// bytes 0x81, 0x8D, 0x8F, 0x90 and 0x9D, which stand for C1 controls.
bool HasControlBytes(std::string_view text);

bool EqualsIgnoreCase(std::string_view a, std::string_view b);
bool StartsWith(std::string_view text, std::string_view prefix);
bool EndsWith(std::string_view text, std::string_view suffix);
bool StartsWithIgnoreCase(std::string_view text, std::string_view prefix);
bool EndsWithIgnoreCase(std::string_view text, std::string_view suffix);
bool Contains(std::string_view text, std::string_view part);
bool ContainsIgnoreCase(std::string_view text, std::string_view part);
// Position of part in text ignoring ASCII case, or npos.
std::size_t FindIgnoreCase(std::string_view text, std::string_view part, std::size_t from = 0);

// Remove leading/trailing spaces (byte 32 only).
std::string_view TrimSpaces(std::string_view text);
// Remove leading/trailing bytes with codes 0..32.
std::string_view TrimControls(std::string_view text);
// Remove trailing spaces, CR, LF and NUL bytes.
std::string_view TrimTrailingBlanks(std::string_view text);

// A whole decimal integer with an optional sign and nothing else; nullopt otherwise (also on
// overflow of int).
std::optional<int> ParseInt(std::string_view text);

// The line that begins at *pos, without its LF and a CR before it; *pos moves to the next line
// (to text.size() after the last). Call while *pos < text.size().
std::string_view NextLine(std::string_view text, std::size_t* pos);

// Replace every occurrence of `from` by `to` in one left-to-right pass.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

}  // namespace mx
