#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

// The outcome of a file operation: success, or why it failed and on which file, so that every
// caller can tell the user what went wrong instead of a bare "could not".
namespace mx {

enum class FileError {
  kNone,
  kMissing,      // no such file (reading)
  kNoFolder,     // the folder to write in does not exist
  kNotRegular,   // a folder, a device or a pipe where a file was expected
  kUnreadable,   // no permission to read, or a read error
  kTooLarge,     // larger than the limit for its kind
  kEmpty,        // empty where contents are needed
  kDiskFull,     // no space left (or over quota, or over the file-size limit)
  kNotWritable,  // read-only file, folder or file system, or no permission to write
  kLocked,       // another program held the file's lock for too long
  kOther,        // any other input/output error
};

class [[nodiscard]] FileResult {
 public:
  FileResult() = default;
  FileResult(FileError error, std::filesystem::path path, std::uintmax_t limit = 0)
      : error_(error), path_(std::move(path)), limit_(limit) {}

  bool ok() const { return error_ == FileError::kNone; }
  explicit operator bool() const { return ok(); }
  FileError error() const { return error_; }
  const std::filesystem::path& path() const { return path_; }
  // The size limit that a kTooLarge file exceeded.
  std::uintmax_t limit() const { return limit_; }

  // "cannot write /x/Data.mxo: the disk is full" (verb: "read", "write", ...); empty when ok.
  std::string Message(std::string_view verb) const;
  // The cause alone: "the disk is full".
  std::string Reason() const;

 private:
  FileError error_ = FileError::kNone;
  std::filesystem::path path_;
  std::uintmax_t limit_ = 0;
};

// A value read from a file, or the reason there is none.
template <typename T>
class [[nodiscard]] FileValue {
 public:
  FileValue(T value) : value_(std::move(value)) {}  // NOLINT: implicit on purpose
  FileValue(FileResult failure) : result_(std::move(failure)) {}

  bool ok() const { return value_.has_value(); }
  explicit operator bool() const { return ok(); }
  T& operator*() { return *value_; }
  const T& operator*() const { return *value_; }
  T* operator->() { return &*value_; }
  const T* operator->() const { return &*value_; }
  T value_or(T fallback) const { return value_ ? *value_ : std::move(fallback); }
  const FileResult& result() const { return result_; }

 private:
  std::optional<T> value_;
  FileResult result_;
};

// The error for a system error code or C library error number (errno) on path. A refused
// permission means kUnreadable when reading and kNotWritable when writing.
enum class FileAccess { kRead, kWrite };
FileResult FileResultFromCode(std::error_code error, std::filesystem::path path,
                              FileAccess access = FileAccess::kWrite);
FileResult FileResultFromErrno(int error_number, std::filesystem::path path,
                               FileAccess access = FileAccess::kWrite);

// "64 MiB", "1,000 bytes".
std::string FormatByteLimit(std::uintmax_t bytes);

}  // namespace mx
