#pragma once

#include <QString>
#include <filesystem>

// The one place where file paths cross between Qt and the core: a QString holds Unicode, a
// std::filesystem::path the platform's native form (bytes in the file-name encoding here, wide
// characters on Windows). Never convert a path with toStdString() or fromStdString().
namespace mx::platform {

std::filesystem::path ToPath(const QString& path);
QString PathToQString(const std::filesystem::path& path);

}  // namespace mx::platform
