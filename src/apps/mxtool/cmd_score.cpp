// mxtool score make / score check: write a genuine score record, or check a score file line by
// line as the score processor does.
#include <string>

#include "command.h"
#include "common/cp1252.h"
#include "common/file_io.h"
#include "common/random.h"
#include "common/text.h"
#include "scores/score_file_reader.h"
#include "scores/score_lines.h"
#include "scores/score_record.h"

namespace mx::tool {
namespace {

// Takes exactly four arguments straight from the list, without ParseArguments, so a name that
// begins with "-" is taken as it is.
int Make(const std::vector<std::string>& args, Io& io) {
  if (args.size() != 4) {
    io.err << "usage: mxtool score make LAST FIRST TITLE SCORE\n";
    return 2;
  }
  std::string last, first, title;
  if (!Utf8ToCp1252(args[0], &last) || !Utf8ToCp1252(args[1], &first) ||
      !Utf8ToCp1252(args[2], &title)) {
    io.err << "mxtool score make: names and title must be Windows-1252 text\n";
    return 2;
  }
  // Control bytes are checked after conversion, on the Windows-1252 text that goes into the
  // record.
  for (const std::string* text : {&last, &first, &title}) {
    if (HasControlBytes(*text)) {
      io.err << "mxtool score make: names and title must not hold control characters\n";
      return 2;
    }
  }
  // Text that is not a number becomes 0, which falls outside the range. For example, "abc" gives 0
  // and is refused, "100" is accepted, and "101" is refused.
  int score = ParseInt(args[3]).value_or(0);
  if (score < 1 || score > 100) {
    io.err << "mxtool score make: SCORE must be a whole number from 1 to 100\n";
    return 2;
  }
  // The random source that MakeScoreLine uses for the record's salt comes from the environment;
  // per the help text, MORALIX_SEED sets it.
  Random random = Random::FromEnvironment();
  // The record and its CR LF are written as raw bytes, with no terminal conversion, so the output
  // can be appended to a score file.
  std::string line = MakeScoreLine(last, first, title, score, random) + "\r\n";
  io.out.write(line.data(), static_cast<std::streamsize>(line.size()));
  return io.out ? 0 : 1;
}

// Reads FILE (or standard input for "-") under kMaxScoreFileBytes and prints a verdict for every
// line. It returns 1 when reading fails or any line is faked, and 0 otherwise.
int Check(const std::vector<std::string>& args, Io& io) {
  if (args.size() != 1) {
    io.err << "usage: mxtool score check FILE\n";
    return 2;
  }
  std::optional<std::string> bytes = ReadInput(args[0], kMaxScoreFileBytes, "score check", io);
  if (!bytes) return 1;
  int number = 0;
  ForEachTextLine(*bytes, [&](std::string_view line) {
    CheckedScoreLine checked = CheckScoreFileLine(line);
    // The pre-increment numbers the lines from 1.
    io.out << ++number << '\t';
    switch (checked.verdict) {
      case ScoreLineVerdict::kSkipped:
        io.out << "skipped\n";
        break;
      case ScoreLineVerdict::kFaked:
        io.out << "faked\t" << TerminalField(checked.text) << '\n';
        break;
      case ScoreLineVerdict::kGenuine: {
        // A genuine line is parsed again to get its fields. TerminalField escapes tabs and line
        // ends, so the tab-separated columns stay apart.
        ScoreLine parsed = ParseScoreLine(checked.text);
        io.out << "genuine\t" << TerminalField(parsed.student) << '\t'
               << TerminalField(parsed.title) << '\t' << parsed.score << '\n';
        break;
      }
    }
  });
  // A second pass over the whole text with ReadScoreText collects the faked lines for the
  // processor's message. The exit status is 1 only when there are any.
  ScoreFileReading reading = ReadScoreText(*bytes);
  if (reading.faked.empty()) return 0;
  io.out << ForTerminal(FakedLinesMessage(reading.faked));
  return 1;
}

Register make_command(
    {"score make", "LAST FIRST TITLE SCORE",
     "print one genuine score record, as the tutor appends it to Score.mx",
     "  The record (Windows-1252 bytes) and its CR LF go to standard output, so\n"
     "  \"mxtool score make Lee Ann 'ES01 Arguments' 84 >> Score.mx\" adds a record.\n"
     "  SCORE is a whole number from 1 to 100. The salt comes from $MORALIX_SEED when set.\n"
     "  Names and title must not hold control characters.",
     Make});
Register check_command(
    {"score check", "FILE|-", "check every line of a score file as the score processor does",
     "  Prints one line per line of the file: its number, then \"genuine\" with the\n"
     "  student, title and score (-1 when the score is not a number), \"faked\" with the\n"
     "  line, or \"skipped\" (marked, blank, shorter than 12 or longer than 89 bytes),\n"
     "  separated by tabs. When there are faked lines the score processor's message\n"
     "  follows and the exit status is 1. \"-\" reads standard input; control characters\n"
     "  of the file are shown as escapes (\\x1b).",
     Check});

}  // namespace
}  // namespace mx::tool
