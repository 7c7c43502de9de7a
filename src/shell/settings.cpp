/*
 * Wraps one ProfileFile on kSettingsFileName in the data folder, opened with
 * Durability::kUnsynced, and reads and writes keys of the single section kSettingsSection through
 * it. A single write goes straight to WriteString. WriteSettings runs every WriteString inside one
 * Update call on the store. The integer writer turns the number into decimal text and reuses the
 * string writer, so both paths store text.
 */
#include "shell/settings.h"

namespace mx {

Settings::Settings(const std::filesystem::path& data_folder)
    : file_(data_folder / std::string(kSettingsFileName), Durability::kUnsynced) {}

std::string Settings::ReadSetting(std::string_view key, std::string_view default_value) const {
  return file_.ReadString(kSettingsSection, key, default_value);
}

int Settings::ReadSettingInt(std::string_view key, int default_value) const {
  return file_.ReadInt(kSettingsSection, key, default_value);
}

void Settings::WriteSetting(std::string_view key, std::string_view value) {
  (void)file_.WriteString(kSettingsSection, key, value);
}

void Settings::WriteSettings(
    std::initializer_list<std::pair<std::string_view, std::string_view>> key_values) {
  (void)file_.Update([&](ProfileStore& store) {
    // A value that cannot be stored is left out, as WriteSetting leaves it out.
    for (const auto& [key, value] : key_values)
      (void)store.WriteString(kSettingsSection, key, value);
    return true;
  });
}

void Settings::WriteSetting(std::string_view key, int value) {
  WriteSetting(key, std::to_string(value));
}

}  // namespace mx
