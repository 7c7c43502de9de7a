#pragma once

#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "common/profile_file.h"

// The tutor's settings file MX.ini in the data folder: one section "MX", read and written one
// key at a time. Every access opens the file anew, so what another copy of the program wrote is
// seen at once; every write replaces the file atomically.
namespace mx {

inline constexpr std::string_view kSettingsFileName = "MX.ini";
inline constexpr std::string_view kSettingsSection = "MX";

class Settings {
 public:
  explicit Settings(const std::filesystem::path& data_folder);

  const std::filesystem::path& path() const { return file_.path(); }

  // The value (at most 259 bytes), or the default when the key is missing.
  std::string ReadSetting(std::string_view key, std::string_view default_value) const;
  // The value as an integer; the default when missing or not a valid integer.
  int ReadSettingInt(std::string_view key, int default_value) const;
  // Writes the value, creating the file and section when missing. Failures are ignored.
  void WriteSetting(std::string_view key, std::string_view value);
  void WriteSetting(std::string_view key, int value);
  // Writes several values in one rewrite of the file.
  void WriteSettings(
      std::initializer_list<std::pair<std::string_view, std::string_view>> key_values);

 private:
  ProfileFile file_;
};

}  // namespace mx
