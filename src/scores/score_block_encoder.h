#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "common/file_result.h"

// The e-mailed score block: the whole score file as plain text that survives mail programs,
// between two marker lines, with instructions around it.
namespace mx {

inline constexpr std::string_view kScoreBlockMarker = "===-==-===";
inline constexpr std::string_view kErrorReadingFile = "Error reading file";
inline constexpr std::size_t kLargestEncodedFile = 1048575;

// Each line's first five bytes (code and salt) as ten upper-case hex digits; the rest of the line
// unchanged, except that its first ":" starts a new line. CR and LF are copied as they are.
std::string EncodeScoreRecords(std::string_view file_bytes);

// "Dec 12, 2026".
std::string FormatBlockDate(std::chrono::year_month_day date);

// The whole text for the e-mail: header, instructions, markers and the encoded records.
std::string EncodeScoreBlock(std::string_view file_bytes, std::string_view first_name,
                             std::string_view last_name, std::chrono::year_month_day date);

// Reads the score file and encodes it; fails (show kErrorReadingFile) when it cannot be read, is
// empty or is larger than kLargestEncodedFile bytes.
FileValue<std::string> EncodeScoreFile(const std::filesystem::path& score_file,
                                       std::string_view first_name, std::string_view last_name,
                                       std::chrono::year_month_day date);

}  // namespace mx
