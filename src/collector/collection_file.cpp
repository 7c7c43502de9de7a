#include "collector/collection_file.h"

#include <algorithm>

namespace mx {

std::string CouldNotSaveMessage(const FileResult& failure) {
  std::string text = "Sorry, but I couldn't save the scores in " + failure.path().string();
  if (failure.error() == FileError::kOther) return text + ". Your disk may be bad (or full).";
  return text + ": " + failure.Reason() + ".";
}

int ReadCollectionCount(const ProfileStore& file, std::string_view key) {
  int value = file.ReadInt(kMiscSection, key, 0);
  return value >= 1 && value <= kMaxCollectionColumns ? value : 0;
}

std::optional<int> ColumnOfTitle(const ProfileStore& file, std::string_view title) {
  int column = file.ReadInt(kSetsSection, title, 0);
  if (column < 1 || column > kMaxCollectionColumns) return std::nullopt;
  return column;
}

int StoredScore(std::string_view score_string, int column) {
  if (column < 1 || static_cast<std::size_t>(column) > score_string.size()) return -1;
  int value = static_cast<unsigned char>(score_string[static_cast<std::size_t>(column) - 1]) -
              kScoreByteOffset;
  return value >= 0 && value <= 100 ? value : -1;
}

int ExerciseSelection::CountFlags() const {
  return static_cast<int>(std::count(flags.begin(), flags.end(), true));
}

std::array<bool, kMaxCollectionColumns> FlagsFromMask(std::string_view mask) {
  std::array<bool, kMaxCollectionColumns> flags{};
  for (std::size_t i = 0; i < mask.size() && i < flags.size(); ++i) flags[i] = mask[i] == '1';
  return flags;
}

std::string MaskFromFlags(const std::array<bool, kMaxCollectionColumns>& flags) {
  if (std::none_of(flags.begin(), flags.end(), [](bool f) { return f; })) return {};
  std::string mask(flags.size(), '0');
  for (std::size_t i = 0; i < flags.size(); ++i) {
    if (flags[i]) mask[i] = '1';
  }
  return mask;
}

}  // namespace mx
