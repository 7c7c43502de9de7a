#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>

#include "common/file_result.h"

// The file operations that the standard library does not offer: locks between processes,
// syncing to disk, cutting a file back, and the write permission that the file's mode bits give
// this process. The core reaches them only through this interface; each program installs the
// operating system's implementation (src/os) when it starts, and tests may install fakes that
// fail on purpose.
namespace mx {

// Held for as long as the object lives; the system also ends it when the process dies.
class FileLock {
 public:
  virtual ~FileLock() = default;
};

// A file opened for appending and locked exclusively against other appenders.
class AppendFile {
 public:
  struct WriteOutcome {
    std::uintmax_t written = 0;  // bytes that reached the file, also when the write failed
    FileResult result;
  };

  virtual ~AppendFile() = default;
  virtual FileValue<std::uintmax_t> Size() = 0;
  // Writes all the bytes at the end of the file, or says how far it got.
  virtual WriteOutcome Write(std::string_view bytes) = 0;
  virtual FileResult Truncate(std::uintmax_t size) = 0;
  virtual FileResult Sync() = 0;
};

class OsFiles {
 public:
  virtual ~OsFiles() = default;

  // Waits a bounded time for an exclusive lock on lock_file (created when missing). On a file
  // system without locks the lock is granted without one.
  virtual FileValue<std::unique_ptr<FileLock>> LockExclusive(
      const std::filesystem::path& lock_file) = 0;
  // Opens the file for appending (created when missing) and waits for its exclusive lock.
  virtual FileValue<std::unique_ptr<AppendFile>> OpenForAppend(
      const std::filesystem::path& file) = 0;
  // Creates a file that must not exist yet, with exactly these permission bits (perms::unknown:
  // the system's default for a new file), writes the bytes and, when sync is set, waits until
  // they are on the disk.
  virtual FileResult WriteNewFile(const std::filesystem::path& file, std::string_view bytes,
                                  std::filesystem::perms permissions, bool sync) = 0;
  // Waits until the folder's entries (a rename into it) are on the disk.
  virtual FileResult SyncFolder(const std::filesystem::path& folder) = 0;
  // Whether the existing file's mode bits let this process write it. The system administrator,
  // whom the system lets write anything, is held to the file's write bits all the same.
  virtual bool ModeAllowsWriting(const std::filesystem::path& file) = 0;
};

// The installed implementation. Until a program installs one, every operation fails with
// FileError::kOther, so a program that forgot cannot silently write without locks.
OsFiles& InstalledOsFiles();
// Installs files (nullptr: none); returns the one installed before.
OsFiles* InstallOsFiles(OsFiles* files);

// Installs a replacement for the lifetime of the object (tests).
class ScopedOsFiles {
 public:
  explicit ScopedOsFiles(OsFiles& files) : previous_(InstallOsFiles(&files)) {}
  ~ScopedOsFiles() { InstallOsFiles(previous_); }
  ScopedOsFiles(const ScopedOsFiles&) = delete;
  ScopedOsFiles& operator=(const ScopedOsFiles&) = delete;

 private:
  OsFiles* previous_;
};

}  // namespace mx
