#pragma once

#include <stdlib.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <system_error>

// Gives a window test its own desktop: a fresh home folder with its own XDG data, config, cache
// and runtime folders (the runtime folder private, as desktops make it) and a Desktop folder,
// so that no test reads or writes the user's settings, data or desktop. MORALIX_DATA is unset,
// so the programs choose their data folder inside this home. The environment is restored at the
// end.
namespace mx::testing {

class DesktopHome {
 public:
  DesktopHome() {
    std::string pattern = (std::filesystem::temp_directory_path() / "mx-home-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) std::abort();
    root_ = pattern;
    Set("HOME", root_);
    Set("XDG_DATA_HOME", root_ / ".local" / "share");
    Set("XDG_CONFIG_HOME", root_ / ".config");
    Set("XDG_CACHE_HOME", root_ / ".cache");
    Set("XDG_RUNTIME_DIR", root_ / "runtime");
    Unset("MORALIX_DATA");
    std::filesystem::create_directories(desktop());
    std::filesystem::permissions(runtime(), std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::replace);
  }
  ~DesktopHome() {
    for (const auto& [name, value] : saved_) {
      if (value) {
        setenv(name.c_str(), value->c_str(), 1);
      } else {
        unsetenv(name.c_str());
      }
    }
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
  }
  DesktopHome(const DesktopHome&) = delete;
  DesktopHome& operator=(const DesktopHome&) = delete;

  const std::filesystem::path& home() const { return root_; }
  std::filesystem::path data_home() const { return root_ / ".local" / "share"; }
  std::filesystem::path config_home() const { return root_ / ".config"; }
  std::filesystem::path runtime() const { return root_ / "runtime"; }
  std::filesystem::path desktop() const { return root_ / "Desktop"; }
  // The data folder both programs choose in this home ("MX" below the user's data folder).
  std::filesystem::path data_folder() const { return data_home() / "Moralix" / "MX" / ""; }

 private:
  void Remember(const std::string& name) {
    if (saved_.count(name) != 0) return;
    const char* value = getenv(name.c_str());
    saved_[name] = value != nullptr ? std::optional<std::string>(value) : std::nullopt;
  }
  void Set(const std::string& name, const std::filesystem::path& folder) {
    Remember(name);
    std::filesystem::create_directories(folder);
    setenv(name.c_str(), folder.c_str(), 1);
  }
  void Unset(const std::string& name) {
    Remember(name);
    unsetenv(name.c_str());
  }

  std::filesystem::path root_;
  std::map<std::string, std::optional<std::string>> saved_;
};

}  // namespace mx::testing
