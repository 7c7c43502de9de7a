// Fuzzes the e-mailed score block decoder: no crash or hang on any text; the one-pass quoting
// clean-up agrees with the straightforward one; and the rebuilt file, with its last line ended,
// goes back through the encoder: encoded and decoded again it comes back byte for byte, unless
// it holds something no block can carry (see RoundTrips).
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "mail_quoting_reference.h"
#include "scores/score_block_decoder.h"
#include "scores/score_block_encoder.h"

namespace {

bool IsLineEnd(char c) {
  return c == '\r' || c == '\n';
}

// Whether a file comes back unchanged from the encoder and the decoder. The hex digits of a
// record can stand for any byte, so a rebuilt file may hold lone line-end bytes, short lines or
// blanks at line ends, none of which an encoded block can carry; and a blank directly before the
// colon the encoder puts on a new line is taken for a mail program's re-flowing blank; and a
// line whose encoded text to the end of the block is shorter than 13 characters is dropped.
bool RoundTrips(const std::string& file) {
  if (!file.empty() && IsLineEnd(file.front())) return false;
  std::size_t remaining = 0;
  std::size_t column = 0;
  for (char c : file) {
    column = IsLineEnd(c) ? 0 : column + 1;
    remaining += column >= 1 && column <= 5 ? 2 : 1;
  }
  column = 0;
  bool colon_to_come = true;
  for (std::size_t i = 0; i < file.size(); ++i) {
    char c = file[i];
    if (c == '\r' && (i + 1 == file.size() || file[i + 1] != '\n')) return false;
    if (c == '\n' && (i == 0 || file[i - 1] != '\r')) return false;
    if (IsLineEnd(c)) {
      if (column != 0 && (column < 5 || file[i - 1] == ' ')) return false;
      column = 0;
      colon_to_come = true;
    } else {
      ++column;
      if (column == 1 && remaining < 13) return false;
      if (column >= 7 && c == ':' && colon_to_come && file[i - 1] == ' ') return false;
      if (column >= 6 && c == ':') colon_to_come = false;
    }
    remaining -= column >= 1 && column <= 5 ? 2 : 1;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);

  if (size <= 4096 &&
      mx::UndoMailQuoting(text) != mx::test::ReferenceUndoMailQuoting(std::string(text))) {
    __builtin_trap();
  }

  mx::DecodedScoreBlock decoded = mx::DecodeScoreBlock(text);
  if (!decoded.found && !decoded.file_bytes.empty()) __builtin_trap();

  std::string file = decoded.file_bytes;
  if (!file.empty() && !IsLineEnd(file.back())) file += "\r\n";
  if (RoundTrips(file)) {
    using namespace std::chrono;
    std::string block =
        mx::EncodeScoreBlock(file, "Fuzz", "Tester", year_month_day{year(2026), December, day(12)});
    mx::DecodedScoreBlock again = mx::DecodeScoreBlock(block);
    if (!again.found || again.file_bytes != file) __builtin_trap();
  }
  return 0;
}
