#pragma once

#include <string>
#include <string_view>

#include "content/question_bank.h"

// Reads GIFT, the plain-text question format of learning platforms:
//
//   // a comment line
//   $CATEGORY: course/Ethics/Kant
//
//   ::Name:: Question text {
//     =right answer #feedback
//     ~wrong answer #feedback
//   }
//
//   Text without answers is a description.
//
// Questions are separated by blank lines. Multiple choice ({=right ~wrong}, also "missing word"
// questions with text after the answers), true/false ({T}, {FALSE#wrong#right}) and matching
// ({=term -> match ...}) become items; short-answer, numerical and essay questions are left out
// with a note naming their line. "\~ \= \# \{ \} \: \\" stand for the character, "\n" for a line
// break. Text marked [html] is turned into plain text.
namespace mx {

// The characters that GIFT text escapes with a backslash (the backslash itself too).
inline constexpr std::string_view kGiftSpecials = "~=#{}:\\";

BankReadResult ReadGift(std::string_view bytes);

}  // namespace mx
