#include "content/set_options.h"

#include "common/text.h"
#include "content/problem_grammar.h"

namespace mx {

void ApplyConfigItem(SetOptions& options, std::string_view text) {
  if (!options.sets_list.empty() || options.review_fraction != 0) return;
  options.fraction = 0;
  options.random_set = false;
  options.no_repeat = false;
  for (std::string_view raw : SplitLines(text)) {
    if (raw.empty()) continue;
    std::string line = ToUpperAscii(raw);
    std::string_view view = line;
    if (StartsWith(view, "NEXTSET=")) {
      options.next_set = std::string(view.substr(8)) + ".MC2";
    } else if (StartsWith(view, "SETS=")) {
      options.sets_list = std::string(view.substr(5));
      if (options.fraction == 0) options.fraction = 5;
    } else if (StartsWith(view, "FRACTION=")) {
      std::optional<int> value = ParseInt(TrimSpaces(view.substr(9)));
      options.fraction = (value && *value > 0 && *value <= 65535) ? *value : 5;
    } else if (StartsWith(view, "RANDOM SET")) {
      options.random_set = true;
    } else if (StartsWith(view, "NO REPEAT")) {
      options.no_repeat = true;
    }
  }
}

}  // namespace mx
