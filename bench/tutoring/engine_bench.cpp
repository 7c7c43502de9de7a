// Loading a large set and composing its first screen; answering and moving on through a set of
// 200 problems.
#include <benchmark/benchmark.h>

#include <stdexcept>
#include <string>

#include "common/random.h"
#include "content/set_source.h"
#include "tutoring/exercise_run.h"

namespace {

// A set of about `bytes` bytes: a reading, then problems of four answers with feedback.
std::string MakeSet(std::size_t bytes, int problems, std::size_t feedback_length) {
  std::string source = "%%reading\nBenchmark Set\nAn introduction.\n";
  std::string feedback(feedback_length, 'f');
  for (int i = 0; source.size() < bytes || i < problems; ++i) {
    if (problems > 0 && i >= problems) break;
    source += "%%problem\nQuestion " + std::to_string(i) + " asks something about a case?\n";
    source += ". first wrong answer\n" + feedback + "\n, the right answer\n" + feedback +
              "\n. second wrong answer\n" + feedback + "\n. third wrong answer\n=\n";
  }
  mx::PackResult packed = mx::PackSetSource(source);
  if (!packed.ok) throw std::runtime_error(packed.error);
  return packed.bytes;
}

mx::SetSources SourcesFor(const std::string& bytes) {
  mx::SetSources sources;
  sources.read_file = [&bytes](const std::filesystem::path&, std::uintmax_t) {
    return mx::FileValue<std::string>(bytes);
  };
  return sources;
}

void BM_LoadAndFirstScreen(benchmark::State& state) {
  std::string bytes = MakeSet(38000, 0, 90);
  mx::Random random = mx::Random::Fixed(1);
  mx::ExerciseRun run(SourcesFor(bytes), random);
  run.SetStudent("Ann", "Lee");
  for (auto _ : state) {
    mx::ExerciseRun::LoadOutcome outcome = run.ChooseSet("BENCH.MC2");
    benchmark::DoNotOptimize(outcome);
    benchmark::DoNotOptimize(run.screen().text.data());
  }
  state.counters["set_bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(BM_LoadAndFirstScreen)->Unit(benchmark::kMicrosecond);

void BM_AnswerAndAdvance(benchmark::State& state) {
  std::string bytes = MakeSet(0, 200, 30);
  mx::Random random = mx::Random::Fixed(1);
  mx::ExerciseRun run(SourcesFor(bytes), random);
  run.SetStudent("Ann", "Lee");
  std::int64_t events = 0;
  for (auto _ : state) {
    state.PauseTiming();
    run.ChooseSet("BENCH.MC2");
    state.ResumeTiming();
    while (run.loaded()) {
      if (run.still_scoring()) {
        benchmark::DoNotOptimize(run.Answer(run.right_position()));
      } else {
        benchmark::DoNotOptimize(run.Next());
      }
      ++events;
    }
  }
  state.SetItemsProcessed(events);
  state.counters["us_per_event"] = benchmark::Counter(
      static_cast<double>(events), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_AnswerAndAdvance)->Unit(benchmark::kMillisecond);

}  // namespace
