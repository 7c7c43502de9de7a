#include "scores/score_list.h"

#include <algorithm>

#include "common/file_io.h"
#include "common/text.h"
#include "scores/score_lines.h"

namespace mx {

namespace {

// Bytes of a record before its text: the code, the salt and a blank.
constexpr std::size_t kRecordLead = 6;
// Lines this long or shorter hold no record.
constexpr std::size_t kShortestSkipped = 12;

unsigned char Folded(char c) {
  return static_cast<unsigned char>(ToLowerAscii(c));
}

// Alphabetical order ignoring letter case, byte by byte.
bool FoldedLess(std::string_view a, std::string_view b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                      [](char x, char y) { return Folded(x) < Folded(y); });
}

}  // namespace

std::string_view EntryScore(std::string_view entry) {
  std::string_view trimmed = TrimControls(entry);
  std::size_t blank = trimmed.rfind(' ');
  return blank == std::string_view::npos ? trimmed : trimmed.substr(blank + 1);
}

std::string_view EntryScoreKey(std::string_view entry) {
  std::string_view score = EntryScore(entry);
  // The score ends where the trimmed entry ends.
  std::size_t end = static_cast<std::size_t>(score.data() - entry.data()) + score.size();
  return entry.substr(0, end - score.size());
}

bool ScoreGreater(std::string_view score, std::string_view than) {
  if (score.size() != than.size()) return score.size() > than.size();
  return std::lexicographical_compare(
      than.begin(), than.end(), score.begin(), score.end(),
      [](char x, char y) { return static_cast<unsigned char>(x) < static_cast<unsigned char>(y); });
}

void SortedEntries::Add(std::string entry) {
  auto at =
      std::upper_bound(entries_.begin(), entries_.end(), entry,
                       [](const std::string& a, const std::string& b) { return FoldedLess(a, b); });
  entries_.insert(at, std::move(entry));
}

void SortedEntries::Remove(std::size_t index) {
  if (index < entries_.size()) entries_.erase(entries_.begin() + static_cast<long>(index));
}

std::optional<std::size_t> SortedEntries::FindPrefix(std::string_view prefix) const {
  // In this order the entries that begin with a prefix stand together, from the first entry
  // that is not less than the prefix.
  auto at = std::lower_bound(
      entries_.begin(), entries_.end(), prefix,
      [](const std::string& entry, std::string_view p) { return FoldedLess(entry, p); });
  if (at == entries_.end() || !StartsWithIgnoreCase(*at, prefix)) return std::nullopt;
  return static_cast<std::size_t>(at - entries_.begin());
}

ScoreListing ListScores(const std::optional<std::string>& file_bytes) {
  SortedEntries list;
  int added = 0;
  if (file_bytes) {
    ForEachTextLine(*file_bytes, [&](std::string_view line) {
      if (line.size() <= kShortestSkipped) return;
      std::string_view entry = line.substr(kRecordLead);
      std::string_view key = EntryScoreKey(entry);
      // A line without a blank has no key; it would match every entry and push out whichever
      // came first, so it only ever stands for itself.
      std::optional<std::size_t> found = key.empty() ? std::nullopt : list.FindPrefix(key);
      if (!found) {
        list.Add(std::string(entry));
        ++added;
      } else if (ScoreGreater(EntryScore(entry), EntryScore(list.entries()[*found]))) {
        list.Remove(*found);
        list.Add(std::string(entry));
      }
    });
  }
  if (added == 0) list.Add(std::string(kNoScoresListed));

  ScoreListing listing;
  listing.entries = list.entries();
  for (std::size_t i = 0; i < listing.entries.size(); ++i) {
    if (i > 0) listing.print_text += "\r\n";
    listing.print_text += listing.entries[i];
  }
  listing.spoken = kScoresSpokenIntro;
  for (char c : listing.print_text) listing.spoken += c == '\r' ? ',' : c == '\n' ? ' ' : c;
  return listing;
}

ScoreListing ReadScoreListing(const std::filesystem::path& score_file) {
  FileValue<std::string> bytes = ReadWholeFile(score_file, kMaxScoreFileBytes);
  return ListScores(bytes ? std::optional<std::string>(std::move(*bytes)) : std::nullopt);
}

}  // namespace mx
