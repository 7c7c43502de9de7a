// Linked into every test and benchmark program: the real file operations, installed before
// main() runs. Tests that need failures install a fake over them with ScopedOsFiles.
#include "os/native_files.h"

namespace {

const bool installed = (mx::os::InstallNativeFiles(), true);

}  // namespace
