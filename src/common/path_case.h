#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

// File names that the programs compare without regard to letter case ("Score.mx" may be
// "SCORE.MX" on a flash drive), on file systems that do regard it.
namespace mx {

// The entry of the folder whose name equals name ignoring ASCII case: the exact name when it
// exists, otherwise the first match in name order; nullopt when there is none or the folder
// cannot be read.
std::optional<std::filesystem::path> FindEntryIgnoringCase(const std::filesystem::path& folder,
                                                           std::string_view name);

// The path itself when it exists; otherwise the path whose components match it ignoring case,
// component by component, as far as such components exist (the rest kept as given).
std::filesystem::path MatchExistingCase(const std::filesystem::path& path);

}  // namespace mx
