#include "common/file_copy.h"

#include <string>
#include <system_error>

namespace mx {

FileResult CopyFileKeepingTime(const std::filesystem::path& from, const std::filesystem::path& to,
                               Durability durability) {
  FileValue<std::string> bytes = ReadWholeFile(from, kMaxScoreFileBytes);
  if (!bytes) return bytes.result();
  return WriteCopy(from, *bytes, to, durability);
}

FileResult WriteCopy(const std::filesystem::path& from, std::string_view bytes,
                     const std::filesystem::path& to, Durability durability) {
  if (FileResult written = WriteFileAtomically(to, bytes, durability); !written) return written;
  std::error_code error;
  std::filesystem::file_time_type time = std::filesystem::last_write_time(from, error);
  if (!error) std::filesystem::last_write_time(to, time, error);
  return {};
}

}  // namespace mx
