// Fuzzes the set walker, the grammars, the source format and the engine on arbitrary set bytes.
#include <cstddef>
#include <cstdint>
#include <string>

#include "common/random.h"
#include "content/problem_grammar.h"
#include "content/set_format.h"
#include "content/set_source.h"
#include "tutoring/exercise_run.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string bytes(reinterpret_cast<const char*>(data), size);

  mx::WalkedSet set = mx::WalkSet(bytes);
  for (const mx::RawItem& item : set.items) {
    std::string_view body = mx::ItemBody(item.text);
    mx::ParseMultipleChoice(body);
    mx::ParseMatching(body);
  }
  mx::VersionTestWarns(set.header);
  mx::TitleLine(bytes);

  // Unpacking and packing again must give the same bytes.
  if (std::optional<std::string> source = mx::UnpackSet(bytes)) {
    mx::PackResult packed = mx::PackSetSource(*source);
    if (bytes.size() <= mx::kMaxSetBytes && set.shown_items <= mx::kMaxSetItems &&
        (!packed.ok || packed.bytes != bytes)) {
      __builtin_trap();
    }
  }
  mx::PackSetSource(bytes);

  // Drive the engine through the set with a fixed sequence of answers.
  mx::Random random = mx::Random::Fixed(7);
  mx::SetSources sources;
  sources.read_file = [&bytes](const std::filesystem::path&, std::uintmax_t) {
    return mx::FileValue<std::string>(bytes);
  };
  mx::ExerciseRun run(sources, random);
  run.SetStudent("Fuzz", "Tester");
  run.ChooseSet("FUZZ.MC2");
  for (int step = 0; step < 300 && run.loaded(); ++step) {
    if (run.still_scoring()) {
      run.Answer(1 + step % std::max(1, run.answer_count()));
    } else {
      run.Next();
    }
  }
  return 0;
}
