#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Checks an exercise set against the format limits and the house rules for course content.
namespace mx {

enum class SetRole { kAuto, kChapter, kVocabulary, kReview, kAny };

// The role a set plays, from its resource name: a name whose letters end in "V" is a vocabulary
// set, in "R" or "Z" (and FE8) a review set, any other a chapter set. A trailing "A" or "B"
// marks another version and is ignored.
SetRole RoleFromName(std::string_view name);

struct LintFinding {
  bool warning = false;  // warnings do not fail the check
  int item = 0;          // 1-based item number (configuration items included); 0 = the set
  std::string item_name;
  int line = 0;  // line within the item text (1-based), 0 = none
  std::string message;
};

struct LintOptions {
  SetRole role = SetRole::kAuto;
  std::string name;  // resource name, for the role and the catalogue title
  // Tells whether a set named in "SETS=" exists. Empty: not checked.
  std::function<bool(const std::string&)> set_exists;
  // The catalogue title for this set, when the catalogue lists it.
  std::optional<std::string> catalogue_title;
};

std::vector<LintFinding> LintSet(std::string_view bytes, const LintOptions& options);

// One finding as a line of text (UTF-8, without a line end): "FILE:LINE: item N (NAME): message"
// when the source line of each item is known (`item_lines`, from packing a source), else
// "FILE: item N (NAME) line L: message".
std::string FindingText(std::string_view file, const LintFinding& finding,
                        const std::vector<int>& item_lines);

}  // namespace mx
