// mxtool email encode / email decode: the e-mailed score block, both ways.
#include <chrono>
#include <cstdio>
#include <ctime>
#include <string>

#include "command.h"
#include "common/cp1252.h"
#include "common/file_io.h"
#include "scores/score_block_decoder.h"
#include "scores/score_block_encoder.h"

namespace mx::tool {
namespace {

std::chrono::year_month_day Today() {
  std::time_t now = std::time(nullptr);
  // localtime returns shared storage, so the result is copied at once; tm_year counts from 1900
  // and tm_mon from 0, hence the offsets.
  std::tm local = *std::localtime(&now);
  return std::chrono::year_month_day{std::chrono::year(local.tm_year + 1900),
                                     std::chrono::month(static_cast<unsigned>(local.tm_mon + 1)),
                                     std::chrono::day(static_cast<unsigned>(local.tm_mday))};
}

// "YYYY-MM-DD".
std::optional<std::chrono::year_month_day> ParseDate(const std::string& text) {
  int year = 0;
  unsigned month = 0, day = 0;
  char dash1 = 0, dash2 = 0;
  // At most four digits of year and two each of month and day are read, and both separators must
  // be dashes.
  if (std::sscanf(text.c_str(), "%4d%c%2u%c%2u", &year, &dash1, &month, &dash2, &day) != 5 ||
      dash1 != '-' || dash2 != '-') {
    return std::nullopt;
  }
  std::chrono::year_month_day date{std::chrono::year(year), std::chrono::month(month),
                                   std::chrono::day(day)};
  // Fields in range that still name no real day, such as a 30th of February, are refused by ok().
  if (!date.ok()) return std::nullopt;
  return date;
}

int Encode(const std::vector<std::string>& args, Io& io) {
  std::optional<Arguments> parsed =
      ParseArguments(args, {{"--name", 2}, {"--date", 1}, {"-o", 1}}, 1, "email encode", io);
  if (!parsed) return 2;
  // Today is the default; the optional lets a failed --date parse replace it with nothing.
  std::optional<std::chrono::year_month_day> date = Today();
  if (parsed->Has("--date")) {
    date = ParseDate(parsed->Value("--date"));
    if (!date) {
      io.err << "mxtool email encode: the date must be YYYY-MM-DD\n";
      return 2;
    }
  }
  std::string input = parsed->positional.empty() ? "" : parsed->positional[0];
  std::vector<std::string> name = parsed->options["--name"];
  // Anything but exactly two name values leaves first empty, which leads to the usage message
  // below.
  std::string first = name.size() == 2 ? name[0] : "";
  std::string last = name.size() == 2 ? name[1] : "";
  // "-" is the default output and stands for standard output.
  std::string output = parsed->Value("-o", "-");
  if (input.empty() || first.empty()) {
    io.err << "usage: mxtool email encode FILE --name FIRST LAST [--date YYYY-MM-DD] [-o OUT]\n";
    return 2;
  }
  std::string first_bytes, last_bytes;
  // Both names have to convert to Windows-1252 bytes, the form the encoder is given.
  if (!Utf8ToCp1252(first, &first_bytes) || !Utf8ToCp1252(last, &last_bytes)) {
    io.err << "mxtool email encode: the name must be Windows-1252 text\n";
    return 2;
  }
  // A failed FileValue carries the read error, which is shown after kErrorReadingFile.
  FileValue<std::string> text = EncodeScoreFile(input, first_bytes, last_bytes, *date);
  if (!text) {
    io.err << "mxtool email encode: " << kErrorReadingFile << " ("
           << ForTerminalOrUtf8(text.result().Message("read")) << ")\n";
    return 1;
  }
  return WriteOutput(output, *text, io) ? 0 : 1;
}

int Decode(const std::vector<std::string>& args, Io& io) {
  std::optional<Arguments> parsed = ParseArguments(args, {{"-o", 1}}, 1, "email decode", io);
  if (!parsed) return 2;
  std::string input = parsed->positional.empty() ? "" : parsed->positional[0];
  std::string output = parsed->Value("-o", "-");
  // Without a file the text is read from standard input, capped at kMaxScoreFileBytes.
  std::optional<std::string> text =
      ReadInput(input.empty() ? "-" : input, kMaxScoreFileBytes, "email decode", io);
  if (!text) return 1;
  DecodedScoreBlock decoded = DecodeScoreBlock(*text);
  // found stays false unless a complete block with both marker lines is present.
  if (!decoded.found) {
    io.err << "mxtool email decode: no complete score block found (it needs two \""
           << kScoreBlockMarker << "\" lines)\n";
    return 1;
  }
  // Only the rebuilt score file bytes are written, with no message, so the output can be
  // redirected into a file.
  return WriteOutput(output, decoded.file_bytes, io) ? 0 : 1;
}

Register encode_command(
    {"email encode", "FILE --name FIRST LAST [--date YYYY-MM-DD] [-o OUT]",
     "print the e-mail text that carries a score file, as the tutor puts it on the clipboard",
     "  The text (Windows-1252, CR LF) holds the header with the student's name and the\n"
     "  date (today unless --date), the instructions, and the encoded records between two\n"
     "  \"===-==-===\" lines. The score file must hold 1 to 1,048,575 bytes.",
     Encode});
Register decode_command(
    {"email decode", "[FILE] [-o OUT]",
     "rebuild a score file from e-mail text holding a score block",
     "  Reads the text from FILE or standard input; quoting (\">\", \"> >\", \">>\"),\n"
     "  indentation, re-flowed lines and any kind of line end are undone. The score file\n"
     "  bytes go to standard output or OUT. Exits with status 1 and a message when the text\n"
     "  has no complete block.",
     Decode});

}  // namespace
}  // namespace mx::tool
