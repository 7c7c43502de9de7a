#pragma once

#include <string>
#include <string_view>

// Rebuilding a score file from an e-mailed score block (see score_block_encoder.h), after mail
// programs have quoted, indented or re-flowed it.
namespace mx {

struct DecodedScoreBlock {
  bool found = false;  // a complete block: two marker lines
  std::string file_bytes;
};

// Takes the text between the first two markers and rebuilds the score file from its lines that
// begin with ten upper-case hex digits (after any quote marks and blanks). Every other line is
// dropped. A zero byte comes back as "!"; blanks at line ends are dropped.
DecodedScoreBlock DecodeScoreBlock(std::string_view text);

// CR LF, a lone CR and a lone LF each become CR LF.
std::string NormalizeLineEnds(std::string_view text);

// Undoes what mail programs do to quoted text, on text whose lines end with CR LF: every line
// loses its leading run of blanks and ">"; a line beginning with ":" (the second half of a
// record) is joined to the line before it, together with any empty lines in between, and the
// blanks at the end of a line directly before it are removed. One pass over the text.
std::string UndoMailQuoting(std::string_view text);

}  // namespace mx
