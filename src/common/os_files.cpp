#include "common/os_files.h"

#include <atomic>

namespace mx {

namespace {

// Stands in until a program installs the real implementation.
class NoOsFiles : public OsFiles {
 public:
  FileValue<std::unique_ptr<FileLock>> LockExclusive(const std::filesystem::path& file) override {
    return FileResult(FileError::kOther, file);
  }
  FileValue<std::unique_ptr<AppendFile>> OpenForAppend(const std::filesystem::path& file) override {
    return FileResult(FileError::kOther, file);
  }
  FileResult WriteNewFile(const std::filesystem::path& file, std::string_view,
                          std::filesystem::perms, bool) override {
    return FileResult(FileError::kOther, file);
  }
  FileResult SyncFolder(const std::filesystem::path& folder) override {
    return FileResult(FileError::kOther, folder);
  }
  bool ModeAllowsWriting(const std::filesystem::path&) override { return false; }
};

std::atomic<OsFiles*>& Installed() {
  static std::atomic<OsFiles*> installed{nullptr};
  return installed;
}

}  // namespace

OsFiles& InstalledOsFiles() {
  static NoOsFiles none;
  OsFiles* files = Installed().load();
  return files != nullptr ? *files : none;
}

OsFiles* InstallOsFiles(OsFiles* files) {
  return Installed().exchange(files);
}

}  // namespace mx
