#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The "Flash drives" list of the score processor: instruction lines until the first drive
// arrives, then one entry per inserted volume. A volume is named by its mount point (where other
// systems use a drive letter) followed by " - " and its label in capitals. An entry not yet
// recorded is shown as it is; a recorded one is shown all in lower case.
namespace mx {

struct Volume {
  std::string mount_point;
  std::string label;
};

inline constexpr const char* kFlashDriveListInstructions[] = {
    " Please insert a flash", " drive! (If you already", " have one inserted,",
    " remove it and then", " insert it again.)"};

// "Removable Drive" for a label that is empty, only blanks or contains "NO NAME"; in capitals.
std::string VolumeDisplayLabel(std::string_view label);

// Whether a location (a folder path) lies on the volume mounted at mount_point.
bool LocationIsOnVolume(std::string_view location, std::string_view mount_point);

class DriveList {
 public:
  struct Entry {
    std::string mount_point;  // empty for an instruction line
    std::string label;        // the display label
    std::string instruction;  // the text of an instruction line
    bool recorded = false;

    bool is_drive() const { return !mount_point.empty(); }
    std::string Text() const;
  };

  // The list as the program starts: the five instruction lines.
  DriveList();

  const std::vector<Entry>& entries() const { return entries_; }
  std::vector<std::string> Texts() const;

  // A volume arrived: the instruction lines go, any entry of the same mount point goes, and the
  // volume is added at the end, not yet recorded. True when an entry of that mount point was
  // removed.
  bool Arrive(const Volume& volume);
  // A volume went away; true when an entry was removed.
  bool Remove(std::string_view mount_point);
  void MarkRecorded(std::string_view mount_point);

  // The mount point of the entry at index (a click on it), or nullopt for an instruction line or
  // no entry.
  std::optional<std::string> MountPointAt(std::size_t index) const;
  // The first drive entry not recorded yet (what autorecord records next).
  std::optional<std::string> FirstUnrecorded() const;
  // Whether a location is exactly the mount point of a listed volume.
  bool IsListedVolume(std::string_view location) const;
  // The mount point of the listed volume a location lies on.
  std::optional<std::string> VolumeOf(std::string_view location) const;

 private:
  std::vector<Entry> entries_;
};

}  // namespace mx
