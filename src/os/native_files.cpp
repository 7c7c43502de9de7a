#include "os/native_files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace mx::os {

namespace {

namespace fs = std::filesystem;

// How long a lock is waited for before the operation gives up: far longer than any one
// transaction takes, short enough that a hung program does not hang the others for good.
constexpr auto kLockWait = std::chrono::seconds(30);

class Descriptor {
 public:
  explicit Descriptor(int fd = -1) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }
  int release() {
    int fd = fd_;
    fd_ = -1;
    return fd;
  }
  // Closes now, reporting the error a delayed write may only show here.
  int Close() {
    int result = ::close(fd_);
    fd_ = -1;
    return result;
  }

 private:
  int fd_;
};

int OpenRetrying(const char* path, int flags, mode_t mode = 0) {
  int fd;
  do {
    fd = ::open(path, flags | O_CLOEXEC, mode);
  } while (fd < 0 && errno == EINTR);
  return fd;
}

bool LockingUnsupported(int error) {
  return error == ENOLCK || error == EOPNOTSUPP || error == ENOSYS || error == EINVAL;
}

// Waits for the exclusive lock of fd, polling so that the wait has an end.
FileResult WaitForLock(int fd, const fs::path& path) {
  auto deadline = std::chrono::steady_clock::now() + kLockWait;
  auto pause = std::chrono::microseconds(200);
  while (true) {
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return {};
    int error = errno;
    if (error == EINTR) continue;
    if (LockingUnsupported(error)) return {};
    if (error != EWOULDBLOCK) return FileResultFromErrno(error, path);
    if (std::chrono::steady_clock::now() >= deadline) return FileResult(FileError::kLocked, path);
    std::this_thread::sleep_for(pause);
    pause = std::min(pause * 2, std::chrono::microseconds(20000));
  }
}

// The lock files this thread holds. A second lock of one of them from the same thread would wait
// for itself: it fails at once instead (a transaction nested in another on the same file).
std::set<std::string>& HeldByThisThread() {
  thread_local std::set<std::string> held;
  return held;
}

class DescriptorLock : public FileLock {
 public:
  DescriptorLock(int fd, std::string key) : fd_(fd), key_(std::move(key)) {
    HeldByThisThread().insert(key_);
  }
  ~DescriptorLock() override { HeldByThisThread().erase(key_); }

 private:
  Descriptor fd_;  // closing it ends the lock
  std::string key_;
};

class NativeAppendFile : public AppendFile {
 public:
  NativeAppendFile(int fd, fs::path path) : fd_(fd), path_(std::move(path)) {}

  FileValue<std::uintmax_t> Size() override {
    struct stat info {};
    if (::fstat(fd_.get(), &info) != 0) return FileResultFromErrno(errno, path_);
    return static_cast<std::uintmax_t>(info.st_size);
  }

  WriteOutcome Write(std::string_view bytes) override {
    WriteOutcome outcome;
    while (outcome.written < bytes.size()) {
      ssize_t wrote = ::write(fd_.get(), bytes.data() + outcome.written,
                              bytes.size() - static_cast<std::size_t>(outcome.written));
      if (wrote < 0 && errno == EINTR) continue;
      if (wrote < 0) {
        outcome.result = FileResultFromErrno(errno, path_);
        return outcome;
      }
      if (wrote == 0) {
        outcome.result = FileResult(FileError::kDiskFull, path_);
        return outcome;
      }
      outcome.written += static_cast<std::uintmax_t>(wrote);
    }
    return outcome;
  }

  FileResult Truncate(std::uintmax_t size) override {
    if (::ftruncate(fd_.get(), static_cast<off_t>(size)) != 0) {
      return FileResultFromErrno(errno, path_);
    }
    return {};
  }

  FileResult Sync() override {
    if (::fsync(fd_.get()) != 0) return FileResultFromErrno(errno, path_);
    return {};
  }

 private:
  Descriptor fd_;
  fs::path path_;
};

bool InSupplementaryGroups(gid_t group) {
  int count = ::getgroups(0, nullptr);
  if (count <= 0) return false;
  std::vector<gid_t> groups(static_cast<std::size_t>(count));
  count = ::getgroups(count, groups.data());
  for (int i = 0; i < count; ++i) {
    if (groups[static_cast<std::size_t>(i)] == group) return true;
  }
  return false;
}

class NativeOsFiles : public OsFiles {
 public:
  FileValue<std::unique_ptr<FileLock>> LockExclusive(const fs::path& lock_file) override {
    std::error_code ignored;
    std::string key = fs::absolute(lock_file, ignored).lexically_normal().string();
    if (HeldByThisThread().count(key) != 0) return FileResult(FileError::kLocked, lock_file);
    Descriptor fd(OpenRetrying(lock_file.c_str(), O_RDWR | O_CREAT, 0666));
    if (fd.get() < 0) return FileResultFromErrno(errno, lock_file);
    if (FileResult locked = WaitForLock(fd.get(), lock_file); !locked) return locked;
    return std::unique_ptr<FileLock>(std::make_unique<DescriptorLock>(fd.release(), key));
  }

  FileValue<std::unique_ptr<AppendFile>> OpenForAppend(const fs::path& file) override {
    Descriptor fd(OpenRetrying(file.c_str(), O_WRONLY | O_APPEND | O_CREAT, 0666));
    if (fd.get() < 0) return FileResultFromErrno(errno, file);
    if (FileResult locked = WaitForLock(fd.get(), file); !locked) return locked;
    return std::unique_ptr<AppendFile>(std::make_unique<NativeAppendFile>(fd.release(), file));
  }

  FileResult WriteNewFile(const fs::path& file, std::string_view bytes, fs::perms permissions,
                          bool sync) override {
    bool keep_bits = permissions != fs::perms::unknown;
    Descriptor fd(OpenRetrying(file.c_str(), O_WRONLY | O_CREAT | O_EXCL, keep_bits ? 0600 : 0666));
    if (fd.get() < 0) return FileResultFromErrno(errno, file);
    // The creation mode passes through the umask; an old file's bits are set as they were.
    auto mode = static_cast<mode_t>(permissions & fs::perms::mask);
    if (keep_bits && ::fchmod(fd.get(), mode) != 0) return FileResultFromErrno(errno, file);
    std::size_t done = 0;
    while (done < bytes.size()) {
      ssize_t wrote = ::write(fd.get(), bytes.data() + done, bytes.size() - done);
      if (wrote < 0 && errno == EINTR) continue;
      if (wrote < 0) return FileResultFromErrno(errno, file);
      if (wrote == 0) return FileResult(FileError::kDiskFull, file);
      done += static_cast<std::size_t>(wrote);
    }
    if (sync && ::fsync(fd.get()) != 0) return FileResultFromErrno(errno, file);
    if (fd.Close() != 0) return FileResultFromErrno(errno, file);
    return {};
  }

  FileResult SyncFolder(const fs::path& folder) override {
    Descriptor fd(OpenRetrying(folder.c_str(), O_RDONLY | O_DIRECTORY));
    if (fd.get() < 0) return FileResultFromErrno(errno, folder);
    // Some file systems cannot sync a folder; the rename is done all the same.
    if (::fsync(fd.get()) != 0 && errno != EINVAL && errno != EROFS) {
      return FileResultFromErrno(errno, folder);
    }
    return {};
  }

  bool ModeAllowsWriting(const fs::path& file) override {
    struct stat info {};
    if (::stat(file.c_str(), &info) != 0) return true;  // the write itself will tell
    uid_t user = ::geteuid();
    if (user == 0) return (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0;
    if (info.st_uid == user) return (info.st_mode & S_IWUSR) != 0;
    if (info.st_gid == ::getegid() || InSupplementaryGroups(info.st_gid)) {
      return (info.st_mode & S_IWGRP) != 0;
    }
    return (info.st_mode & S_IWOTH) != 0;
  }
};

}  // namespace

OsFiles& NativeFiles() {
  static NativeOsFiles files;
  return files;
}

void InstallNativeFiles() {
  InstallOsFiles(&NativeFiles());
}

}  // namespace mx::os
