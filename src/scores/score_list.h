#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The student's best scores as the scores dialog lists them: one entry per person and exercise
// (a record's text from its seventh character on), in alphabetical order ignoring letter case,
// each with the highest score found in the score file.
namespace mx {

inline constexpr std::string_view kNoScoresListed = "No scores are listed.";
inline constexpr std::string_view kScoresSpokenIntro =
    "I will now read your highest score on each exercise. Hit Alt plus zero to repeat this "
    "message, or ENTER to end the reading of scores. ";

// The score of an entry: its last blank-separated word, once bytes below 33 are trimmed from
// both ends.
std::string_view EntryScore(std::string_view entry);
// The entry with its score cut off the end; it keeps the " = " before the score.
std::string_view EntryScoreKey(std::string_view entry);
// Scores compare as digit strings: the longer is greater, strings of equal length compare byte by
// byte. So "100" beats "99", and an equal score is not greater.
bool ScoreGreater(std::string_view score, std::string_view than);

// Entries kept in alphabetical order ignoring letter case; an entry equal to others goes after
// them.
class SortedEntries {
 public:
  void Add(std::string entry);
  void Remove(std::size_t index);
  // The first entry (in list order) that begins with the prefix, ignoring letter case.
  std::optional<std::size_t> FindPrefix(std::string_view prefix) const;
  const std::vector<std::string>& entries() const { return entries_; }

 private:
  std::vector<std::string> entries_;
};

struct ScoreListing {
  std::vector<std::string> entries;  // in list order
  std::string print_text;            // the entries joined by CR LF (the text that is printed)
  std::string spoken;                // the message read aloud in auditory mode
};

// The listing of a score file's bytes; nullopt stands for a file that could not be read. Lines
// of 12 bytes or fewer are passed over; a record of a person and exercise already listed
// replaces the listed entry only with a greater score. An empty listing holds kNoScoresListed.
ScoreListing ListScores(const std::optional<std::string>& file_bytes);

// Reads the score file and lists it.
ScoreListing ReadScoreListing(const std::filesystem::path& score_file);

}  // namespace mx
