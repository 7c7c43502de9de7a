#include "collector/selection.h"

#include <algorithm>

#include "common/text.h"

namespace mx {

namespace {

constexpr std::size_t kMaxHighlightedEntries = 1024;

ExerciseSelection SelectIn(const std::vector<std::string>& highlighted, ProfileStore& file) {
  ExerciseSelection selection;
  std::size_t fetched = std::min(highlighted.size(), kMaxHighlightedEntries);
  for (std::size_t i = 0; i < fetched; ++i) {
    std::optional<int> column = ColumnOfTitle(file, TitleOfListEntry(highlighted[i]));
    if (column) selection.flags[static_cast<std::size_t>(*column) - 1] = true;
  }
  file.WriteString(kMiscSection, kSelectionMaskKey, MaskFromFlags(selection.flags));
  selection.count = selection.CountFlags();
  return selection;
}

}  // namespace

ExerciseSelection ReloadSelection(const ExerciseSelection& previous, std::string_view mask) {
  ExerciseSelection selection;
  selection.flags = FlagsFromMask(mask);
  int set = selection.CountFlags();
  if (set == 0) return ExerciseSelection{};
  selection.count = previous.active() ? set : 0;
  return selection;
}

std::string TitleOfListEntry(std::string_view entry) {
  std::size_t equals = entry.find('=');
  if (equals != std::string_view::npos) entry = entry.substr(0, equals);
  while (!entry.empty() && entry.back() == ' ') entry.remove_suffix(1);
  return std::string(entry);
}

ExerciseSelection SelectExercises(const std::vector<std::string>& highlighted,
                                  const ExerciseSelection& previous, ViewSource view,
                                  ProfileStore& collection, ProfileStore& temp_ini) {
  if (highlighted.empty()) {
    ExerciseSelection kept = previous;
    kept.count = kept.CountFlags();
    return kept;
  }
  ExerciseSelection in_collection = SelectIn(highlighted, collection);
  ExerciseSelection in_temp = SelectIn(highlighted, temp_ini);
  return view == ViewSource::kCollection ? in_collection : in_temp;
}

}  // namespace mx
