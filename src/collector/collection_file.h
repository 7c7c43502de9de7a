#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "common/profile_file.h"

// The layout of a score collection (".mxo") and of Temp.ini, which has the same layout:
//   [Misc]  "Number of sets" = N columns, "Number of people" = P students ever added,
//           "Version" = "1", "S" = selection mask (250 "0"/"1" characters, or empty)
//   [Sets]  exercise title = its column number
//   [Nums]  column number = exercise title
//   [Names] student name ("Last First") = score string, one character per column
//   [SS]    person number = student name, in the order students were first added
// A score s from 0 to 100 is stored as the byte s + 50; "!" marks a column without a score.
namespace mx {

inline constexpr int kMaxCollectionColumns = 250;
inline constexpr int kMaxCollectionPeople = 250;

inline constexpr char kMiscSection[] = "Misc";
inline constexpr char kSetsSection[] = "Sets";
inline constexpr char kNumsSection[] = "Nums";
inline constexpr char kNamesSection[] = "Names";
inline constexpr char kPeopleSection[] = "SS";
inline constexpr char kNumberOfSetsKey[] = "Number of sets";
inline constexpr char kNumberOfPeopleKey[] = "Number of people";
inline constexpr char kCollectionVersionKey[] = "Version";
inline constexpr char kSelectionMaskKey[] = "S";

inline constexpr char kNoScoreByte = '!';
inline constexpr int kScoreByteOffset = 50;

// The message when a collection-layout file could not be saved, with the reason.
std::string CouldNotSaveMessage(const FileResult& failure);

// Which file the main window shows: the one score file read last (Temp.ini) or the collection.
enum class ViewSource { kScoreFile, kCollection };

// "Number of sets" or "Number of people": 1 to 250, otherwise (missing, not a number, out of
// range) 0.
int ReadCollectionCount(const ProfileStore& file, std::string_view key);

// The column of an exercise title ("Sets"/title), when it is a valid column number 1 to 250.
std::optional<int> ColumnOfTitle(const ProfileStore& file, std::string_view title);

// The score stored for a 1-based column of a score string: 0 to 100, or -1 when the string is
// shorter or the byte is outside 50 to 150.
int StoredScore(std::string_view score_string, int column);

// The selection of exercises: flag i set when column i + 1 is selected. count is the number of
// selected exercises the views and reports use; 0 means no selection is active.
struct ExerciseSelection {
  std::array<bool, kMaxCollectionColumns> flags{};
  int count = 0;

  bool active() const { return count > 0; }
  int CountFlags() const;
};

// The flags of a mask text: a "1" at position i sets flag i, up to 250.
std::array<bool, kMaxCollectionColumns> FlagsFromMask(std::string_view mask);
// 250 characters "1"/"0", or the empty text when no flag is set.
std::string MaskFromFlags(const std::array<bool, kMaxCollectionColumns>& flags);

}  // namespace mx
