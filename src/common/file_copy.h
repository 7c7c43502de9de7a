#pragma once

#include <filesystem>

#include "common/file_io.h"

// Copying a file as the synced folders need it.
namespace mx {

// Copies the file by writing a temporary file beside the target and renaming it over the target
// (WriteFileAtomically), then gives the copy the source's modification time, as a file copy
// does, so that the next comparison of the two sees equal copies. Sources larger than
// kMaxScoreFileBytes are refused. False when the source could not be read or the target not
// written.
bool CopyFileKeepingTime(const std::filesystem::path& from, const std::filesystem::path& to,
                         Durability durability = Durability::kSynced);

}  // namespace mx
