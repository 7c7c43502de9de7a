#pragma once

#include <QString>
#include <optional>
#include <string>
#include <string_view>

// The one place where Windows-1252 text meets Qt's Unicode strings. Every byte becomes exactly
// one character, so positions in the two forms agree.
namespace mx::platform {

QString ToQString(std::string_view cp1252);

// The Windows-1252 bytes of a text; nullopt when a character has no Windows-1252 byte.
std::optional<std::string> ToCp1252(const QString& text);

// The same, with every character that has no Windows-1252 byte replaced by the given byte.
std::string ToCp1252Lossy(const QString& text, char replacement);

}  // namespace mx::platform
