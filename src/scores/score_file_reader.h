#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "scores/score_record.h"

// The score processor's reading of a score file: which lines count, which are genuine, and the
// one message that lists the faked ones.
namespace mx {

enum class ScoreLineVerdict { kSkipped, kFaked, kGenuine };

struct CheckedScoreLine {
  ScoreLineVerdict verdict = ScoreLineVerdict::kSkipped;
  std::string_view text;  // the line without the bytes 0..32 around it (empty when skipped)
};

// Lines holding "QUIRKVbn" or "SCORE.MX", and lines shorter than 12 or longer than 89 bytes, are
// skipped; the rest are trimmed of bytes 0..32 at both ends and checked.
CheckedScoreLine CheckScoreFileLine(std::string_view line);

struct ScoreFileReading {
  int lines_read = 0;              // every line read counts (recorded, skipped or faked)
  std::vector<ScoreLine> genuine;  // parsed genuine lines, in file order
  std::vector<std::string> faked;  // each faked line once, in order of first appearance
};

ScoreFileReading ReadScoreText(std::string_view file_bytes);

// "These scores are faked ..." followed by the lines; empty when there are none.
std::string FakedLinesMessage(const std::vector<std::string>& faked);

}  // namespace mx
