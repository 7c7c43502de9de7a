#pragma once

#include <filesystem>

#include "platform/services.h"

// Opening a folder in the file manager. Given a file, its folder is opened, never the file
// itself (a program would run).
namespace mx::ui {

bool OpenFolder(platform::UrlOpener& urls, const std::filesystem::path& path);

}  // namespace mx::ui
