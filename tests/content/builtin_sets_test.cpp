// The course content as shipped: the catalogue against the list of built-in sets, and every set
// worked through to completion by a student who answers everything right.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "common/file_io.h"
#include "common/text.h"
#include "content/bank_import.h"
#include "content/builtin_resources.h"
#include "content/catalogue.h"
#include "content/gift_writer.h"
#include "content/problem_grammar.h"
#include "content/set_format.h"
#include "tutoring/exercise_run.h"

namespace mx {
namespace {

// The resource names of each picker book, in catalogue order.
const std::map<int, std::vector<std::string>>& Books() {
  // Keys are book numbers 1 to 4. Books 2 and 3 share many names, which is why later counts use
  // distinct names.
  static const std::map<int, std::vector<std::string>> books = {
      {1, {"ES00", "ES01", "ES02", "ES03", "ESR1", "ES04", "ES05", "ES06", "ESR2", "ESZ2",
           "ES07", "ES08", "ES09", "ESR3", "ESZ3", "ES10", "ES11", "ES12", "ESR4", "ESZ4"}},
      {2, {"ET00", "ET01",  "ET02",  "ET03",  "ETV1",  "ETR1",  "ET04",  "ET05",  "ET06",
           "ETV2", "ETR2",  "ETZ2",  "ET07",  "ET08",  "ET09",  "ETV3",  "ETR3",  "ETZ3",
           "ET10", "ET11A", "ET12A", "ET13A", "ET14A", "ETV4A", "ETV4B", "ETR4A", "ETZ4A"}},
      {3, {"ET00", "ET01", "ET02", "ET03", "ETV1", "ETR1", "ET04", "ET05",
           "ET06", "ETV2", "ETR2", "ETZ2", "ET07", "ET08", "ET09", "ETV3",
           "ETR3", "ETZ3", "ET10", "ET11", "ET12", "ETV4", "ETR4", "ETZ4"}},
      {4, {"FE1", "FE2", "FE3", "FE4", "FE5", "FE6", "FE7", "FE8"}},
  };
  return books;
}

// Matches the signature of SetSources::open_bonus. It returns nullopt when the file at
// MX_BONUS_LIBRARY cannot be read within kMaxScoreFileBytes.
std::optional<ResourceLibrary> OpenBonus() {
  FileValue<std::string> bytes = ReadWholeFile(MX_BONUS_LIBRARY, kMaxScoreFileBytes);
  if (!bytes) return std::nullopt;
  return ResourceLibrary::Parse(std::move(*bytes));
}

// The program's catalogue and, when asked, the bonus library's.
Catalogue ShippedCatalogue(bool with_bonus) {
  // Missing built-in strings fall back to an empty table. The bonus book appears only when the
  // library opened and its strings were found.
  std::optional<ResourceLibrary> bonus = with_bonus ? OpenBonus() : std::nullopt;
  return Catalogue(CatalogueStrings(BuiltinResources()).value_or(StringTable()),
                   bonus ? CatalogueStrings(bonus->index()) : std::nullopt);
}

TEST(BuiltinSets, CatalogueListsTheBooksInOrder) {
  Catalogue catalogue = ShippedCatalogue(false);
  // Without the bonus library, the catalogue must hold exactly the four books listed.
  ASSERT_EQ(catalogue.book_titles().size(), Books().size());
  for (const auto& [book, names] : Books()) {
    std::vector<std::string> listed;
    // The catalogue is addressed here by 100 times the book number.
    for (const CatalogueEntry& entry : catalogue.Exercises(100 * book))
      listed.push_back(entry.name);
    EXPECT_EQ(listed, names) << "book " << book;
  }
}

// Works through one set answering right; returns the recorded score (-1 when none).
int WorkThrough(const SetSources& sources, const std::string& name, std::string* exercise) {
  // A fixed seed keeps any random choices the same from run to run.
  Random random = Random::Fixed(5);
  ExerciseRun run(sources, random);
  run.SetStudent("Test", "Student");
  ExerciseRun::LoadOutcome outcome = run.ChooseSet(name);
  EXPECT_EQ(outcome.error, LoadError::kNone) << name;
  int score = -1;
  auto collect = [&](const Effects& effects) {
    for (const Effect& e : effects) {
      if (e.kind == Effect::Kind::kRecordScore) {
        score = e.record.score;
        *exercise = e.record.exercise;
      }
      // Any message shown during a run counts as a failure.
      if (e.kind == Effect::Kind::kShowMessage) ADD_FAILURE() << name << ": " << e.text;
    }
  };
  collect(outcome.effects);
  // The 5000-step cap ends the loop even if a set never unloads. A problem still scoring is
  // answered at its right position, with position 1 used when that position is 0. Every other
  // state just advances.
  for (int step = 0; step < 5000 && run.loaded(); ++step) {
    if (run.problem_shown() && run.still_scoring()) {
      collect(run.Answer(run.right_position() == 0 ? 1 : run.right_position()));
    } else {
      collect(run.Next());
    }
  }
  // A run still loaded after the cap means the set never finished.
  EXPECT_FALSE(run.loaded()) << name << " did not end";
  return score;
}

TEST(BuiltinSets, EverySetCompletesWithFullMarks) {
  SetSources sources;
  sources.builtin = &BuiltinResources();
  sources.open_bonus = OpenBonus;
  ASSERT_TRUE(OpenBonus().has_value()) << "Bonus.mxx is missing";
  Catalogue catalogue = ShippedCatalogue(true);
  // The bonus book is appended last, so its position equals Books().size().
  ASSERT_EQ(catalogue.book_titles().size(), Books().size() + 1);  // the bonus book comes last
  std::vector<CatalogueEntry> all;
  int bonus_sets = 0;
  for (std::size_t position = 0; position < catalogue.book_titles().size(); ++position) {
    for (CatalogueEntry& entry :
         catalogue.Exercises(Catalogue::BookValue(static_cast<int>(position)))) {
      if (position == Books().size()) {
        EXPECT_EQ(entry.name.front(), 'H') << entry.name;
        ++bonus_sets;
      }
      all.push_back(std::move(entry));
    }
  }
  EXPECT_GE(bonus_sets, 2);
  std::set<std::string> done;
  for (const CatalogueEntry& entry : all) {
    // Names listed in more than one book are worked through only once.
    if (!done.insert(entry.name).second) continue;
    std::string exercise;
    EXPECT_EQ(WorkThrough(sources, entry.name, &exercise), 100) << entry.name;
    EXPECT_EQ(exercise, entry.title) << entry.name;
  }
  // The distinct built-in names number 60. Book 1 has 20 and book 2 has 27, book 3 adds 5 names
  // not in book 2, and book 4 has 8: 20 + 27 + 5 + 8 = 60.
  EXPECT_EQ(done.size(), 60u + bonus_sets);
}

// What a set holds that GIFT can hold too: readings, multiple-choice problems with a right answer
// (question, answers, the right one and the feedback) and matching pairs, one line each. Fixed
// answer places, section marks, configuration items and unscored problems have no GIFT form.
std::vector<std::string> ExchangedContent(std::string_view set_bytes) {
  std::vector<std::string> out;
  for (const RawItem& item : WalkSet(set_bytes).items) {
    std::string_view body = ItemBody(item.text);
    if (item.kind == ItemKind::kReading) {
      out.push_back("reading " + std::string(body));
    } else if (std::optional<Matching> matching = ParseMatching(body)) {
      std::string line = "matching";
      for (const MatchingPair& pair : matching->pairs) line += " " + pair.left + " = " + pair.right;
      out.push_back(line);
    } else if (item.kind == ItemKind::kProblem) {
      MultipleChoice problem = ParseMultipleChoice(body);
      // Problems without a right answer or with fewer than two answers are skipped, as the
      // exported question count does not include them.
      if (problem.right == 0 || problem.answers.size() < 2) continue;
      std::string line = "choice " + problem.question + " right " + std::to_string(problem.right);
      for (const ChoiceAnswer& answer : problem.answers) {
        line += " / " + std::string(TrimSpaces(answer.text)) + " # " + answer.feedback;
      }
      out.push_back(line);
    }
  }
  return out;
}

TEST(BuiltinSets, ExportToGiftAndImportAgainKeepsTheContent) {
  std::vector<ResourceEntry> sets = BuiltinResources().OfType(kSetResourceType);
  std::optional<ResourceLibrary> bonus = OpenBonus();
  ASSERT_TRUE(bonus.has_value()) << "Bonus.mxx is missing";
  for (const ResourceEntry& entry : bonus->index().OfType(kSetResourceType)) sets.push_back(entry);
  for (const ResourceEntry& entry : sets) {
    SCOPED_TRACE(std::string(entry.name));
    GiftExport exported = ExportGift(entry.data, entry.name);
    BankImport imported =
        ImportQuestionBank(exported.text, {std::string(entry.name) + ".gift", ""});
    std::vector<std::string> content = ExchangedContent(entry.data);
    // Every line that is not a reading must correspond to exactly one exported question.
    EXPECT_EQ(exported.questions,
              std::count_if(content.begin(), content.end(),
                            [](const std::string& line) { return !StartsWith(line, "reading"); }));
    // A set with zero questions exports only its reading, and importing that must fail.
    if (exported.questions == 0) {
      EXPECT_FALSE(imported.ok);  // a review set: its reading alone is no bank to import
      continue;
    }
    ASSERT_TRUE(imported.ok) << NoteText(imported.error);
    // The import must produce no notes, and the round trip must reproduce the same exchanged lines
    // in the same order.
    EXPECT_TRUE(imported.notes.empty()) << NoteText(imported.notes.front());
    EXPECT_EQ(ExchangedContent(imported.set_bytes), content);
  }
}

}  // namespace
}  // namespace mx
