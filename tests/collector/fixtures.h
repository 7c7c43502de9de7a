#pragma once

// Small fixtures for the score processor's tests: temporary folders, score files made with the
// tutor's record writer, and prompts that tests answer.
#include <gtest/gtest.h>

#include <array>
#include <deque>
#include <filesystem>
#include <string>
#include <vector>

#include "collector/prompts.h"
#include "common/file_io.h"
#include "common/random.h"
#include "scores/score_record.h"
#include "temp_folder.h"

namespace mx::testing {

struct Record {
  std::string last;
  std::string first;
  std::string title;
  int score;
};

// The byte a collection stores for score s.
inline std::string ScoreByte(int s) {
  return std::string(1, static_cast<char>(s + 50));
}

// Genuine score records, one per line, each followed by CR LF.
inline std::string ScoreText(const std::vector<Record>& records) {
  Random random = Random::Fixed(11);
  std::string text;
  for (const Record& r : records) {
    text += MakeScoreLine(r.last, r.first, r.title, r.score, random) + "\r\n";
  }
  return text;
}

// A genuine line with any text after the salt and its space ("Lee Ann: Logic = x").
inline std::string SignedLine(const std::string& body) {
  std::string line = "    ! " + body;
  std::array<unsigned char, 4> code = AuthenticityCode(line);
  for (std::size_t k = 0; k < code.size(); ++k) line[k] = static_cast<char>(code[k]);
  return line;
}

inline void WriteText(const std::filesystem::path& path, const std::string& text) {
  std::filesystem::create_directories(path.parent_path());
  ASSERT_TRUE(WriteFileAtomically(path, text)) << path;
}

inline std::string ReadText(const std::filesystem::path& path) {
  return ReadWholeFile(path, kMaxScoreFileBytes).value_or("<missing>");
}

// Records every message and question; questions take their answers from a queue (No when it is
// empty).
class ScriptedPrompts : public Prompts {
 public:
  void ShowMessage(const std::string& text) override { messages.push_back(text); }
  bool AskYesNo(const std::string& text, Icon icon) override {
    questions.push_back(text);
    icons.push_back(icon);
    if (answers.empty()) return false;
    bool answer = answers.front();
    answers.pop_front();
    return answer;
  }

  std::vector<std::string> messages;
  std::vector<std::string> questions;
  std::vector<Icon> icons;
  std::deque<bool> answers;
};

}  // namespace mx::testing
