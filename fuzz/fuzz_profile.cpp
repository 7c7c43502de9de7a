// Fuzzes the profile-file parser and its edits: whatever the bytes, reading, writing and deleting
// keep the document consistent and its serialized form stable.
#include <cstddef>
#include <cstdint>
#include <string>

#include "common/profile_file.h"

namespace {

void Check(bool condition) {
  if (!condition) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string bytes(reinterpret_cast<const char*>(data), size);
  mx::ProfileDocument doc = mx::ProfileDocument::Parse(bytes);

  // Writing the document out and reading it again changes nothing.
  std::string serialized = doc.Serialize();
  Check(mx::ProfileDocument::Parse(serialized).Serialize() == serialized);

  std::size_t edits = 0;
  for (const std::string& section : doc.ReadSections()) {
    for (const std::string& key : doc.ReadKeys(section)) {
      Check(doc.ReadString(section, key).size() <= mx::kMaxProfileValueBytes);
      if (!mx::IsStorableProfileSection(section) || !mx::IsStorableProfileKey(key)) continue;
      if (++edits > 64) break;
      // A written value reads back (it has no surrounding blanks or quotes to lose).
      std::string value = "v" + std::to_string(edits) + "=[;]";
      Check(doc.WriteString(section, key, value));
      Check(doc.ReadString(section, key) == value);
      if (edits % 3 == 0) {
        // Deleting removes exactly one entry (a later duplicate of the key may come to light).
        std::size_t before = doc.ReadKeys(section).size();
        Check(doc.DeleteKey(section, key));
        Check(doc.ReadKeys(section).size() + 1 == before);
      }
    }
  }
  // A new key in a new section is found after a round trip.
  if (doc.WriteString("Fuzz Section", "Fuzz Key", "x")) {
    mx::ProfileDocument again = mx::ProfileDocument::Parse(doc.Serialize());
    Check(again.ReadString("fuzz section", "fuzz key") == "x");
  }
  return 0;
}
