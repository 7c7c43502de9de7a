#pragma once

#include <string_view>

// The build date of both programs: recorded in their settings, compared with the version tag of
// an exercise set, and announced after an update.
namespace mx {

inline constexpr std::string_view kVersionDate = "20190325";
inline constexpr std::string_view kVersionDateText = "25 March 2019";

}  // namespace mx
