#include "common/file_copy.h"

#include <string>
#include <system_error>

namespace mx {

bool CopyFileKeepingTime(const std::filesystem::path& from, const std::filesystem::path& to,
                         Durability durability) {
  FileValue<std::string> bytes = ReadWholeFile(from, kMaxScoreFileBytes);
  if (!bytes || !WriteFileAtomically(to, *bytes, durability)) return false;
  std::error_code error;
  std::filesystem::file_time_type time = std::filesystem::last_write_time(from, error);
  if (!error) std::filesystem::last_write_time(to, time, error);
  return true;
}

}  // namespace mx
