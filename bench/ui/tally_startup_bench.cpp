// Start-up of the score processor's window against a minimal Qt Widgets program built beside
// it: the time from starting the process to its first painted window, and the peak memory.
// The score processor opens a collection of 30 students and 20 exercises.
#include "../collector/bench_data.h"
#include "paint_timing.h"

#include <stdexcept>

namespace mx::bench {
namespace {

void Require(const FileResult& written) {
  if (!written) throw std::runtime_error(written.Message("write"));
}

// A data folder with the settings of an earlier run and a class's collection.
class TallyData {
 public:
  TallyData() : folder_(BenchFolder("tally-startup")) {
    Require(WriteFileAtomically(folder_ / "Moratally.ini", "[Moratally]\r\nVersion=20190325\r\n"));
    ProfileDocument doc;
    for (int e = 0; e < 20; ++e) {
      doc.WriteString(kSetsSection, ExerciseTitle(e), std::to_string(e + 1));
      doc.WriteString(kNumsSection, std::to_string(e + 1), ExerciseTitle(e));
    }
    for (int s = 0; s < 30; ++s) {
      std::string scores;
      for (int e = 0; e < 20; ++e) scores += static_cast<char>(kScoreByteOffset + (s + e) % 101);
      doc.WriteString(kNamesSection, StudentLast(s) + " " + StudentFirst(s), scores);
    }
    Require(WriteFileAtomically(folder_ / "Data.mxo", doc.Serialize()));
  }
  ~TallyData() { std::filesystem::remove_all(folder_); }
  std::vector<std::string> Environment() const {
    std::vector<std::string> env = PlatformEnvironment();
    env.push_back("MORALIX_DATA=" + folder_.string());
    env.push_back("MORALIX_EXIT_AFTER_PAINT=1");
    return env;
  }

 private:
  std::filesystem::path folder_;
};

std::vector<std::string> TallyCommand() {
  return {(ProgramFolder() / "moratally").string()};
}

void BM_TallyWindow(benchmark::State& state) {
  TallyData data;
  Measure(state, TallyCommand(), data.Environment());
}

// Both programs in turn; "ratio" is the score processor's mean time over the minimal program's.
void BM_TallyOverMinimal(benchmark::State& state) {
  TallyData data;
  MeasureAgainstMinimal(state, TallyCommand(), data.Environment());
}

}  // namespace
}  // namespace mx::bench

using namespace mx::bench;
BENCHMARK(BM_TallyWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_TallyOverMinimal)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(4.0);
