#include "common/file_copy.h"

#include <optional>
#include <string>
#include <system_error>

#include "common/file_io.h"

namespace mx {

bool CopyFileKeepingTime(const std::filesystem::path& from, const std::filesystem::path& to) {
  std::optional<std::string> bytes = ReadWholeFile(from);
  if (!bytes || !WriteFileAtomically(to, *bytes)) return false;
  std::error_code error;
  std::filesystem::file_time_type time = std::filesystem::last_write_time(from, error);
  if (!error) std::filesystem::last_write_time(to, time, error);
  return true;
}

}  // namespace mx
