// Checking a 1 MiB score file, and decoding a 1 MiB e-mail that holds a quoted score block.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "common/random.h"
#include "scores/score_block_decoder.h"
#include "scores/score_block_encoder.h"
#include "scores/score_file_reader.h"
#include "scores/score_record.h"

namespace {

constexpr std::size_t kMiB = 1 << 20;

// Records with varied names, titles and scores, up to just under the given size.
std::string ScoreFileOf(std::size_t size) {
  mx::Random random = mx::Random::Fixed(1);
  const char* titles[] = {"ES00 Introduction", "Unit 2: Kant = Duty", "Review: ES01-ES04",
                          "ES17 Utilitarianism and its critics"};
  std::string file;
  for (int i = 0;; ++i) {
    std::string line = mx::MakeScoreLine("Lee", "Ann", titles[i % 4], 1 + i % 100, random) + "\r\n";
    if (file.size() + line.size() > size) return file;
    file += line;
  }
}

// Every line prefixed "> > ", as after two replies.
std::string Quoted(const std::string& text) {
  std::string out = "> > ";
  for (std::size_t i = 0; i < text.size(); ++i) {
    out.push_back(text[i]);
    if (text[i] == '\n' && i + 1 < text.size()) out += "> > ";
  }
  return out;
}

void BM_CheckScoreFile(benchmark::State& state) {
  std::string file = ScoreFileOf(kMiB);
  for (auto _ : state) {
    mx::ScoreFileReading reading = mx::ReadScoreText(file);
    benchmark::DoNotOptimize(reading);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * file.size()));
}
BENCHMARK(BM_CheckScoreFile)->Unit(benchmark::kMillisecond);

void BM_DecodeQuotedBlock(benchmark::State& state) {
  using namespace std::chrono;
  // A score file whose quoted block comes to just under 1 MiB.
  std::string mail;
  for (std::size_t size = kMiB;; size -= kMiB / 64) {
    mail = Quoted(mx::EncodeScoreBlock(ScoreFileOf(size), "Ann", "Lee",
                                       year_month_day{year(2026), December, day(12)}));
    if (mail.size() <= kMiB) break;
  }
  for (auto _ : state) {
    mx::DecodedScoreBlock decoded = mx::DecodeScoreBlock(mail);
    benchmark::DoNotOptimize(decoded);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * mail.size()));
  state.counters["mail_bytes"] = static_cast<double>(mail.size());
}
BENCHMARK(BM_DecodeQuotedBlock)->Unit(benchmark::kMillisecond);

}  // namespace
