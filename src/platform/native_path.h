#pragma once

#include <QString>
#include <filesystem>
#include <string>

// Paths and path texts between Qt and the core: the file system's own encoding on both sides
// (UTF-8 here), never Windows-1252.
namespace mx::platform {

inline QString FromNativePath(const std::string& path) {
  return QString::fromStdString(path);
}
inline QString FromNativePath(const std::filesystem::path& path) {
  return QString::fromStdString(path.string());
}
inline std::string ToNativePath(const QString& path) {
  return path.toStdString();
}

}  // namespace mx::platform
