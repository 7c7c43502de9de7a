// Importing question banks: a GIFT bank that fills a set (what opening a .gift file in the tutor
// costs), the largest bank accepted in HTML, and writing a full set as GIFT.
#include <benchmark/benchmark.h>

#include <stdexcept>
#include <string>

#include "content/bank_import.h"
#include "content/gift_writer.h"

namespace {

// A GIFT bank of `questions` multiple-choice questions with feedback under every answer.
std::string MakeBank(int questions, bool html) {
  std::string bank = "$CATEGORY: $course$/top/Benchmark\n\n";
  std::string feedback(60, 'f');
  for (int i = 0; i < questions; ++i) {
    std::string q = "Question " + std::to_string(i) + " asks something about a case\\: which?";
    if (html) q = "[html]<p>" + q + " &amp; <b>more</b></p>";
    bank += "::Q" + std::to_string(i) + "::" + q + " {\n  =the right answer#" + feedback +
            "\n  ~first wrong answer#" + feedback + "\n  ~second wrong answer#" + feedback +
            "\n  ~third wrong answer#" + feedback + "\n}\n\n";
  }
  return bank;
}

void BM_ImportBankThatFillsASet(benchmark::State& state) {
  std::string bank = MakeBank(150, false);
  for (auto _ : state) {
    mx::BankImport imported = mx::ImportQuestionBank(bank, {"bench.gift", ""});
    if (!imported.ok) throw std::runtime_error(imported.error.message);
    benchmark::DoNotOptimize(imported.set_bytes);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bank.size()));
}
BENCHMARK(BM_ImportBankThatFillsASet)->Unit(benchmark::kMillisecond);

// The largest bank accepted: it is read whole before the set overflows and is refused.
void BM_ReadLargestHtmlBank(benchmark::State& state) {
  std::string bank = MakeBank(1, true);
  std::string one = bank;
  while (bank.size() + one.size() < mx::kMaxBankBytes) bank += one;
  for (auto _ : state) {
    mx::BankImport imported = mx::ImportQuestionBank(bank, {"bench.gift", ""});
    benchmark::DoNotOptimize(imported.ok);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bank.size()));
}
BENCHMARK(BM_ReadLargestHtmlBank)->Unit(benchmark::kMillisecond);

void BM_ExportFullSet(benchmark::State& state) {
  mx::BankImport imported = mx::ImportQuestionBank(MakeBank(150, false), {"bench.gift", ""});
  if (!imported.ok) throw std::runtime_error(imported.error.message);
  for (auto _ : state) {
    mx::GiftExport exported = mx::ExportGift(imported.set_bytes, "BENCH");
    benchmark::DoNotOptimize(exported.text);
  }
}
BENCHMARK(BM_ExportFullSet)->Unit(benchmark::kMillisecond);

}  // namespace
