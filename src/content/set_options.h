#pragma once

#include <string>
#include <string_view>

// The options that chain sets into one exercise. They live as long as the program.
namespace mx {

struct SetOptions {
  std::string next_set;     // upper case, ends in ".MC2"; empty when none is pending
  std::string sets_list;    // names separated by spaces, upper case; "!" when used up
  int fraction = 0;         // 0 = none
  int review_fraction = 0;  // copied from fraction at the start of every load
  bool random_set = false;
  bool no_repeat = false;
  std::string set_folder;  // ends with a path separator; empty while none is known
  bool from_resources = true;

  bool SetsListActive() const { return !sets_list.empty() && sets_list != "!"; }
};

// Applies one configuration item's text. Does nothing while a sets list is present (even "!")
// or a review fraction is in force.
void ApplyConfigItem(SetOptions& options, std::string_view text);

}  // namespace mx
