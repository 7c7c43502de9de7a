#pragma once

#include "common/os_files.h"
#include "os/native_files.h"

namespace mx::testing {

// The real file operations, counted; tests override single operations to make them fail.
class CountingOsFiles : public OsFiles {
 public:
  FileValue<std::unique_ptr<FileLock>> LockExclusive(const std::filesystem::path& file) override {
    ++locks;
    return os::NativeFiles().LockExclusive(file);
  }
  FileValue<std::unique_ptr<AppendFile>> OpenForAppend(const std::filesystem::path& file) override {
    return os::NativeFiles().OpenForAppend(file);
  }
  FileResult WriteNewFile(const std::filesystem::path& file, std::string_view bytes,
                          std::filesystem::perms permissions, bool sync) override {
    ++new_files;
    synced_files += sync ? 1 : 0;
    return os::NativeFiles().WriteNewFile(file, bytes, permissions, sync);
  }
  FileResult SyncFolder(const std::filesystem::path& folder) override {
    ++synced_folders;
    return os::NativeFiles().SyncFolder(folder);
  }
  bool ModeAllowsWriting(const std::filesystem::path& file) override {
    return os::NativeFiles().ModeAllowsWriting(file);
  }

  int locks = 0;
  int new_files = 0;
  int synced_files = 0;
  int synced_folders = 0;
};

}  // namespace mx::testing
