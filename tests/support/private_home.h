#pragma once

#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <system_error>

// A home of its own for one test of a program that looks in the user's folders: HOME, the XDG
// data, config, cache and runtime folders and a desktop folder, all below one base folder that
// the test owns. The variables are restored when it goes.
namespace mx::testing {

class PrivateHome {
 public:
  explicit PrivateHome(const std::filesystem::path& base)
      : home_(base / "home"),
        data_(home_ / ".local" / "share"),
        config_(home_ / ".config"),
        cache_(home_ / ".cache"),
        runtime_(base / "runtime"),
        desktop_(home_ / "Desktop") {
    for (const auto& folder : {data_, config_, cache_, runtime_, desktop_}) {
      std::filesystem::create_directories(folder);
    }
    std::error_code ignored;
    std::filesystem::permissions(runtime_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::replace, ignored);
    Set("HOME", home_);
    Set("XDG_DATA_HOME", data_);
    Set("XDG_CONFIG_HOME", config_);
    Set("XDG_CACHE_HOME", cache_);
    Set("XDG_RUNTIME_DIR", runtime_);
  }
  ~PrivateHome() {
    for (const auto& [name, value] : saved_) {
      if (value) {
        setenv(name.c_str(), value->c_str(), 1);
      } else {
        unsetenv(name.c_str());
      }
    }
  }
  PrivateHome(const PrivateHome&) = delete;
  PrivateHome& operator=(const PrivateHome&) = delete;

  const std::filesystem::path& home() const { return home_; }
  const std::filesystem::path& data() const { return data_; }
  const std::filesystem::path& config() const { return config_; }
  const std::filesystem::path& runtime() const { return runtime_; }
  // $HOME/Desktop, where the desktop folder is when no user-dirs file names another.
  const std::filesystem::path& desktop() const { return desktop_; }

 private:
  void Set(const std::string& name, const std::filesystem::path& value) {
    const char* old = std::getenv(name.c_str());
    saved_.emplace(name, old != nullptr ? std::optional<std::string>(old) : std::nullopt);
    setenv(name.c_str(), value.c_str(), 1);
  }

  std::filesystem::path home_;
  std::filesystem::path data_;
  std::filesystem::path config_;
  std::filesystem::path cache_;
  std::filesystem::path runtime_;
  std::filesystem::path desktop_;
  std::map<std::string, std::optional<std::string>> saved_;
};

}  // namespace mx::testing
