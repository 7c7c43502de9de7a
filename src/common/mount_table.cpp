#include "common/mount_table.h"

#include <array>

#include "common/text.h"

namespace mx {

namespace {

// The blank-separated fields of one line.
std::vector<std::string_view> Fields(std::string_view line) {
  std::vector<std::string_view> fields;
  std::size_t start = 0;
  while (start < line.size()) {
    std::size_t end = line.find(' ', start);
    if (end == std::string_view::npos) end = line.size();
    if (end > start) fields.push_back(line.substr(start, end - start));
    start = end + 1;
  }
  return fields;
}

bool IsOctal(char c) {
  return c >= '0' && c <= '7';
}

std::string Unescape(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\\' && i + 3 < text.size() && IsOctal(text[i + 1]) && IsOctal(text[i + 2]) &&
        IsOctal(text[i + 3])) {
      out += static_cast<char>((text[i + 1] - '0') * 64 + (text[i + 2] - '0') * 8 +
                               (text[i + 3] - '0'));
      i += 3;
    } else {
      out += text[i];
    }
  }
  return out;
}

}  // namespace

std::vector<MountEntry> ParseMountInfo(std::string_view text) {
  std::vector<MountEntry> entries;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::vector<std::string_view> fields = Fields(text.substr(start, end - start));
    start = end + 1;
    // id parent major:minor root mount-point options [optional...] - type source super-options
    std::size_t separator = 6;
    while (separator < fields.size() && fields[separator] != "-") ++separator;
    if (fields.size() < 5 || separator + 2 >= fields.size()) continue;
    entries.push_back(
        {Unescape(fields[separator + 2]), Unescape(fields[4]), Unescape(fields[separator + 1])});
  }
  return entries;
}

bool IsNetworkFileSystem(std::string_view fs_type) {
  static constexpr std::array<std::string_view, 14> kNetwork = {
      "nfs", "nfs4", "cifs", "smb3",  "smbfs",      "ncpfs",     "afs",
      "9p",  "ceph", "coda", "davfs", "fuse.sshfs", "glusterfs", "fuse.rclone"};
  for (std::string_view type : kNetwork) {
    if (fs_type == type) return true;
  }
  return false;
}

bool IsFlashDrive(const MountEntry& entry, const MountSourceFacts& facts, bool allow_images) {
  if (IsNetworkFileSystem(entry.fs_type) || entry.fs_type == "squashfs") return false;
  if (StartsWith(entry.mount_point, "/snap/") || StartsWith(entry.mount_point, "/var/lib/snapd")) {
    return false;
  }
  if (facts.loop || (!facts.block_device && facts.image_file)) return allow_images;
  if (!facts.block_device) return false;
  return facts.removable || facts.usb;
}

std::string VolumeName(std::string_view label) {
  bool blank = label.find_first_not_of(' ') == std::string_view::npos;
  if (blank || Contains(label, "NO NAME")) return "Removable Drive";
  return std::string(label);
}

}  // namespace mx
