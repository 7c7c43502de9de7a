#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <string>
#include <string_view>

#include "common/file_result.h"
#include "common/os_files.h"

// Whole-file reads and safe writes. Files that hold a user's data are never rewritten in place:
// a new version is written to a temporary file in the same folder and renamed over the old one.
namespace mx {

// Size limits, far above any real file of each kind, so that a device or a huge file given by
// mistake is refused instead of read until memory runs out.
// Score files, e-mailed score blocks, collections and the other profile files:
inline constexpr std::uintmax_t kMaxScoreFileBytes = 64ull * 1024 * 1024;
// Exercise-set sources:
inline constexpr std::uintmax_t kMaxSetSourceBytes = 16ull * 1024 * 1024;

// The whole file as bytes. Only a regular file (or a link to one) is read; one larger than limit
// is refused with FileError::kTooLarge.
FileValue<std::string> ReadWholeFile(const std::filesystem::path& path, std::uintmax_t limit);

// The rest of a stream (standard input) with the same limit; name stands for it in messages.
FileValue<std::string> ReadStream(std::istream& in, std::uintmax_t limit,
                                  const std::filesystem::path& name);

enum class Durability {
  kSynced,    // the data and the folder entry are on the disk before the call returns
  kUnsynced,  // the system writes them when it likes (settings: cheap to lose, often written)
};

// Replaces the file's contents atomically: the bytes go to a temporary file beside it, which is
// renamed over it. A symbolic link is written through (its target is replaced, the link stays);
// the old file's permission bits are kept; a file whose mode bits forbid writing is refused
// with FileError::kNotWritable. Temporary files that a killed program left behind for the same
// file are removed once they are a few minutes old.
FileResult WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                               Durability durability = Durability::kSynced);

// Appends bytes at the end of the file (created when missing) under the file's lock, synced to
// the disk. When the write fails or falls short (a full disk), the file is cut back to its old
// length, so that no torn fragment is left; a file that others have appended to meanwhile is
// left as it is.
FileResult AppendToFile(const std::filesystem::path& path, std::string_view bytes);

// The lock file that guards changes to a file: ".NAME.lock" beside it. Neither it nor the
// temporary files hold ".mxo" (file copying picks up every name that does): the ".mxo" of the
// name becomes "_mxo".
std::filesystem::path LockFileFor(const std::filesystem::path& path);

// The target of a chain of symbolic links (the path itself when it is no link); a link's
// relative target counts from the link's folder. The final target need not exist.
std::filesystem::path FollowLinks(const std::filesystem::path& path);

}  // namespace mx
