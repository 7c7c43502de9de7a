#include "shell/recent_files.h"

#include "common/cp1252.h"
#include "common/profile_file.h"
#include "common/text.h"
#include "shell/settings.h"

namespace mx {

namespace {

std::string FileKey(std::size_t index) {
  return "File" + std::to_string(index + 1);
}

bool Pinned(std::string_view entry) {
  return StartsWith(entry, kPinMark);
}

}  // namespace

std::string_view RecentEntryFile(std::string_view entry) {
  return Pinned(entry) ? entry.substr(kPinMark.size()) : entry;
}

RecentEntries RememberFile(RecentEntries entries, std::string_view path,
                           const std::function<bool(std::string_view file)>& exists) {
  std::string item(path);
  if (!Pinned(item)) {
    std::string pinned = std::string(kPinMark) + item;
    for (const std::string& entry : entries) {
      if (EqualsIgnoreCase(entry, pinned)) item = pinned;
    }
  }
  for (std::string& entry : entries) {
    if (!entry.empty() && !exists(RecentEntryFile(entry))) entry.clear();
  }
  // Three passes move empty entries toward the end, as far as three places each.
  for (int pass = 0; pass < 3; ++pass) {
    for (std::size_t i = 0; i + 1 < kRecentFileCount; ++i) {
      if (entries[i].empty()) std::swap(entries[i], entries[i + 1]);
    }
  }
  // The slot that receives the path: the last one, or the last unpinned one when the list is
  // full; an entry of the same file moves up from its own place instead.
  std::size_t slot = kRecentFileCount - 1;
  bool all_pinned = false;
  if (!entries[slot].empty()) {
    while (slot > 0 && Pinned(entries[slot])) --slot;
    all_pinned = Pinned(entries[slot]);
  }
  for (std::size_t i = 0; i < kRecentFileCount; ++i) {
    if (EqualsIgnoreCase(entries[i], item)) {
      slot = i;
      all_pinned = false;
    }
  }
  if (all_pinned) {
    // Only one pin can give way: the last one, so the other seventeen stay where they are.
    entries.back() = std::move(item);
    return entries;
  }
  for (std::size_t i = slot; i > 0; --i) entries[i] = std::move(entries[i - 1]);
  entries[0] = std::move(item);
  return entries;
}

RecentEntries ReadRecentFiles(const std::filesystem::path& settings_file) {
  ProfileDocument document = ProfileFile(settings_file).Load();
  RecentEntries entries;
  for (std::size_t i = 0; i < kRecentFileCount; ++i) {
    entries[i] = document.ReadString(kSettingsSection, FileKey(i));
  }
  return entries;
}

void RememberFile(const std::filesystem::path& settings_file, std::string_view path) {
  ProfileTransaction settings(settings_file);
  RecentEntries entries;
  for (std::size_t i = 0; i < kRecentFileCount; ++i) {
    entries[i] = settings.ReadString(kSettingsSection, FileKey(i));
  }
  entries = RememberFile(std::move(entries), path, [](std::string_view file) {
    std::error_code error;
    return std::filesystem::exists(PathFromCp1252(file), error);
  });
  for (std::size_t i = 0; i < kRecentFileCount; ++i) {
    settings.WriteString(kSettingsSection, FileKey(i), entries[i]);
  }
  (void)settings.Commit();
}

std::vector<RecentFile> RecentFileList(const RecentEntries& entries) {
  std::vector<RecentFile> list;
  for (const std::string& entry : entries) {
    if (!entry.empty()) list.push_back({std::string(RecentEntryFile(entry)), Pinned(entry)});
  }
  return list;
}

}  // namespace mx
