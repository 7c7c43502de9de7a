#pragma once

#include <array>
#include <string>
#include <string_view>

#include "common/random.h"

// One line of Score.mx: four authenticity-code bytes, a salt byte, a space, the last name, a
// space, the first name, ": ", the exercise title, " = " and the score in percent. The code
// depends only on the bytes from the salt (position 5) on, so any change to the salt, the names,
// the title or the score, and any change to the code itself, makes the line fail the check.
namespace mx {

struct ScoreLine {
  std::string student;  // "Last First", exactly as stored
  std::string title;
  int score = -1;  // -1 when the text after the last space is not a number
};

// The four code bytes of a line, computed from position 5 (the salt) on; the bytes at positions
// 1 to 4 never take part.
std::array<unsigned char, 4> AuthenticityCode(std::string_view line);

// A finished record (without line end). The title loses its leading and trailing spaces; the
// salt is drawn from random.
std::string MakeScoreLine(std::string_view last_name, std::string_view first_name,
                          std::string_view title, int score, Random& random);

// True when the line is at least 6 bytes long and its first four bytes are its code.
bool ScoreLineIsGenuine(std::string_view line);

// The student name is the text from position 7 up to the first ":", the title follows ": ", and
// the score is the number after the last space. A line without ":" gives an empty student name
// and the whole text as the title.
ScoreLine ParseScoreLine(std::string_view line);

}  // namespace mx
