#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "content/resources.h"
#include "content/set_loader.h"

namespace mx::testing {

// The fixture sets of tests/data/sets, packed: as built-in resources (named by file stem in
// capitals) and as .MC2 files in a fresh temporary folder.
class FixtureSets {
 public:
  FixtureSets();
  ~FixtureSets();

  // Packed bytes of one fixture ("basic" -> tests/data/sets/basic.mxs).
  const std::string& Bytes(const std::string& stem) const;
  // Sources that find the fixtures as resources and as files; missing bonus library.
  SetSources Sources() const;
  // Folder holding every fixture as STEM.MC2 (stem in capitals).
  const std::filesystem::path& folder() const { return folder_; }

 private:
  std::map<std::string, std::string> bytes_;
  std::unique_ptr<ResourceIndex> index_;
  std::filesystem::path folder_;
};

// Packs a source text, failing the current test on error.
std::string Pack(const std::string& source);

}  // namespace mx::testing
