#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "collector/collection_file.h"
#include "scores/score_record.h"

// Reading a student's score file into the collection and into Temp.ini.
namespace mx {

// View: only Temp.ini is rebuilt (showing one score file). Record: the collection gets the
// score file's best scores too.
enum class ReadMode { kView, kRecord };

enum class ScoreFileStatus { kRead, kMissing, kUnreadable };

struct ScoreFileIntake {
  ScoreFileStatus status = ScoreFileStatus::kMissing;
  int lines_read = 0;                  // every line of the file, whatever became of it
  std::vector<std::string> faked;      // each faked line once
  std::vector<std::string> refusals;   // scores that could not be recorded, one line each
  std::vector<FileResult> unwritable;  // files whose changes could not be saved, and why
  FileResult read_failure;             // why the score file could not be read (not kRead)
};

// An exercise title as a collection keeps it: a title is a key of "Sets", and a key cannot hold
// "=" or begin with "[" or ";", so "=" becomes "-" and such a first character becomes "(".
std::string StorableTitle(std::string_view title);

// Merges genuine score lines into one file of the collection layout, keeping each student's
// best score per exercise. A file that already numbers 250 exercises or 250 students refuses a
// line that would add one more: nothing of that line is written and the counts stay valid.
class CollectionMerger {
 public:
  // label names the file in refusal messages ("Data.mxo").
  CollectionMerger(ProfileStore& file, std::string label);

  // False when the line was refused (the reason is added to refusals()).
  bool Merge(const ScoreLine& line);

  int columns() const { return columns_; }
  int people() const { return people_; }
  const std::vector<std::string>& refusals() const { return refusals_; }

 private:
  void Refuse(std::string message);

  ProfileStore& file_;
  std::string label_;
  int columns_ = 0;
  int people_ = 0;
  std::vector<std::string> refusals_;
  std::unordered_set<std::string> refused_;
};

// Rebuilds Temp.ini from the score file and, in mode record, merges the file into the
// collection; then writes Temp.ini's selection mask translated from the collection's. Each file
// is one transaction (the collection's lock, then Temp.ini's, held until both are written), so
// programs recording into one collection at once never lose each other's students. A missing,
// unreadable or oversize score file leaves Temp.ini deleted and the collection untouched.
ScoreFileIntake ReadScoreFileIntoCollections(const std::filesystem::path& score_file, ReadMode mode,
                                             const std::filesystem::path& collection,
                                             const std::filesystem::path& temp_ini);

// The same for score text already in memory.
ScoreFileIntake ReadScoreTextIntoCollections(std::string_view score_text, ReadMode mode,
                                             const std::filesystem::path& collection,
                                             const std::filesystem::path& temp_ini);

// The messages to show after a reading, in order: the faked lines, the refused scores, the
// files that could not be written. Empty when there is nothing to tell.
std::vector<std::string> IntakeMessages(const ScoreFileIntake& intake);

}  // namespace mx
