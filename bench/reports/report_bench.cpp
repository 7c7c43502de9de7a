// Building the report of a full collection: 250 students x 250 exercises, from the file on disk
// to the finished text.
#include <benchmark/benchmark.h>

#include "../collector/bench_data.h"
#include "reports/report.h"
#include "reports/score_chart.h"
#include "reports/views.h"

namespace mx::bench {
namespace {

void BM_ReportOfFullCollection(benchmark::State& state) {
  std::filesystem::path folder = BenchFolder("report");
  std::filesystem::path collection = folder / "Data.mxo";
  if (!WriteFileAtomically(collection, FullCollectionText())) state.SkipWithError("cannot write");
  std::size_t bytes = 0;
  for (auto _ : state) {
    ProfileDocument doc = ProfileFile(collection).Load();
    ViewLists lists = ListsOfCollection(doc, {});
    ReportInput input;
    input.date = {2019, 3, 25, 0, 0, 0};
    input.exercises = lists.exercises;
    input.students = lists.students;
    std::string text = BuildReport(input, doc);
    bytes = text.size();
    benchmark::DoNotOptimize(text);
  }
  state.counters["report_bytes"] = static_cast<double>(bytes);
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_ReportOfFullCollection)->Unit(benchmark::kMillisecond);

void BM_CsvOfFullCollection(benchmark::State& state) {
  ProfileDocument doc = ProfileDocument::Parse(FullCollectionText());
  ViewLists lists = ListsOfCollection(doc, {});
  for (auto _ : state) {
    benchmark::DoNotOptimize(BuildCsvReport(lists.exercises, lists.students, doc));
  }
}
BENCHMARK(BM_CsvOfFullCollection)->Unit(benchmark::kMillisecond);

// Both charts of a full collection, from the file on disk.
void BM_ChartsOfFullCollection(benchmark::State& state) {
  std::filesystem::path folder = BenchFolder("chart");
  std::filesystem::path collection = folder / "Data.mxo";
  if (!WriteFileAtomically(collection, FullCollectionText())) state.SkipWithError("cannot write");
  for (auto _ : state) {
    ProfileDocument doc = ProfileFile(collection).Load();
    ViewLists lists = ListsOfCollection(doc, {});
    ChartRequest request;
    request.exercises = lists.exercises;
    request.students = lists.students;
    benchmark::DoNotOptimize(BuildChart(request, doc));
    request.kind = ChartKind::kStudent;
    request.student = lists.students.front();
    benchmark::DoNotOptimize(BuildChart(request, doc));
  }
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_ChartsOfFullCollection)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace mx::bench
