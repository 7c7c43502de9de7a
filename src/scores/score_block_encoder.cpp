#include "scores/score_block_encoder.h"

#include "common/file_io.h"

namespace mx {

namespace {

constexpr char kHexDigits[] = "0123456789ABCDEF";
constexpr std::size_t kHexColumns = 5;

}  // namespace

std::string EncodeScoreRecords(std::string_view file_bytes) {
  std::string out;
  out.reserve(file_bytes.size() + file_bytes.size() / 4 + 16);
  std::size_t column = 0;
  bool colon_to_come = true;
  for (char c : file_bytes) {
    if (c == '\r' || c == '\n') {
      out.push_back(c);
      column = 0;
      colon_to_come = true;
      continue;
    }
    ++column;
    if (column <= kHexColumns) {
      unsigned byte = static_cast<unsigned char>(c);
      out.push_back(kHexDigits[byte >> 4]);
      out.push_back(kHexDigits[byte & 15]);
    } else if (c == ':' && colon_to_come) {
      colon_to_come = false;
      out.append("\r\n:");
    } else {
      out.push_back(c);
    }
  }
  return out;
}

std::string FormatBlockDate(std::chrono::year_month_day date) {
  static constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                            "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  unsigned month = static_cast<unsigned>(date.month());
  std::string text = (month >= 1 && month <= 12) ? kMonths[month - 1] : "???";
  text += ' ';
  text += std::to_string(static_cast<unsigned>(date.day()));
  text += ", ";
  text += std::to_string(static_cast<int>(date.year()));
  return text;
}

std::string EncodeScoreBlock(std::string_view file_bytes, std::string_view first_name,
                             std::string_view last_name, std::chrono::year_month_day date) {
  std::string text = "\r\nMoralix scores from ";
  text.append(first_name).append(" ").append(last_name);
  text.append(" (").append(FormatBlockDate(date)).append(").");
  text.append("\r\n\r\n");
  text.append(
      "Students: DON'T DELETE DASHED LINES OR OLD\r\n"
      "SCORES! Don't delete anything that you pasted!\r\n\r\n");
  text.append(
      "Teachers: To process the scores, start Moratally; then\r\n"
      "highlight the whole e-mail (or hit Ctrl-A), or at\r\n"
      "least highlight the dashed lines and everything in\r\n"
      "between, and then just click COPY (or hit Ctrl-C).\r\n\r\n");
  text.append(kScoreBlockMarker).append("\r\n");
  text.append(EncodeScoreRecords(file_bytes));
  text.append(kScoreBlockMarker).append("\r\n");
  text.append(
      "Students: If you delete the dashed lines above, then\r\n"
      "the score processor can't read your scores.\r\n\r\n");
  return text;
}

FileValue<std::string> EncodeScoreFile(const std::filesystem::path& score_file,
                                       std::string_view first_name, std::string_view last_name,
                                       std::chrono::year_month_day date) {
  FileValue<std::string> bytes = ReadWholeFile(score_file, kLargestEncodedFile);
  if (!bytes) return bytes;
  if (bytes->empty()) return FileResult(FileError::kEmpty, score_file);
  return EncodeScoreBlock(*bytes, first_name, last_name, date);
}

}  // namespace mx
