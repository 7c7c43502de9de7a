#include "common/file_result.h"

#include <cerrno>

namespace mx {

std::string FileResult::Reason() const {
  switch (error_) {
    case FileError::kNone:
      return {};
    case FileError::kMissing:
      return "it does not exist";
    case FileError::kNoFolder:
      return "its folder does not exist";
    case FileError::kNotRegular:
      return "it is not a regular file";
    case FileError::kUnreadable:
      return "it cannot be read";
    case FileError::kTooLarge:
      return std::string("it is larger than ").append(FormatByteLimit(limit_));
    case FileError::kEmpty:
      return "it is empty";
    case FileError::kDiskFull:
      return "the disk is full";
    case FileError::kNotWritable:
      return "it is write-protected";
    case FileError::kLocked:
      return "another program keeps it locked";
    case FileError::kOther:
      return "an input/output error occurred";
  }
  return {};
}

std::string FileResult::Message(std::string_view verb) const {
  if (ok()) return {};
  std::string text = "cannot ";
  text.append(verb).append(" ").append(path_.string()).append(": ").append(Reason());
  return text;
}

FileResult FileResultFromCode(std::error_code error, std::filesystem::path path,
                              FileAccess access) {
  if (!error) return {};
  std::error_condition condition = error.default_error_condition();
  FileError kind = FileError::kOther;
  if (condition == std::errc::no_such_file_or_directory ||
      condition == std::errc::not_a_directory) {
    kind = access == FileAccess::kWrite ? FileError::kNoFolder : FileError::kMissing;
  } else if (condition == std::errc::is_a_directory) {
    kind = FileError::kNotRegular;
  } else if (condition == std::errc::no_space_on_device || condition == std::errc::file_too_large) {
    kind = FileError::kDiskFull;
  } else if (condition == std::errc::read_only_file_system ||
             condition == std::errc::permission_denied ||
             condition == std::errc::operation_not_permitted) {
    kind = access == FileAccess::kWrite ? FileError::kNotWritable : FileError::kUnreadable;
  } else if (access == FileAccess::kRead) {
    kind = FileError::kUnreadable;
  }
#ifdef EDQUOT
  if (error.value() == EDQUOT && error.category() == std::generic_category()) {
    kind = FileError::kDiskFull;
  }
#endif
  return FileResult(kind, std::move(path));
}

FileResult FileResultFromErrno(int error_number, std::filesystem::path path, FileAccess access) {
  return FileResultFromCode(std::error_code(error_number, std::generic_category()), std::move(path),
                            access);
}

std::string FormatByteLimit(std::uintmax_t bytes) {
  constexpr std::uintmax_t kMiB = 1024 * 1024;
  if (bytes >= kMiB && bytes % kMiB == 0) return std::to_string(bytes / kMiB).append(" MiB");
  std::string digits = std::to_string(bytes);
  std::string grouped;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) grouped.push_back(',');
    grouped.push_back(digits[i]);
  }
  return grouped.append(" bytes");
}

}  // namespace mx
