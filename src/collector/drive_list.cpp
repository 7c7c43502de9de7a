#include "collector/drive_list.h"

#include <algorithm>

#include "common/mount_table.h"
#include "common/text.h"

namespace mx {

namespace {

std::string_view WithoutTrailingSeparators(std::string_view path) {
  while (path.size() > 1 && (path.back() == '/' || path.back() == '\\')) path.remove_suffix(1);
  return path;
}

}  // namespace

std::string VolumeDisplayLabel(std::string_view label) {
  return ToUpperAscii(VolumeName(label));
}

bool LocationIsOnVolume(std::string_view location, std::string_view mount_point) {
  location = WithoutTrailingSeparators(location);
  mount_point = WithoutTrailingSeparators(mount_point);
  if (mount_point.empty() || !StartsWith(location, mount_point)) return false;
  if (location.size() == mount_point.size()) return true;
  char next = location[mount_point.size()];
  return mount_point.back() == '/' || mount_point.back() == '\\' || next == '/' || next == '\\';
}

std::string DriveList::Entry::Text() const {
  if (!is_drive()) return instruction;
  std::string text = mount_point + " - " + label;
  return recorded ? ToLowerAscii(text) : text;
}

DriveList::DriveList() {
  for (const char* line : kFlashDriveListInstructions) {
    Entry entry;
    entry.instruction = line;
    entries_.push_back(entry);
  }
}

std::vector<std::string> DriveList::Texts() const {
  std::vector<std::string> texts;
  for (const Entry& entry : entries_) texts.push_back(entry.Text());
  return texts;
}

bool DriveList::Arrive(const Volume& volume) {
  std::erase_if(entries_, [](const Entry& e) { return !e.is_drive(); });
  bool removed = Remove(volume.mount_point);
  Entry entry;
  entry.mount_point = std::string(WithoutTrailingSeparators(volume.mount_point));
  entry.label = VolumeDisplayLabel(volume.label);
  entries_.push_back(entry);
  return removed;
}

bool DriveList::Remove(std::string_view mount_point) {
  std::string_view key = WithoutTrailingSeparators(mount_point);
  return std::erase_if(entries_,
                       [key](const Entry& e) { return e.is_drive() && e.mount_point == key; }) > 0;
}

void DriveList::MarkRecorded(std::string_view mount_point) {
  std::string_view key = WithoutTrailingSeparators(mount_point);
  for (Entry& entry : entries_) {
    if (entry.is_drive() && entry.mount_point == key) entry.recorded = true;
  }
}

std::optional<std::string> DriveList::MountPointAt(std::size_t index) const {
  if (index >= entries_.size() || !entries_[index].is_drive()) return std::nullopt;
  return entries_[index].mount_point;
}

std::optional<std::string> DriveList::FirstUnrecorded() const {
  for (const Entry& entry : entries_) {
    if (entry.is_drive() && !entry.recorded) return entry.mount_point;
  }
  return std::nullopt;
}

bool DriveList::IsListedVolume(std::string_view location) const {
  std::string_view key = WithoutTrailingSeparators(location);
  return std::any_of(entries_.begin(), entries_.end(),
                     [key](const Entry& e) { return e.is_drive() && e.mount_point == key; });
}

std::optional<std::string> DriveList::VolumeOf(std::string_view location) const {
  std::optional<std::string> best;
  for (const Entry& entry : entries_) {
    if (entry.is_drive() && LocationIsOnVolume(location, entry.mount_point) &&
        (!best || entry.mount_point.size() > best->size())) {
      best = entry.mount_point;
    }
  }
  return best;
}

}  // namespace mx
