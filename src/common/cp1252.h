#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

// Conversion between Windows-1252 bytes and UTF-8. The five bytes that Windows-1252 leaves
// undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the C1 control characters of the same value,
// so every byte string survives the round trip.
namespace mx {

std::string Cp1252ToUtf8(std::string_view bytes);

// Converts UTF-8 text; false when a character has no Windows-1252 byte or the UTF-8 is
// malformed, with *bad_offset the byte offset of the offending character in the input.
bool Utf8ToCp1252(std::string_view utf8, std::string* out, std::size_t* bad_offset = nullptr);

// The same, with the replacement byte standing for every character that has no Windows-1252
// byte (malformed UTF-8 is taken byte by byte).
std::string Utf8ToCp1252Lossy(std::string_view utf8, char replacement = '?');

// A file-system path from Windows-1252 text (a set name typed, listed or chosen).
std::filesystem::path PathFromCp1252(std::string_view bytes);
// The Windows-1252 text of a path; "?" stands for a character that has no byte there.
std::string Cp1252FromPath(const std::filesystem::path& path);

// True when the bytes are well-formed UTF-8.
bool IsValidUtf8(std::string_view bytes);

// The Unicode code point of one Windows-1252 byte.
char32_t Cp1252ToCodePoint(unsigned char byte);
// The Windows-1252 byte of a code point, or -1 when there is none.
int CodePointToCp1252(char32_t code_point);

}  // namespace mx
