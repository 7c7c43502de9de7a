#include "platform/text.h"

#include "common/cp1252.h"

namespace mx::platform {

QString ToQString(std::string_view cp1252) {
  QString text;
  text.reserve(static_cast<qsizetype>(cp1252.size()));
  for (char c : cp1252) {
    text.append(QChar(static_cast<char16_t>(Cp1252ToCodePoint(static_cast<unsigned char>(c)))));
  }
  return text;
}

std::optional<std::string> ToCp1252(const QString& text) {
  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(text.size()));
  for (QChar c : text) {
    int byte = CodePointToCp1252(c.unicode());
    if (byte < 0) return std::nullopt;
    bytes.push_back(static_cast<char>(byte));
  }
  return bytes;
}

std::string ToCp1252Lossy(const QString& text, char replacement) {
  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(text.size()));
  for (QChar c : text) {
    int byte = CodePointToCp1252(c.unicode());
    bytes.push_back(byte < 0 ? replacement : static_cast<char>(byte));
  }
  return bytes;
}

}  // namespace mx::platform
