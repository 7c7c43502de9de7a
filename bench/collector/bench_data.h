#pragma once

// Data for the score processor's benchmarks: a class's score file and a full collection.
#include <filesystem>
#include <string>

#include "collector/collection_file.h"
#include "common/file_io.h"
#include "common/profile_file.h"
#include "common/random.h"
#include "scores/score_record.h"

namespace mx::bench {

inline std::string StudentLast(int i) {
  return "Lastname" + std::to_string(1000 + i);
}
inline std::string StudentFirst(int i) {
  return "First" + std::to_string(100 + i);
}
inline std::string ExerciseTitle(int i) {
  return "Exercise " + std::to_string(100 + i) + ": Ethics";
}

// students x exercises genuine records (about 1 MiB for 250 x 80).
inline std::string ClassScoreText(int students, int exercises) {
  Random random = Random::Fixed(5);
  std::string text;
  for (int s = 0; s < students; ++s) {
    for (int e = 0; e < exercises; ++e) {
      text += MakeScoreLine(StudentLast(s), StudentFirst(s), ExerciseTitle(e),
                            1 + (s * 7 + e) % 100, random);
      text += "\r\n";
    }
  }
  return text;
}

// A collection holding 250 exercises and 250 students with a score in every cell.
inline std::string FullCollectionText() {
  ProfileDocument doc;
  doc.WriteString(kMiscSection, kNumberOfSetsKey, "250");
  doc.WriteString(kMiscSection, kNumberOfPeopleKey, "250");
  doc.WriteString(kMiscSection, kCollectionVersionKey, "1");
  for (int e = 0; e < 250; ++e) {
    doc.WriteString(kSetsSection, ExerciseTitle(e), std::to_string(e + 1));
    doc.WriteString(kNumsSection, std::to_string(e + 1), ExerciseTitle(e));
  }
  for (int s = 0; s < 250; ++s) {
    std::string name = StudentLast(s) + " " + StudentFirst(s);
    std::string scores;
    for (int e = 0; e < 250; ++e) scores += static_cast<char>(kScoreByteOffset + (s + e) % 101);
    doc.WriteString(kNamesSection, name, scores);
    doc.WriteString(kPeopleSection, std::to_string(s + 1), name);
  }
  return doc.Serialize();
}

inline std::filesystem::path BenchFolder(const std::string& name) {
  std::filesystem::path folder = std::filesystem::temp_directory_path() / ("mx-bench-" + name);
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  return folder;
}

}  // namespace mx::bench
