#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "common/file_result.h"

// Merging the student's score file with a copy in another folder (the cloud folder or a flash
// drive): records are only ever added, never removed.
namespace mx {

// How a merge reads a whole score file; tests put a reader in its place that fails on purpose.
using ScoreFileReader = std::function<FileValue<std::string>(const std::filesystem::path&)>;

// Creates other_folder when missing and, when the two files' modification times differ:
// copies whichever file is missing from the other; otherwise appends to the local file every
// record of the other copy it lacks (a line longer than 10 bytes with a blank at position 6 that
// occurs nowhere in the local text), then copies the local file over the other copy when that
// was the older one or lacked one of the local records. So afterwards each file holds every
// record of the other. Copies replace the target atomically and take the source's time, as a
// file copy does; the local file only ever grows by whole records, so a copy that breaks off
// (a drive pulled out) leaves it as it was. When the local file cannot be read, turn_sync_off
// is called. The result names the file that could not be read or written.
FileResult MergeScoreFiles(const std::filesystem::path& local_file,
                           const std::filesystem::path& other_folder,
                           const std::function<void()>& turn_sync_off,
                           const ScoreFileReader& read = {});

// The records of other_text that local_text lacks (lines longer than 10 bytes with a blank at
// position 6 that occur nowhere in local_text), each once, each ended by CR LF.
std::string MissingScoreRecords(std::string_view local_text, std::string_view other_text);

// Appends those records to local_file, whose text is local_text; the append's result.
FileResult AppendMissingRecords(const std::filesystem::path& local_file,
                                std::string_view local_text, std::string_view other_text);

}  // namespace mx
