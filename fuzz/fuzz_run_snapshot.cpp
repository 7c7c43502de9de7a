// Fuzzes reading a saved run. The input is the records of a saved run; it is read once as it is
// and once framed with the first line and a good checksum, so that the fuzzer reaches the
// records and the engine's state check. A run that is accepted is taken up, saved again (which
// must read back to the same bytes) and worked on.
#include <cstddef>
#include <cstdint>
#include <string>

#include "common/content_hash.h"
#include "common/random.h"
#include "content/set_source.h"
#include "tutoring/run_snapshot.h"

namespace {

void Check(bool condition) {
  if (!condition) __builtin_trap();
}

// The one set every saved run of the seeds was taken from, whatever path it names.
const std::string& SetBytes() {
  static const std::string bytes =
      mx::PackSetSource(
          "%%reading\nFuzz Run\nA reading.\n%%reading\n\nAnother reading.\n"
          "%%problem\nQuestion?\n. wrong\nfa\n, right\nfb\n. other\nfc\n"
          "%%problem\n=\nalpha = first\nbeta = second\ngamma = third\n"
          "%%section\n%%reading\nTwo\nMore.\n%%problem\nQ2?\n. a\nfa\n, b\nfb\n")
          .bytes;
  return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string body(reinterpret_cast<const char*>(data), size);
  mx::SetSources sources;
  sources.read_file = [](const std::filesystem::path&, std::uintmax_t) {
    return mx::FileValue<std::string>(SetBytes());
  };
  mx::Random random = mx::Random::Fixed(7);
  mx::ReadRunSnapshot(body, sources, random);

  std::string framed = std::string(mx::kRunSnapshotMagic) + body;
  framed += "check " + mx::HashText(mx::ContentHash(framed)) + "\r\n";
  mx::SavedRun saved = mx::ReadRunSnapshot(framed, sources, random);
  if (saved.problem != mx::SavedRunProblem::kNone) return 0;

  mx::ExerciseRun run(sources, random);
  run.SetStudent("Fuzz", "Tester");
  mx::ResumeRun(std::move(saved), run, random);
  std::string again = mx::SaveRunSnapshot(run, random);
  mx::SavedRun reread = mx::ReadRunSnapshot(again, sources, random);
  Check(reread.problem == mx::SavedRunProblem::kNone);
  mx::ExerciseRun copy(sources, random);
  copy.SetStudent("Fuzz", "Tester");
  mx::ResumeRun(std::move(reread), copy, random);
  Check(mx::SaveRunSnapshot(copy, random) == again);

  for (int step = 0; step < 300 && run.loaded(); ++step) {
    if (run.still_scoring()) {
      run.Answer(1 + step % std::max(1, run.answer_count()));
    } else if (step % 5 == 0) {
      run.GoToReading(1);
    } else {
      run.Next();
    }
  }
  return 0;
}
