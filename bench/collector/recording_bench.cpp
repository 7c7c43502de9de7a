// Recording a class's score file (250 students x 80 exercises, about 1 MiB) into an empty and
// into a full collection, and searching a tree of 10,000 folders.
#include <benchmark/benchmark.h>

#include "bench_data.h"
#include "collector/recording_run.h"
#include "collector/score_file_intake.h"

namespace mx::bench {
namespace {

namespace fs = std::filesystem;

void RecordInto(benchmark::State& state, bool full) {
  fs::path folder = BenchFolder(full ? "record-full" : "record-empty");
  fs::path score_file = folder / "Score.mx";
  std::string text = ClassScoreText(250, 80);
  if (!WriteFileAtomically(score_file, text)) state.SkipWithError("cannot write");
  std::string collection_text = full ? FullCollectionText() : std::string();
  fs::path collection = folder / "Data.mxo";
  for (auto _ : state) {
    state.PauseTiming();
    if (full) {
      if (!WriteFileAtomically(collection, collection_text)) state.SkipWithError("cannot write");
    } else {
      fs::remove(collection);
    }
    state.ResumeTiming();
    ScoreFileIntake intake = ReadScoreFileIntoCollections(score_file, ReadMode::kRecord, collection,
                                                          folder / "Temp.ini");
    if (intake.lines_read != 20000 || !intake.refusals.empty()) state.SkipWithError("bad data");
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
  fs::remove_all(folder);
}

void BM_RecordIntoEmptyCollection(benchmark::State& state) {
  RecordInto(state, false);
}
void BM_RecordIntoFullCollection(benchmark::State& state) {
  RecordInto(state, true);
}
BENCHMARK(BM_RecordIntoEmptyCollection)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RecordIntoFullCollection)->Unit(benchmark::kMillisecond);

class QuietUi : public RecordingUi {
 public:
  void SetHeading(const std::string&) override { ++headings; }
  void ShowMessage(const std::string&) override {}
  bool AskYesNo(const std::string&, Icon) override { return false; }
  int headings = 0;
};

void BM_SearchTenThousandFolders(benchmark::State& state) {
  fs::path folder = BenchFolder("search");
  fs::path drive = folder / "drive";
  // 10 x 10 x 10 x 10 folders below the drive, a score file in one of them.
  for (int a = 0; a < 10; ++a) {
    for (int b = 0; b < 10; ++b) {
      for (int c = 0; c < 10; ++c) {
        fs::path base = drive / std::to_string(a) / std::to_string(b) / std::to_string(c);
        for (int d = 0; d < 10; ++d) fs::create_directories(base / std::to_string(d));
      }
    }
  }
  if (!WriteFileAtomically(drive / "5/5/5/5/Score.mx", ClassScoreText(1, 10))) {
    state.SkipWithError("cannot write");
  }
  RecordingTarget target;
  target.collection_box = "Bench";
  target.folders = {folder / "data", folder / "cloud"};
  target.temp_ini = folder / "data/Temp.ini";
  fs::create_directories(target.folders.data_folder);
  int folders = 0;
  for (auto _ : state) {
    CollectingState collecting;
    collecting.location = drive.string();
    QuietUi ui;
    RunResult result = RunRecording(RecordCommand::kManual, collecting, target, ui, true);
    folders = result.counters.folders;
    if (result.counters.files != 1) state.SkipWithError("score file not found");
  }
  state.counters["folders"] = folders;
  fs::remove_all(folder);
}
BENCHMARK(BM_SearchTenThousandFolders)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace mx::bench
