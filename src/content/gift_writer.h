#pragma once

#include <string>
#include <string_view>
#include <vector>

// Writes an exercise set as GIFT for learning platforms: readings become descriptions (named
// with their title line), multiple-choice problems become multiple-choice questions with the
// feedback of every answer, matching problems become matching questions. What GIFT cannot hold
// is left out with a note: configuration items, problems without a right answer or with fewer
// than two answers, and the fixed place of an answer.
namespace mx {

struct GiftExport {
  std::string text;                // UTF-8
  std::vector<std::string> notes;  // "item N (NAME): ..." (Windows-1252)
  int questions = 0;
};

// `name` is the set's name (a resource name or a file name), used in the questions' names.
GiftExport ExportGift(std::string_view set_bytes, std::string_view name);

}  // namespace mx
