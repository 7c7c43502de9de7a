#include "scores/score_file_reader.h"

#include <unordered_set>

#include "common/text.h"
#include "scores/score_lines.h"

namespace mx {

namespace {

constexpr std::size_t kShortestLine = 12;
constexpr std::size_t kLongestLine = 89;

}  // namespace

CheckedScoreLine CheckScoreFileLine(std::string_view line) {
  CheckedScoreLine checked;
  if (Contains(line, "QUIRKVbn") || Contains(line, "SCORE.MX")) return checked;
  if (line.size() < kShortestLine || line.size() > kLongestLine) return checked;
  checked.text = TrimControls(line);
  checked.verdict =
      ScoreLineIsGenuine(checked.text) ? ScoreLineVerdict::kGenuine : ScoreLineVerdict::kFaked;
  return checked;
}

ScoreFileReading ReadScoreText(std::string_view file_bytes) {
  ScoreFileReading reading;
  std::unordered_set<std::string_view> faked_seen;
  ForEachTextLine(file_bytes, [&](std::string_view line) {
    ++reading.lines_read;
    CheckedScoreLine checked = CheckScoreFileLine(line);
    switch (checked.verdict) {
      case ScoreLineVerdict::kSkipped:
        break;
      case ScoreLineVerdict::kGenuine:
        reading.genuine.push_back(ParseScoreLine(checked.text));
        break;
      case ScoreLineVerdict::kFaked:
        if (faked_seen.insert(checked.text).second) reading.faked.emplace_back(checked.text);
        break;
    }
  });
  return reading;
}

std::string FakedLinesMessage(const std::vector<std::string>& faked) {
  if (faked.empty()) return {};
  std::string message = "These scores are faked (or perhaps miswritten to the disk):\n\n";
  for (const std::string& line : faked) {
    message += line;
    message += '\n';
  }
  return message;
}

}  // namespace mx
