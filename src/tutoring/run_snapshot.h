#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "common/random.h"
#include "tutoring/exercise_run.h"

// A run under way, saved so that another process can take it up where it was left: the student,
// the engine's whole state (with the name and a hash of each set whose text it holds) and the
// generator's state. The saved form is text records with a format version and a checksum:
//
//   "Moralix run" CR LF
//   then records "KEY LENGTH" CR LF, LENGTH bytes, CR LF, in a fixed order
//   "check HASH" CR LF: the content hash of every byte before it, 16 hex digits
//
// Anything that is not exactly such a file of this version, or whose state the engine could not
// be in, is refused as a whole.
namespace mx {

inline constexpr int kRunSnapshotVersion = 1;
inline constexpr std::size_t kMaxRunSnapshotBytes = 4 << 20;
inline constexpr std::string_view kRunSnapshotMagic = "Moralix run\r\n";

// The saved form of the engine's run (which must have a set under way) and the generator.
std::string SaveRunSnapshot(const ExerciseRun& run, const Random& random);

enum class SavedRunProblem {
  kNone,
  kDamaged,     // not a saved run of this version, cut short, altered, or an impossible state
  kSetChanged,  // a set it holds was changed since the run was saved
  kSetMissing,  // a set it holds cannot be read now (removed, or on a drive not there)
};

struct SavedRun {
  SavedRunProblem problem = SavedRunProblem::kDamaged;
  // Whose run and which exercise; known from kSetChanged and kSetMissing on.
  std::string first_name;
  std::string last_name;
  std::string exercise;
  std::string exercise_source;  // the source name of the set the exercise began with
  // The run read back (kNone only), for the question and for ResumeRun.
  std::optional<ExerciseRun> run;
  Random::State random;
};

// Reads a saved run and checks it against the sets as they are now.
SavedRun ReadRunSnapshot(std::string_view bytes, const SetSources& sources, Random& random);

// Puts a run read back without a problem into the engine and the generator; returns the effects
// that show it (the title, the Readings menu, the screen).
Effects ResumeRun(SavedRun&& saved, ExerciseRun& run, Random& random);

// What the student is told when a saved run cannot go on because its set changed, or cannot be
// read now.
std::string SetChangedText(const std::string& exercise);
std::string SetMissingText(const std::string& exercise);

}  // namespace mx
