/*
 * Opens the folder of a path in the file manager. A path that is not a directory gives way to its
 * parent, a trailing separator is dropped, and an empty result returns false.
 */
#include "ui/common/open_folder.h"

#include <QUrl>
#include <system_error>

namespace mx::ui {

bool OpenFolder(platform::UrlOpener& urls, const std::filesystem::path& path) {
  std::error_code error;
  std::filesystem::path folder = path;
  if (!std::filesystem::is_directory(folder, error)) folder = folder.parent_path();
  if (!folder.has_filename()) folder = folder.parent_path();  // "MX/" is "MX"
  if (folder.empty()) return false;
  return urls.Open(QUrl::fromLocalFile(QString::fromStdString(folder.string())));
}

}  // namespace mx::ui
