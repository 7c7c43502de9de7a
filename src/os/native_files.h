#pragma once

#include "common/os_files.h"

// The operating system's implementation of the core's file operations.
namespace mx::os {

OsFiles& NativeFiles();

// Installs NativeFiles() for the whole program; the first thing each main() does.
void InstallNativeFiles();

}  // namespace mx::os
