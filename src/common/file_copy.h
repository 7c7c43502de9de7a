#pragma once

#include <filesystem>
#include <string_view>

#include "common/file_io.h"

// Copying a file as the synced folders and flash drives need it.
namespace mx {

// Copies the file by writing a temporary file beside the target and renaming it over the target
// (WriteFileAtomically), then gives the copy the source's modification time, as a file copy
// does, so that the next comparison of the two sees equal copies. Sources larger than
// kMaxScoreFileBytes are refused. The result says which file could not be read or written.
FileResult CopyFileKeepingTime(const std::filesystem::path& from, const std::filesystem::path& to,
                               Durability durability = Durability::kSynced);

// The second half of a copy, for callers that have read the source themselves: writes its bytes
// over the target atomically and gives the target the source's modification time.
FileResult WriteCopy(const std::filesystem::path& from, std::string_view bytes,
                     const std::filesystem::path& to, Durability durability = Durability::kSynced);

}  // namespace mx
