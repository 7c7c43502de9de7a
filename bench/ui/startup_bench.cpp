// Start-up of the tutor's window against a minimal Qt Widgets program built beside it: the time
// from starting the process to its first painted window, and the process's peak memory.
//
// Both programs print "painted" when their window has first been painted (the tutor does so
// under MORALIX_EXIT_AFTER_PAINT) and end. The tutor starts with "start" on a data folder that
// holds a student's name, so no question interrupts it and the introduction is what it paints.
// Set QT_QPA_PLATFORM (offscreen by default) and DISPLAY to measure on another platform.
#include <fstream>

#include "paint_timing.h"

namespace mx::bench {
namespace {

std::vector<std::string> TutorCommand() {
  return {(ProgramFolder() / "moralix").string(), "start"};
}

// A data folder with a student's name, so the tutor asks nothing at start.
class TutorData {
 public:
  TutorData() : folder_(std::filesystem::temp_directory_path() / "mx-bench-startup") {
    std::filesystem::create_directories(folder_);
    std::ofstream(folder_ / "MX.ini", std::ios::binary)
        << "[MX]\r\nFirst name=Ann\r\nLast name=Smith\r\n";
  }
  ~TutorData() { std::filesystem::remove_all(folder_); }
  std::vector<std::string> Environment() const {
    std::vector<std::string> env = PlatformEnvironment();
    env.push_back("MORALIX_DATA=" + folder_.string());
    env.push_back("MORALIX_EXIT_AFTER_PAINT=1");
    return env;
  }

 private:
  std::filesystem::path folder_;
};

void BM_MinimalQtWindow(benchmark::State& state) {
  Measure(state, MinimalCommand(), PlatformEnvironment());
}

void BM_TutorWindow(benchmark::State& state) {
  TutorData data;
  Measure(state, TutorCommand(), data.Environment());
}

// Both programs in turn; "ratio" is the tutor's mean time over the minimal program's.
void BM_TutorOverMinimal(benchmark::State& state) {
  TutorData data;
  MeasureAgainstMinimal(state, TutorCommand(), data.Environment());
}

}  // namespace
}  // namespace mx::bench

using namespace mx::bench;
BENCHMARK(BM_MinimalQtWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_TutorWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_TutorOverMinimal)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(4.0);
