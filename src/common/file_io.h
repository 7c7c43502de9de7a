#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// Whole-file reads and safe writes. Files that hold a user's data are never rewritten in place:
// a new version is written to a temporary file in the same folder and renamed over the old one.
namespace mx {

// The whole file as bytes; nullopt when it cannot be opened or read.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path);

// At most max_bytes + 1 bytes of the file, so callers can tell an oversize file without reading
// all of it; nullopt when it cannot be opened or read.
std::optional<std::string> ReadFileLimited(const std::filesystem::path& path,
                                           std::size_t max_bytes);

// Writes bytes to a temporary file beside path, flushes it and renames it over path.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);

// Appends bytes with a single write to a file opened for appending (created when missing), so
// that two programs appending at once never interleave their records.
bool AppendToFile(const std::filesystem::path& path, std::string_view bytes);

}  // namespace mx
