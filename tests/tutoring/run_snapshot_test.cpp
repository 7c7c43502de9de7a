#include "tutoring/run_snapshot.h"

#include <gtest/gtest.h>

#include "common/content_hash.h"
#include "common/file_io.h"
#include "fixture_sets.h"
#include "tutoring/saved_runs.h"

namespace mx {
namespace {

using testing::FixtureSets;

// One step of a student who misses now and then: a wrong answer on every fourth step while a
// problem is open, otherwise the right one; a look back at the first reading once; otherwise on.
Effects Step(ExerciseRun& run, int step) {
  if (run.problem_shown() && run.still_scoring()) {
    int right = run.right_position();
    if (right == 0) return run.Answer(1);
    if (step % 4 == 1) return run.Answer(right == 1 ? 2 : 1);
    return run.Answer(right);
  }
  if (run.reading_shown() && step == 2 && run.cur() > 1) return run.GoToReading(1);
  return run.Next();
}

// What the student sees and what is recorded, one entry per step.
void Note(const ExerciseRun& run, const Effects& effects, std::vector<std::string>& seen) {
  std::string entry = run.title_text() + "\n" + run.screen().text;
  for (const Effect& effect : effects) {
    if (effect.kind == Effect::Kind::kRecordScore) {
      entry += "\nrecord " + effect.record.exercise + " " + std::to_string(effect.record.score);
    }
    if (effect.kind == Effect::Kind::kShowMessage) entry += "\nmessage " + effect.text;
  }
  seen.push_back(entry);
}

constexpr int kStepLimit = 3000;

// Works the run to its end from the given step; returns the step after the last.
int Finish(ExerciseRun& run, int step, std::vector<std::string>& seen) {
  for (; step < kStepLimit && run.loaded(); ++step) Note(run, Step(run, step), seen);
  return step;
}

// The records of a saved run, and the bytes of records put back together with a good checksum.
using Records = std::vector<std::pair<std::string, std::string>>;

Records Split(const std::string& bytes) {
  Records records;
  std::size_t pos = kRunSnapshotMagic.size();
  while (bytes.compare(pos, 6, "check ") != 0) {
    std::size_t end = bytes.find("\r\n", pos);
    std::string head = bytes.substr(pos, end - pos);
    std::size_t space = head.rfind(' ');
    std::size_t length = std::stoul(head.substr(space + 1));
    records.emplace_back(head.substr(0, space), bytes.substr(end + 2, length));
    pos = end + 2 + length + 2;
  }
  return records;
}

std::string Join(const Records& records) {
  std::string bytes(kRunSnapshotMagic);
  for (const auto& [key, value] : records) {
    bytes += key + " " + std::to_string(value.size()) + "\r\n" + value + "\r\n";
  }
  return bytes + "check " + HashText(ContentHash(bytes)) + "\r\n";
}

class RunSnapshotTest : public ::testing::Test {
 protected:
  // A run of the set taken to `steps` steps, and then saved.
  std::string SaveAfter(const std::string& set, int steps,
                        std::vector<std::string>* seen = nullptr) {
    Random random = Random::Fixed(7);
    ExerciseRun run(fixtures_.Sources(), random);
    run.SetStudent("Ann", "Lee");
    EXPECT_EQ(run.ChooseSet(set).error, LoadError::kNone) << set;
    std::vector<std::string> ignored;
    for (int step = 0; step < steps && run.loaded(); ++step) {
      Note(run, Step(run, step), seen ? *seen : ignored);
    }
    return run.loaded() ? SaveRunSnapshot(run, random) : std::string();
  }
  SavedRun Read(std::string_view bytes) {
    return ReadRunSnapshot(bytes, fixtures_.Sources(), scratch_random_);
  }

  FixtureSets fixtures_;
  Random scratch_random_ = Random::Fixed(1);
};

TEST_F(RunSnapshotTest, ResumedRunGoesOnExactlyAsTheUninterruptedOne) {
  // Sections and an unscored problem, missed problems coming back, NO REPEAT, matching
  // questions, a review of listed sets, a chain of set files.
  std::vector<std::string> sets = {"BASIC",
                                   "FIVE",
                                   "FIVENR",
                                   "MATCHING",
                                   "MATCHING30",
                                   "REVIEW",
                                   (fixtures_.folder() / "CHAIN1.MC2").string()};
  for (const std::string& set : sets) {
    std::vector<std::string> whole;
    {
      Random random = Random::Fixed(7);
      ExerciseRun run(fixtures_.Sources(), random);
      run.SetStudent("Ann", "Lee");
      ASSERT_EQ(run.ChooseSet(set).error, LoadError::kNone) << set;
      ASSERT_LT(Finish(run, 0, whole), kStepLimit) << set;
    }
    ASSERT_NE(whole.back().find("record"), std::string::npos) << set;
    for (int save_at : {1, 2, 3, 6, 11, 17, 26, 40}) {
      if (save_at >= static_cast<int>(whole.size())) continue;
      SCOPED_TRACE(set + " saved after step " + std::to_string(save_at));
      std::vector<std::string> seen;
      std::string bytes = SaveAfter(set, save_at, &seen);
      ASSERT_FALSE(bytes.empty());

      // Another process with the same seed, whose start-up has drawn numbers of its own.
      Random random = Random::Fixed(7);
      random.Reseed();
      random.RandInt(10);
      ExerciseRun run(fixtures_.Sources(), random);
      run.SetStudent("Ann", "Lee");
      SavedRun saved = ReadRunSnapshot(bytes, fixtures_.Sources(), random);
      ASSERT_EQ(saved.problem, SavedRunProblem::kNone);
      EXPECT_EQ(saved.first_name, "Ann");
      Effects shown = ResumeRun(std::move(saved), run, random);
      // The screen left is the screen taken up.
      ASSERT_FALSE(shown.empty());
      EXPECT_EQ(shown.back().kind, Effect::Kind::kShowScreen);
      EXPECT_EQ(run.title_text() + "\n" + run.screen().text,
                seen.back().substr(0, seen.back().find("\nrecord")));
      Finish(run, save_at, seen);
      EXPECT_EQ(seen, whole);
    }
  }
}

TEST_F(RunSnapshotTest, ReadingsMenuAndLevelSurvive) {
  // After a look back at the first reading the menu checks reading 1; in the second section the
  // level and the penalty carry on.
  for (int steps : {3, 12}) {
    Random random = Random::Fixed(7);
    ExerciseRun before(fixtures_.Sources(), random);
    before.SetStudent("Ann", "Lee");
    before.ChooseSet("BASIC");
    for (int step = 0; step < steps; ++step) Step(before, step);
    SavedRun saved = Read(SaveRunSnapshot(before, random));
    ExerciseRun after(fixtures_.Sources(), random);
    ResumeRun(std::move(saved), after, random);
    ASSERT_EQ(after.readings_menu().entries.size(), before.readings_menu().entries.size());
    for (std::size_t i = 0; i < after.readings_menu().entries.size(); ++i) {
      EXPECT_EQ(after.readings_menu().entries[i].label, before.readings_menu().entries[i].label);
      EXPECT_EQ(after.readings_menu().entries[i].checked,
                before.readings_menu().entries[i].checked);
    }
    EXPECT_EQ(after.readings_menu().enabled, before.readings_menu().enabled);
    EXPECT_EQ(after.level(), before.level());
    EXPECT_EQ(after.penalty(), before.penalty());
    EXPECT_EQ(after.problems_counted(), before.problems_counted());
  }
}

TEST_F(RunSnapshotTest, ChangedOrMissingSetIsNotResumed) {
  std::filesystem::path chain1 = fixtures_.folder() / "CHAIN1.MC2";
  std::filesystem::path chain2 = fixtures_.folder() / "CHAIN2.MC2";
  std::string chain1_bytes = fixtures_.Bytes("chain1");
  std::string chain2_bytes = fixtures_.Bytes("chain2");
  struct Case {
    const char* name;
    int steps;  // 1: still in CHAIN1; 6: the chain has moved on to CHAIN2
    std::function<void()> change;
    SavedRunProblem expected;
  } cases[] = {
      {"unchanged", 6, [] {}, SavedRunProblem::kNone},
      {"chosen set edited", 1,
       [&] { EXPECT_TRUE(WriteFileAtomically(chain1, chain1_bytes + "x")); },
       SavedRunProblem::kSetChanged},
      {"chosen set edited after the chain moved on", 6,
       [&] { EXPECT_TRUE(WriteFileAtomically(chain1, chain1_bytes + "x")); },
       SavedRunProblem::kSetChanged},
      {"current set edited", 6,
       [&] { EXPECT_TRUE(WriteFileAtomically(chain2, chain2_bytes + "x")); },
       SavedRunProblem::kSetChanged},
      // Removed, or on a drive that is not there: not taken up, and not forgotten either.
      {"current set removed", 6, [&] { std::filesystem::remove(chain2); },
       SavedRunProblem::kSetMissing},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(WriteFileAtomically(chain1, chain1_bytes));
    ASSERT_TRUE(WriteFileAtomically(chain2, chain2_bytes));
    std::string bytes = SaveAfter(chain1.string(), c.steps);
    ASSERT_FALSE(bytes.empty());
    EXPECT_EQ(Split(bytes)[5].second, c.steps == 6 ? "2" : "1");  // sets_read
    c.change();
    SavedRun saved = Read(bytes);
    EXPECT_EQ(saved.problem, c.expected);
    EXPECT_EQ(saved.exercise, "Chain One");
    EXPECT_EQ(saved.run.has_value(), c.expected == SavedRunProblem::kNone);
  }
}

TEST_F(RunSnapshotTest, DamagedOrForeignFilesAreRefused) {
  std::string good = SaveAfter("MATCHING", 3);
  ASSERT_EQ(Read(good).problem, SavedRunProblem::kNone);
  ASSERT_EQ(Join(Split(good)), good);
  Records records = Split(good);
  auto with = [&records](const std::string& key, const std::string& value) {
    Records changed = records;
    for (auto& record : changed) {
      if (record.first == key) {
        record.second = value;
        break;
      }
    }
    return Join(changed);
  };
  Records extra = records;
  extra.emplace_back("later", "1");
  std::string lf_only;
  for (char c : good) {
    if (c != '\r') lf_only += c;
  }
  struct Case {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"empty", ""},
      {"first line only", std::string(kRunSnapshotMagic)},
      {"settings file", "[MX]\r\nFirst name=Ann\r\nLast name=Lee\r\n"},
      {"set file", fixtures_.Bytes("basic")},
      {"newer version", with("version", "2")},
      {"no checksum", good.substr(0, good.rfind("check "))},
      {"wrong checksum", good.substr(0, good.size() - 5) + "000\r\n"},
      {"record after the last", Join(extra)},
      {"LF line ends", lf_only},
      {"record missing",
       [&] {
         Records fewer = records;
         fewer.erase(fewer.begin() + 8);
         return Join(fewer);
       }()},
      // States the engine can never be in, with a good checksum.
      {"current item 0", with("cur", "0")},
      {"current item past the section", with("cur", "99")},
      {"item status out of range", with("status", std::string(251 * 2, '1').replace(0, 2, "12"))},
      {"display order not a permutation", with("order", "0 1 1 0 0 0 0 0 0 0")},
      {"too many answers", with("answer_count", "10")},
      {"screen action past the text", with("screen_actions", "5000 -1 -1 -1 -1 -1 -1 -1 -1 -1")},
      {"penalty above the problems", with("penalty", "1000")},
      {"kinds of another section", with("kinds", "P-")},
      {"next penalty of 3", with("next_penalty", "3")},
      {"level above 100", with("level", "101")},
      {"huge list", with("items", "99999999999")},
      {"no set read", with("sets_read", "0")},
      {"not a number", with("total", "2x")},
      {"not a flag", with("answered", "yes")},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Read(c.bytes).problem, SavedRunProblem::kDamaged) << c.name;
  }
  // Cut short anywhere, or any byte changed: refused, never a crash.
  for (std::size_t size = 0; size < good.size(); ++size) {
    ASSERT_EQ(Read(good.substr(0, size)).problem, SavedRunProblem::kDamaged) << size;
  }
  for (std::size_t pos = 0; pos < good.size(); ++pos) {
    std::string changed = good;
    changed[pos] = static_cast<char>(changed[pos] ^ (pos % 2 ? 0x01 : 0x20));
    ASSERT_EQ(Read(changed).problem, SavedRunProblem::kDamaged) << pos;
  }
}

TEST_F(RunSnapshotTest, HostileValuesWithAGoodChecksumNeverCrash) {
  // Every record given every one of these values: a run that is accepted must still go on to
  // its end without stepping outside its tables.
  const std::string values[] = {"",
                                "-1",
                                "0",
                                "1",
                                "2",
                                "9",
                                "10",
                                "99",
                                "x",
                                "-",
                                "P--",
                                "2147483648",
                                "1 2 3 4 5 6 7 8 9 10",
                                std::string(300, '7')};
  for (const std::string& set : {std::string("BASIC"), std::string("MATCHING")}) {
    for (int steps : {1, 5}) {
      Records records = Split(SaveAfter(set, steps));
      for (std::size_t i = 0; i < records.size(); ++i) {
        for (const std::string& value : values) {
          Records changed = records;
          changed[i].second = value;
          Random random = Random::Fixed(3);
          SavedRun saved = ReadRunSnapshot(Join(changed), fixtures_.Sources(), random);
          if (saved.problem != SavedRunProblem::kNone) continue;
          ExerciseRun run(fixtures_.Sources(), random);
          run.SetStudent("Ann", "Lee");
          ResumeRun(std::move(saved), run, random);
          for (int step = 0; step < 60 && run.loaded(); ++step) {
            Step(run, step);
            run.Answer(step % 7);
          }
        }
      }
    }
  }
}

TEST(SavedRunStore, KeepsOneFilePerStudentAndExercise) {
  FixtureSets fixtures;
  std::filesystem::path data = fixtures.folder() / "data";
  SavedRunStore store(data);
  Random random = Random::Fixed(2);
  int order = 0;
  auto save = [&](const std::string& set, const std::string& first) {
    ExerciseRun run(fixtures.Sources(), random);
    run.SetStudent(first, "Lee");
    run.ChooseSet(set);
    run.Next();
    EXPECT_TRUE(store.Save(run, random));
    std::filesystem::path file = store.FileOf(run);
    // Newer than any file saved before.
    std::filesystem::last_write_time(
        file, std::filesystem::file_time_type::clock::now() + std::chrono::seconds(order++));
    return file;
  };
  std::filesystem::path basic = save("BASIC", "Ann");
  std::filesystem::path five = save("FIVE", "Ann");
  std::filesystem::path bob = save("BASIC", "Bob");
  EXPECT_NE(basic, five);
  EXPECT_NE(basic, bob);
  EXPECT_EQ(basic.parent_path(), data / "Saved");
  EXPECT_EQ(basic.filename().string().substr(0, 8), "Lee_Ann_");
  // The same exercise under another spelling of its name is the same file.
  EXPECT_EQ(store.FileFor("Ann", "Lee", "basic"), basic);
  EXPECT_EQ(store.Kept("Ann", "Lee"), (std::vector<std::filesystem::path>{five, basic}));
  EXPECT_EQ(store.Kept("Bob", "Lee"), std::vector<std::filesystem::path>{bob});
  EXPECT_TRUE(store.Kept("Cy", "Lee").empty());

  EXPECT_EQ(store.Read(five, fixtures.Sources(), random)->problem, SavedRunProblem::kNone);
  // Bob's run copied in under Ann's name is not hers.
  std::filesystem::copy_file(bob, basic, std::filesystem::copy_options::overwrite_existing);
  EXPECT_EQ(store.Read(basic, fixtures.Sources(), random)->problem, SavedRunProblem::kDamaged);
  EXPECT_TRUE(store.Discard(five));
  EXPECT_FALSE(std::filesystem::exists(five));
  EXPECT_TRUE(store.Discard(five));
  EXPECT_EQ(store.Kept("Ann", "Lee"), std::vector<std::filesystem::path>{basic});

  // A file that cannot be read says why, naming it.
  std::filesystem::path big = store.FileFor("Ann", "Lee", "BIG");
  ASSERT_TRUE(WriteFileAtomically(big, std::string(kMaxRunSnapshotBytes + 1, 'x')));
  std::filesystem::path folder = store.FileFor("Ann", "Lee", "FOLDER");
  std::filesystem::create_directories(folder / "inside");
  const struct {
    std::filesystem::path file;
    FileError error;
  } unreadable[] = {
      {five, FileError::kMissing}, {big, FileError::kTooLarge}, {folder, FileError::kNotRegular}};
  for (const auto& c : unreadable) {
    FileValue<SavedRun> read = store.Read(c.file, fixtures.Sources(), random);
    ASSERT_FALSE(read) << c.file;
    EXPECT_EQ(read.result().error(), c.error) << c.file;
    EXPECT_EQ(read.result().path(), c.file);
  }
  // One that cannot be removed says why too.
  FileResult removed = store.Discard(folder);
  EXPECT_FALSE(removed);
  EXPECT_EQ(removed.path(), folder);
  EXPECT_TRUE(std::filesystem::exists(folder));
}

}  // namespace
}  // namespace mx
