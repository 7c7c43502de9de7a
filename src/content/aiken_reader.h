#pragma once

#include <string_view>

#include "content/question_bank.h"

// Reads Aiken, the simplest question format of learning platforms: a question, its options as
// lines "A. text" or "A) text" in letter order, and a line "ANSWER: B". Blank lines between
// questions are allowed. Aiken has no feedback.
namespace mx {

BankReadResult ReadAiken(std::string_view bytes);

// True when the text has a line "ANSWER: X" (X a capital letter): an Aiken file rather than GIFT.
bool LooksLikeAiken(std::string_view bytes);

}  // namespace mx
