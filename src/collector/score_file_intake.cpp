#include "collector/score_file_intake.h"

#include <algorithm>
#include <system_error>

#include "common/file_io.h"
#include "scores/score_file_reader.h"

namespace mx {

namespace {

std::string Quoted(std::string_view text) {
  return "\"" + std::string(text) + "\"";
}

// Temp.ini's mask: the collection's mask, extended with "1" up to its column count (a missing
// character counts as selected), carried over title by title to Temp.ini's columns.
std::string TranslateMask(const ProfileStore& collection, int collection_columns,
                          const ProfileStore& temp, int temp_columns) {
  std::string mask = collection.ReadString(kMiscSection, kSelectionMaskKey);
  if (mask.size() < static_cast<std::size_t>(collection_columns)) {
    mask.resize(static_cast<std::size_t>(collection_columns), '1');
  }
  std::string translated(static_cast<std::size_t>(temp_columns), '0');
  for (std::size_t i = 0; i < mask.size(); ++i) {
    if (mask[i] != '1') continue;
    std::string title = collection.ReadString(kNumsSection, std::to_string(i + 1));
    if (title.empty()) continue;
    std::optional<int> column = ColumnOfTitle(temp, title);
    if (column && *column <= temp_columns) translated[static_cast<std::size_t>(*column) - 1] = '1';
  }
  return translated;
}

}  // namespace

std::string StorableTitle(std::string_view title) {
  std::string key(title);
  std::replace(key.begin(), key.end(), '=', '-');
  std::size_t first = key.find_first_not_of(" \t");
  if (first != std::string::npos && (key[first] == '[' || key[first] == ';')) key[first] = '(';
  return key;
}

CollectionMerger::CollectionMerger(ProfileStore& file, std::string label)
    : file_(file),
      label_(std::move(label)),
      columns_(ReadCollectionCount(file, kNumberOfSetsKey)),
      people_(ReadCollectionCount(file, kNumberOfPeopleKey)) {}

void CollectionMerger::Refuse(std::string message) {
  if (refused_.insert(message).second) refusals_.push_back(std::move(message));
}

bool CollectionMerger::Merge(const ScoreLine& line) {
  const std::string title = StorableTitle(line.title);
  const std::string& name = line.student;
  if (!IsStorableProfileKey(title)) {
    Refuse("A score collection cannot hold the exercise title " + Quoted(line.title) +
           ", so its scores were not recorded.");
    return false;
  }
  if (!IsStorableProfileKey(name)) {
    Refuse("A score collection cannot hold the student name " + Quoted(name) +
           ", so the scores of exercise " + Quoted(title) + " under that name were not recorded.");
    return false;
  }
  const bool new_column = !file_.HasKey(kSetsSection, title);
  const bool new_student = !file_.HasKey(kNamesSection, name);
  if (new_column && columns_ >= kMaxCollectionColumns) {
    Refuse(label_ + " already holds " + std::to_string(kMaxCollectionColumns) +
           " exercises, the most a score collection can hold, so the scores of exercise " +
           Quoted(title) + " were not recorded.");
    return false;
  }
  if (new_student && people_ >= kMaxCollectionPeople) {
    Refuse(label_ + " already holds " + std::to_string(kMaxCollectionPeople) +
           " students (erased students included), the most a score collection can hold, so the "
           "scores of " +
           name + " were not recorded.");
    return false;
  }

  std::optional<int> column;
  if (new_column) {
    ++columns_;
    std::string number = std::to_string(columns_);
    file_.WriteString(kMiscSection, kNumberOfSetsKey, number);
    file_.WriteString(kMiscSection, kCollectionVersionKey, "1");
    file_.WriteString(kSetsSection, title, number);
    file_.WriteString(kNumsSection, number, title);
    column = columns_;
  } else {
    column = ColumnOfTitle(file_, title);
  }

  std::string scores;
  if (new_student) {
    ++people_;
    file_.WriteString(kMiscSection, kNumberOfPeopleKey, std::to_string(people_));
    scores.assign(static_cast<std::size_t>(columns_), kNoScoreByte);
    file_.WriteString(kNamesSection, name, scores);
    file_.WriteString(kPeopleSection, std::to_string(people_), name);
  } else {
    scores = file_.ReadString(kNamesSection, name);
    if (scores.size() < static_cast<std::size_t>(columns_)) {
      scores.resize(static_cast<std::size_t>(columns_), kNoScoreByte);
    }
  }

  // Only a better score replaces the stored one; a score above 100 cannot come from the tutor
  // and is not stored.
  if (column && line.score >= 0 && line.score <= 100 && line.score > StoredScore(scores, *column)) {
    if (scores.size() < static_cast<std::size_t>(*column)) {
      scores.resize(static_cast<std::size_t>(*column), kNoScoreByte);
    }
    scores[static_cast<std::size_t>(*column) - 1] =
        static_cast<char>(line.score + kScoreByteOffset);
  }
  file_.WriteString(kNamesSection, name, scores);
  return true;
}

ScoreFileIntake ReadScoreTextIntoCollections(std::string_view score_text, ReadMode mode,
                                             const std::filesystem::path& collection,
                                             const std::filesystem::path& temp_ini) {
  ScoreFileIntake intake;
  intake.status = ScoreFileStatus::kRead;

  // The collection's lock first, then Temp.ini's, as every operation on both takes them, so that
  // two programs never wait for each other's second lock.
  ProfileTransaction target(collection);
  ProfileTransaction temp(temp_ini, Durability::kUnsynced);
  temp.Clear();
  CollectionMerger temp_merger(temp, temp_ini.filename().string());
  CollectionMerger target_merger(target, collection.filename().string());

  ScoreFileReading reading = ReadScoreText(score_text);
  intake.lines_read = reading.lines_read;
  intake.faked = std::move(reading.faked);
  for (const ScoreLine& line : reading.genuine) {
    if (mode == ReadMode::kRecord) target_merger.Merge(line);
    temp_merger.Merge(line);
  }

  temp.WriteString(kMiscSection, kSelectionMaskKey,
                   TranslateMask(target, target_merger.columns(), temp, temp_merger.columns()));

  std::unordered_set<std::string> told;
  for (const CollectionMerger* merger : {&target_merger, &temp_merger}) {
    for (const std::string& refusal : merger->refusals()) {
      if (told.insert(refusal).second) intake.refusals.push_back(refusal);
    }
  }
  if (mode == ReadMode::kRecord) {
    if (FileResult written = target.Commit(); !written) intake.unwritable.push_back(written);
  }
  if (FileResult written = temp.Commit(); !written) {
    intake.unwritable.push_back(written);
    std::error_code ignored;
    std::filesystem::remove(temp_ini, ignored);
  }
  return intake;
}

ScoreFileIntake ReadScoreFileIntoCollections(const std::filesystem::path& score_file, ReadMode mode,
                                             const std::filesystem::path& collection,
                                             const std::filesystem::path& temp_ini) {
  FileValue<std::string> text = ReadWholeFile(score_file, kMaxScoreFileBytes);
  if (!text) {
    std::error_code ignored;
    std::filesystem::remove(temp_ini, ignored);
    ScoreFileIntake intake;
    intake.read_failure = text.result();
    intake.status = text.result().error() == FileError::kMissing ? ScoreFileStatus::kMissing
                                                                 : ScoreFileStatus::kUnreadable;
    return intake;
  }
  return ReadScoreTextIntoCollections(*text, mode, collection, temp_ini);
}

std::vector<std::string> IntakeMessages(const ScoreFileIntake& intake) {
  std::vector<std::string> messages;
  if (!intake.faked.empty()) messages.push_back(FakedLinesMessage(intake.faked));
  if (!intake.refusals.empty()) {
    std::string text;
    for (const std::string& refusal : intake.refusals) text += refusal + "\n";
    messages.push_back(text);
  }
  for (const FileResult& failure : intake.unwritable) {
    messages.push_back(CouldNotSaveMessage(failure));
  }
  return messages;
}

}  // namespace mx
