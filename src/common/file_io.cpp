#include "common/file_io.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <istream>
#include <memory>
#include <random>
#include <system_error>

#include "common/text.h"

namespace mx {

namespace fs = std::filesystem;

namespace {

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// Temporary files older than this belong to a save that was killed.
constexpr auto kStaleTemporaryAge = std::chrono::minutes(5);
constexpr int kMostLinksFollowed = 40;
constexpr std::string_view kTemporarySuffix = ".tmp";

// The name with ".mxo" (any letter case) made "_mxo".
std::string NameWithoutMxo(std::string name) {
  for (std::size_t at = FindIgnoreCase(name, ".mxo"); at != std::string::npos;
       at = FindIgnoreCase(name, ".mxo", at + 1)) {
    name[at] = '_';
  }
  return name;
}

// ".NAME.~" then digits and dashes, then ".tmp".
std::string TemporaryPrefix(const fs::path& path) {
  return "." + NameWithoutMxo(path.filename().string()) + ".~";
}

bool IsTemporaryOf(const std::string& name, const std::string& prefix) {
  if (name.size() <= prefix.size() + kTemporarySuffix.size() || !StartsWith(name, prefix) ||
      !EndsWith(name, kTemporarySuffix)) {
    return false;
  }
  std::string_view middle(name);
  middle = middle.substr(prefix.size(), middle.size() - prefix.size() - kTemporarySuffix.size());
  return std::all_of(middle.begin(), middle.end(),
                     [](char c) { return (c >= '0' && c <= '9') || c == '-'; });
}

void RemoveStaleTemporaries(const fs::path& folder, const std::string& prefix) {
  auto now = fs::file_time_type::clock::now();
  std::error_code error;
  fs::directory_iterator it(folder.empty() ? fs::path(".") : folder, error);
  for (; !error && it != fs::directory_iterator(); it.increment(error)) {
    std::string name = it->path().filename().string();
    if (!IsTemporaryOf(name, prefix)) continue;
    std::error_code entry_error;
    auto time = it->last_write_time(entry_error);
    if (!entry_error && now - time > kStaleTemporaryAge) fs::remove(it->path(), entry_error);
  }
}

// A name no other save (of this or another process) is using now.
std::string UniqueTemporaryPart() {
  static const unsigned long long process_token = std::random_device()();
  static std::atomic<unsigned> counter{0};
  auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
  return std::to_string(process_token % 1000000007) + "-" +
         std::to_string(static_cast<unsigned long long>(stamp) % 1000000007) + "-" +
         std::to_string(counter++);
}

}  // namespace

fs::path LockFileFor(const fs::path& path) {
  return path.parent_path() / ("." + NameWithoutMxo(path.filename().string()) + ".lock");
}

fs::path FollowLinks(const fs::path& path) {
  fs::path current = path;
  for (int i = 0; i < kMostLinksFollowed; ++i) {
    std::error_code error;
    if (!fs::is_symlink(fs::symlink_status(current, error))) return current;
    fs::path target = fs::read_symlink(current, error);
    if (error) return current;
    current = target.is_absolute() ? target : current.parent_path() / target;
  }
  return current;
}

FileValue<std::string> ReadWholeFile(const fs::path& path, std::uintmax_t limit) {
  std::error_code error;
  fs::file_status status = fs::status(path, error);
  if (error) return FileResultFromCode(error, path, FileAccess::kRead);
  if (!fs::is_regular_file(status)) return FileResult(FileError::kNotRegular, path);
  std::uintmax_t size = fs::file_size(path, error);
  if (!error && size > limit) return FileResult(FileError::kTooLarge, path, limit);

  errno = 0;
  File file(std::fopen(path.string().c_str(), "rb"));
  if (!file) return FileResultFromErrno(errno, path, FileAccess::kRead);
  std::string data;
  if (!error) data.reserve(static_cast<std::size_t>(size));
  char buffer[65536];
  while (true) {
    std::size_t got = std::fread(buffer, 1, sizeof buffer, file.get());
    // The file may have grown since its size was taken.
    if (data.size() + got > limit) return FileResult(FileError::kTooLarge, path, limit);
    data.append(buffer, got);
    if (got < sizeof buffer) {
      if (std::ferror(file.get())) return FileResult(FileError::kUnreadable, path);
      break;
    }
  }
  return data;
}

FileValue<std::string> ReadStream(std::istream& in, std::uintmax_t limit, const fs::path& name) {
  std::string data;
  char buffer[65536];
  while (in) {
    in.read(buffer, sizeof buffer);
    auto got = static_cast<std::size_t>(in.gcount());
    if (data.size() + got > limit) return FileResult(FileError::kTooLarge, name, limit);
    data.append(buffer, got);
  }
  if (in.bad()) return FileResult(FileError::kUnreadable, name);
  return data;
}

FileResult WriteFileAtomically(const fs::path& path, std::string_view bytes,
                               Durability durability) {
  OsFiles& os = InstalledOsFiles();
  fs::path target = FollowLinks(path);
  std::error_code error;
  fs::file_status status = fs::status(target, error);
  fs::perms permissions = fs::perms::unknown;  // a new file: the system's default
  if (!error && fs::exists(status)) {
    if (!fs::is_regular_file(status)) return FileResult(FileError::kNotRegular, path);
    if (!os.ModeAllowsWriting(target)) return FileResult(FileError::kNotWritable, path);
    permissions = status.permissions();
  }

  fs::path folder = target.parent_path();
  std::string prefix = TemporaryPrefix(target);
  RemoveStaleTemporaries(folder, prefix);
  bool sync = durability == Durability::kSynced;
  fs::path temp = folder / (prefix + UniqueTemporaryPart() + std::string(kTemporarySuffix));
  if (FileResult written = os.WriteNewFile(temp, bytes, permissions, sync); !written) {
    std::error_code ignored;
    fs::remove(temp, ignored);
    return FileResult(written.error(), path, written.limit());
  }
  fs::rename(temp, target, error);
  if (error) {
    std::error_code ignored;
    fs::remove(temp, ignored);
    return FileResultFromCode(error, path);
  }
  // The new contents are complete on the disk already; a folder that cannot be synced only
  // delays when the new name is.
  if (sync) (void)os.SyncFolder(folder.empty() ? fs::path(".") : folder);
  return {};
}

FileResult AppendToFile(const fs::path& path, std::string_view bytes) {
  FileValue<std::unique_ptr<AppendFile>> opened = InstalledOsFiles().OpenForAppend(path);
  if (!opened) return opened.result();
  AppendFile& file = **opened;
  FileValue<std::uintmax_t> old_size = file.Size();
  if (!old_size) return old_size.result();
  AppendFile::WriteOutcome outcome = file.Write(bytes);
  FileResult result = outcome.result;
  if (result) result = file.Sync();
  if (result) return {};
  // Cut back what this append wrote, unless the file has changed in other ways meanwhile.
  FileValue<std::uintmax_t> size = file.Size();
  if (size && *size == *old_size + outcome.written && *size != *old_size) {
    (void)file.Truncate(*old_size);
  }
  return FileResult(result.error(), path);
}

}  // namespace mx
