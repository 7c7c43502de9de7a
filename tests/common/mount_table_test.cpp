/*
 * Tests two steps of telling flash drives apart. ParseMountInfo turns mountinfo-format text into
 * entries, taking the mount point from the fifth field and the type and source from after the " -
 * " separator. It decodes octal escapes along the way. IsFlashDrive then judges one entry together
 * with facts gathered about its source. An allow_images flag lets loop devices and image files
 * count as drives in tests.
 */
#include "common/mount_table.h"

#include <gtest/gtest.h>

namespace mx {
namespace {

TEST(MountTableTest, ReadsMountInfoLines) {
  // The line without fields must be dropped rather than fail the parse, so only 3 entries remain.
  // "\040" (octal 40, a space) and "\134" (octal 134, a backslash) must come out decoded. Optional
  // fields such as "shared:40 master:2" before the separator are skipped.
  std::vector<MountEntry> entries = ParseMountInfo(
      "22 1 8:1 / / rw,relatime shared:1 - ext4 /dev/sda1 rw\n"
      "90 22 8:17 / /media/ann/MY\\040STICK rw,nosuid shared:40 master:2 - vfat /dev/sdb1 rw\n"
      "91 22 0:50 / /mnt/img rw - fuse.fusefat /tmp/a\\134b.img rw\n"
      "broken line\n");
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[0].mount_point, "/");
  EXPECT_EQ(entries[1].mount_point, "/media/ann/MY STICK");
  EXPECT_EQ(entries[1].source, "/dev/sdb1");
  EXPECT_EQ(entries[1].fs_type, "vfat");
  EXPECT_EQ(entries[2].source, "/tmp/a\\b.img");
  EXPECT_EQ(entries[2].fs_type, "fuse.fusefat");
}

TEST(MountTableTest, OnlyRemovableAndUsbDisksAreFlashDrives) {
  MountEntry stick{"/dev/sdb1", "/media/ann/STICK", "vfat"};
  struct Case {
    const char* name;
    MountEntry entry;
    MountSourceFacts facts;
    bool allow_images;
    bool flash_drive;
  };
  // A block device counts only when it is removable or on USB. Loop devices and image files count
  // only when allow_images is set. Network types, tmpfs and squashfs snaps never count, even with
  // the removable flag or allow_images.
  const Case cases[] = {
      {"removable disk", stick, {.block_device = true, .removable = true}, false, true},
      {"usb disk", stick, {.block_device = true, .usb = true}, false, true},
      {"fixed disk", stick, {.block_device = true}, false, false},
      {"network share", {"srv:/home", "/net", "nfs4"}, {}, false, false},
      {"removable flag on a network type", {"x", "/n", "cifs"}, {.removable = true}, true, false},
      {"snap",
       {"/dev/loop3", "/snap/core/1", "squashfs"},
       {.block_device = true, .loop = true},
       true,
       false},
      {"loop image",
       {"/dev/loop0", "/mnt/t", "ext4"},
       {.block_device = true, .loop = true},
       false,
       false},
      {"loop image in a test",
       {"/dev/loop0", "/mnt/t", "ext4"},
       {.block_device = true, .loop = true},
       true,
       true},
      {"fuse image in a test",
       {"/tmp/a.img", "/mnt/f", "fuse.fusefat"},
       {.image_file = true},
       true,
       true},
      {"tmpfs", {"tmpfs", "/run", "tmpfs"}, {}, true, false},
  };
  for (const Case& c : cases) {
    // The case name is printed with a failure so the failing row can be found.
    EXPECT_EQ(IsFlashDrive(c.entry, c.facts, c.allow_images), c.flash_drive) << c.name;
  }
}

}  // namespace
}  // namespace mx
