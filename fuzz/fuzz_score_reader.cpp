// Fuzzes the score file reader: every line is skipped, faked or genuine, and what it reports
// agrees with a line-by-line check.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "scores/score_file_reader.h"
#include "scores/score_lines.h"
#include "scores/score_record.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  mx::ScoreFileReading reading = mx::ReadScoreText(bytes);

  int lines = 0;
  std::size_t genuine = 0;
  mx::ForEachTextLine(bytes, [&](std::string_view line) {
    ++lines;
    mx::CheckedScoreLine checked = mx::CheckScoreFileLine(line);
    if (checked.verdict == mx::ScoreLineVerdict::kGenuine) {
      if (!mx::ScoreLineIsGenuine(checked.text)) __builtin_trap();
      mx::ScoreLine parsed = mx::ParseScoreLine(checked.text);
      const mx::ScoreLine& read = reading.genuine.at(genuine++);
      if (parsed.student != read.student || parsed.title != read.title ||
          parsed.score != read.score) {
        __builtin_trap();
      }
    }
  });
  if (lines != reading.lines_read || genuine != reading.genuine.size()) __builtin_trap();
  for (const std::string& faked : reading.faked) {
    if (mx::ScoreLineIsGenuine(faked)) __builtin_trap();
  }
  mx::FakedLinesMessage(reading.faked);
  return 0;
}
