#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Conflicted copies: when two computers change the same file before their sync client has
// carried the change across, the client keeps both, the second under a name such as
// "Score (conflicted copy 2026-12-12).mx", "Score (Ann's conflicted copy 2026-12-12).mx" or
// "Score.sync-conflict-20261212-101010-ABCDEFG.mx".
namespace mx {

// The name of the file that name is a conflicted copy of ("Score.mx"), or nullopt when name is
// no conflicted copy.
std::optional<std::string> ConflictedCopyOriginal(std::string_view name);

// The conflicted copies in folder of the file called original (letter case ignored), sorted.
std::vector<std::filesystem::path> ConflictedCopiesOf(const std::filesystem::path& folder,
                                                      std::string_view original);

// The conflicted copies of score collections (".mxo") in folder, sorted.
std::vector<std::filesystem::path> ConflictedCollections(const std::filesystem::path& folder);

// The message that names a conflicted collection the teacher has to look at.
std::string ConflictedCollectionMessage(std::string_view file_name);

}  // namespace mx
