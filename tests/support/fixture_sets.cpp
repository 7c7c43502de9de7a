#include "fixture_sets.h"

#include <gtest/gtest.h>

#include <random>

#include "common/file_io.h"
#include "common/text.h"
#include "content/set_source.h"

namespace mx::testing {

std::string Pack(const std::string& source) {
  PackResult packed = PackSetSource(source);
  EXPECT_TRUE(packed.ok) << packed.error;
  return packed.bytes;
}

FixtureSets::FixtureSets() {
  std::filesystem::path data = std::filesystem::path(MX_TEST_DATA) / "sets";
  std::random_device device;
  folder_ = std::filesystem::temp_directory_path() /
            ("mx-fixtures-" + std::to_string(device()) + std::to_string(device()));
  std::filesystem::create_directories(folder_);
  std::vector<ResourceEntry> entries;
  for (const auto& entry : std::filesystem::directory_iterator(data)) {
    if (entry.path().extension() != ".mxs") continue;
    std::string stem = ToUpperAscii(entry.path().stem().string());
    FileValue<std::string> source = ReadWholeFile(entry.path(), kMaxSetSourceBytes);
    EXPECT_TRUE(source.ok()) << entry.path();
    bytes_[stem] = Pack(source.value_or(""));
    EXPECT_TRUE(WriteFileAtomically(folder_ / (stem + ".MC2"), bytes_[stem]));
  }
  for (const auto& [stem, bytes] : bytes_) entries.push_back({"MX", stem, bytes});
  index_ = std::make_unique<ResourceIndex>(std::move(entries));
}

FixtureSets::~FixtureSets() {
  std::error_code ignored;
  std::filesystem::remove_all(folder_, ignored);
}

const std::string& FixtureSets::Bytes(const std::string& stem) const {
  return bytes_.at(ToUpperAscii(stem));
}

SetSources FixtureSets::Sources() const {
  SetSources sources;
  sources.builtin = index_.get();
  return sources;
}

}  // namespace mx::testing
