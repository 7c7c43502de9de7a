#include "tutoring/run_snapshot.h"

#include <array>
#include <charconv>

#include "common/content_hash.h"
#include "common/text.h"

namespace mx {

namespace {

constexpr std::string_view kLineEnd = "\r\n";
constexpr std::string_view kCheckKey = "check ";
// No list in the engine's state comes near this; a damaged count must not allocate wildly.
constexpr std::size_t kMaxListLength = 4096;

std::string NumberText(std::uint64_t value) {
  return std::to_string(value);
}

std::optional<std::uint64_t> ParseNumber(std::string_view text) {
  std::uint64_t value = 0;
  if (text.empty() || text.size() > 20) return std::nullopt;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

class StateWriter {
 public:
  void Field(std::string_view key, const std::string& value) { Record(key, value); }
  void Field(std::string_view key, int value) { Record(key, std::to_string(value)); }
  void Field(std::string_view key, bool value) { Record(key, value ? "1" : "0"); }
  void Field(std::string_view key, std::uint64_t value) { Record(key, HashText(value)); }
  template <std::size_t N>
  void Field(std::string_view key, const std::array<int, N>& values) {
    std::string text;
    for (int value : values) text += (text.empty() ? "" : " ") + std::to_string(value);
    Record(key, text);
  }
  // A folder that still means the same folder when the run is taken up from elsewhere.
  void Folder(std::string_view key, const std::string& folder) {
    Record(key, AnchoredToCurrentFolder(folder));
  }
  template <class T, class Each>
  void List(std::string_view key, const std::vector<T>& values, Each each) {
    Record(key, NumberText(values.size()));
    for (const T& value : values) each(value);
  }

  void Record(std::string_view key, std::string_view value) {
    out_.append(key).append(" ").append(NumberText(value.size())).append(kLineEnd);
    out_.append(value).append(kLineEnd);
  }
  std::string Finish() {
    std::string hash = HashText(ContentHash(out_));
    out_.append(kCheckKey).append(hash).append(kLineEnd);
    return std::move(out_);
  }

 private:
  std::string out_ = std::string(kRunSnapshotMagic);
};

// Reads the records back in the order they were written. After the first record that is not
// what is expected, every further read fails and leaves its target alone.
class StateReader {
 public:
  explicit StateReader(std::string_view body) : rest_(body) {}

  bool ok() const { return ok_; }
  bool AtEnd() const { return rest_.empty(); }

  void Field(std::string_view key, std::string& value) {
    if (std::optional<std::string_view> text = Record(key)) value = std::string(*text);
  }
  void Field(std::string_view key, int& value) {
    std::optional<std::string_view> text = Record(key);
    if (!text) return;
    std::optional<int> number = ParseInt(*text);
    if (number) {
      value = *number;
    } else {
      ok_ = false;
    }
  }
  void Field(std::string_view key, bool& value) {
    std::optional<std::string_view> text = Record(key);
    if (!text) return;
    if (*text == "0" || *text == "1") {
      value = *text == "1";
    } else {
      ok_ = false;
    }
  }
  void Field(std::string_view key, std::uint64_t& value) {
    std::optional<std::string_view> text = Record(key);
    if (!text) return;
    std::optional<std::uint64_t> number = ParseHashText(*text);
    if (number) {
      value = *number;
    } else {
      ok_ = false;
    }
  }
  template <std::size_t N>
  void Field(std::string_view key, std::array<int, N>& values) {
    std::optional<std::string_view> text = Record(key);
    if (!text) return;
    std::array<int, N> read{};
    std::string_view rest = *text;
    for (std::size_t i = 0; i < N && ok_; ++i) {
      std::size_t space = i + 1 < N ? rest.find(' ') : rest.size();
      std::optional<int> number =
          space == std::string_view::npos ? std::nullopt : ParseInt(rest.substr(0, space));
      if (!number) {
        ok_ = false;
      } else {
        read[i] = *number;
        rest.remove_prefix(std::min(space + 1, rest.size()));
      }
    }
    if (ok_) values = read;
  }
  void Folder(std::string_view key, std::string& folder) { Field(key, folder); }
  template <class T, class Each>
  void List(std::string_view key, std::vector<T>& values, Each each) {
    std::optional<std::string_view> text = Record(key);
    std::optional<std::uint64_t> count = text ? ParseNumber(*text) : std::nullopt;
    if (!count || *count > kMaxListLength) {
      ok_ = false;
      return;
    }
    values.assign(static_cast<std::size_t>(*count), T{});
    for (T& value : values) each(value);
  }

  // The value of the next record, which must have the given key.
  std::optional<std::string_view> Record(std::string_view key) {
    if (!ok_) return std::nullopt;
    std::size_t end = rest_.find(kLineEnd);
    std::string_view head = rest_.substr(0, end);
    std::optional<std::uint64_t> length;
    if (end != std::string_view::npos && head.size() > key.size() && StartsWith(head, key) &&
        head[key.size()] == ' ') {
      length = ParseNumber(head.substr(key.size() + 1));
    }
    std::size_t start = end + kLineEnd.size();
    if (!length || *length > rest_.size() - std::min(start, rest_.size()) ||
        rest_.substr(start + *length, kLineEnd.size()) != kLineEnd) {
      ok_ = false;
      return std::nullopt;
    }
    std::string_view value = rest_.substr(start, *length);
    rest_.remove_prefix(start + *length + kLineEnd.size());
    return value;
  }

 private:
  std::string_view rest_;
  bool ok_ = true;
};

// The records between the first line and the checksum line, when the checksum holds.
std::optional<std::string_view> CheckedBody(std::string_view bytes) {
  if (bytes.size() > kMaxRunSnapshotBytes || !StartsWith(bytes, kRunSnapshotMagic)) {
    return std::nullopt;
  }
  std::size_t check = bytes.rfind(kCheckKey);
  if (check == std::string_view::npos || check < kRunSnapshotMagic.size() ||
      bytes.substr(check - kLineEnd.size(), kLineEnd.size()) != kLineEnd) {
    return std::nullopt;
  }
  std::string_view line = bytes.substr(check + kCheckKey.size());
  if (line.size() != 16 + kLineEnd.size() || line.substr(16) != kLineEnd) return std::nullopt;
  std::optional<std::uint64_t> hash = ParseHashText(line.substr(0, 16));
  if (!hash || *hash != ContentHash(bytes.substr(0, check))) return std::nullopt;
  return bytes.substr(kRunSnapshotMagic.size(), check - kRunSnapshotMagic.size());
}

// The header records, shared by both directions.
template <class Archive, class Text, class Number>
void PersistHeader(Archive& archive, int& version, Text& first_name, Text& last_name,
                   Number& random_state, Number& reseeds) {
  archive.Field("version", version);
  archive.Field("first_name", first_name);
  archive.Field("last_name", last_name);
  archive.Field("random_state", random_state);
  archive.Field("random_reseeds", reseeds);
}

}  // namespace

std::string SaveRunSnapshot(const ExerciseRun& run, const Random& random) {
  StateWriter writer;
  int version = kRunSnapshotVersion;
  Random::State state = random.state();
  PersistHeader(writer, version, run.first_name(), run.last_name(), state.state, state.reseeds);
  ExerciseRun::PersistState(run, writer);
  return writer.Finish();
}

SavedRun ReadRunSnapshot(std::string_view bytes, const SetSources& sources, Random& random) {
  SavedRun saved;
  std::optional<std::string_view> body = CheckedBody(bytes);
  if (!body) return saved;
  StateReader reader(*body);
  int version = 0;
  PersistHeader(reader, version, saved.first_name, saved.last_name, saved.random.state,
                saved.random.reseeds);
  if (!reader.ok() || version != kRunSnapshotVersion) return saved;

  ExerciseRun run(sources, random);
  run.SetStudent(saved.first_name, saved.last_name);
  ExerciseRun::PersistState(run, reader);
  if (!reader.ok() || !reader.AtEnd() || !run.HoldsValidState()) return saved;
  saved.exercise = run.exercise_name();
  saved.exercise_source = run.sets_read().front().source;
  saved.problem = SavedRunProblem::kNone;
  for (const SetFingerprint& set : run.sets_read()) {
    std::optional<SetFingerprint> now = FingerprintNow(set.source, sources);
    if (now && *now != set) {
      saved.problem = SavedRunProblem::kSetChanged;
      return saved;
    }
    if (!now) saved.problem = SavedRunProblem::kSetMissing;
  }
  if (saved.problem != SavedRunProblem::kNone) return saved;
  saved.run = std::move(run);
  return saved;
}

Effects ResumeRun(SavedRun&& saved, ExerciseRun& run, Random& random) {
  if (saved.problem != SavedRunProblem::kNone || !saved.run) return {};
  Effects effects = run.TakeUp(std::move(*saved.run));
  random.Restore(saved.random);
  saved.run.reset();
  return effects;
}

std::string SetChangedText(const std::string& exercise) {
  return "The exercise \"" + exercise +
         "\" has changed since you left it, so your saved progress in it cannot be continued. "
         "Please start it again.";
}

std::string SetMissingText(const std::string& exercise) {
  return "The exercise \"" + exercise +
         "\" cannot be continued now, because its exercise set cannot be read. It stays kept "
         "for later.";
}

}  // namespace mx
