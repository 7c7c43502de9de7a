#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "collector/prompts.h"

// Erasing a student from a score collection.
namespace mx {

inline constexpr char kHighlightStudentToEraseMessage[] =
    "Highlight the name of the student whose scores you want to erase.";

enum class EraseOutcome { kNoStudent, kDeclined, kErased, kNotWritten };

// The question asked before erasing.
std::string EraseQuestion(const std::string& name, const std::filesystem::path& collection);

// Asks, then removes the student's scores ("Names"/name, matched without regard to case) and
// every person number whose "SS" entry is the name exactly as given (letter case included).
// "Number of people", "Sets" and "Nums" stay, so the next new student gets the next number.
EraseOutcome EraseStudent(const std::optional<std::string>& highlighted,
                          const std::filesystem::path& collection, Prompts& prompts);

}  // namespace mx
