#pragma once

#include <string>
#include <string_view>
#include <vector>

// The system's table of mounted file systems, and which of its entries are flash drives (the
// volumes a student brings: removable or USB block devices).
namespace mx {

struct MountEntry {
  std::string source;       // the device or image mounted ("/dev/sdb1"), or the file system's name
  std::string mount_point;  // where it is mounted
  std::string fs_type;      // "vfat", "ext4", "fuse.fusefat", "nfs4" ...
};

// The entries of a mount table in the form of /proc/self/mountinfo, in order. Blanks and
// backslashes in names come escaped as octal ("\040") and are unescaped.
std::vector<MountEntry> ParseMountInfo(std::string_view text);

// What the system tells about the source of a mount.
struct MountSourceFacts {
  bool block_device = false;  // a disk or partition
  bool removable = false;     // the kernel marks its disk as removable
  bool usb = false;           // its disk sits on a USB bus
  bool loop = false;          // a loop device (a disk image)
  bool image_file = false;    // the source is a regular file (a disk image mounted through FUSE)
};

// Network file systems never count as flash drives.
bool IsNetworkFileSystem(std::string_view fs_type);

// A flash drive is a removable or USB block device. Network, snap and loop mounts are not;
// loop and FUSE-mounted disk images count only when images are allowed (tests use them in the
// place of real drives).
bool IsFlashDrive(const MountEntry& entry, const MountSourceFacts& facts, bool allow_images);

// The name a volume is shown by: its label, or "Removable Drive" when the label is empty, only
// blanks or holds "NO NAME" (the label some systems give an unnamed FAT volume).
std::string VolumeName(std::string_view label);

}  // namespace mx
