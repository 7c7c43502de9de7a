#include "common/file_io.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <memory>
#include <system_error>

namespace mx {

namespace {

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

File Open(const std::filesystem::path& path, const char* mode) {
  return File(std::fopen(path.string().c_str(), mode));
}

}  // namespace

std::optional<std::string> ReadFileLimited(const std::filesystem::path& path,
                                           std::size_t max_bytes) {
  File file = Open(path, "rb");
  if (!file) return std::nullopt;
  std::string data;
  char buffer[65536];
  while (data.size() <= max_bytes) {
    std::size_t want = std::min(sizeof buffer, max_bytes + 1 - data.size());
    std::size_t got = std::fread(buffer, 1, want, file.get());
    data.append(buffer, got);
    if (got < want) {
      if (std::ferror(file.get())) return std::nullopt;
      break;
    }
  }
  return data;
}

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path) {
  File file = Open(path, "rb");
  if (!file) return std::nullopt;
  std::string data;
  char buffer[65536];
  while (true) {
    std::size_t got = std::fread(buffer, 1, sizeof buffer, file.get());
    data.append(buffer, got);
    if (got < sizeof buffer) {
      if (std::ferror(file.get())) return std::nullopt;
      break;
    }
  }
  return data;
}

bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes) {
  static std::atomic<unsigned> counter{0};
  auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
  std::filesystem::path temp = path;
  temp += ".tmp" + std::to_string(stamp % 1000000007) + "-" + std::to_string(counter++);
  {
    File file = Open(temp, "wb");
    if (!file) return false;
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), file.get()) == bytes.size();
    ok = std::fflush(file.get()) == 0 && ok;
    if (!ok) {
      file.reset();
      std::error_code ignored;
      std::filesystem::remove(temp, ignored);
      return false;
    }
  }
  std::error_code error;
  std::filesystem::rename(temp, path, error);
  if (error) {
    std::error_code ignored;
    std::filesystem::remove(temp, ignored);
    return false;
  }
  return true;
}

bool AppendToFile(const std::filesystem::path& path, std::string_view bytes) {
  File file = Open(path, "ab");
  if (!file) return false;
  // One buffer large enough for the whole record, so the C library issues one write.
  std::string buffer(bytes.size() + 16, '\0');
  std::setvbuf(file.get(), buffer.data(), _IOFBF, buffer.size());
  bool ok = std::fwrite(bytes.data(), 1, bytes.size(), file.get()) == bytes.size();
  ok = std::fflush(file.get()) == 0 && ok;
  return std::fclose(file.release()) == 0 && ok;
}

}  // namespace mx
