// mxtool lint: checks exercise sets (sources or packed files) against the format limits and the
// rules for course content.
#include <filesystem>

#include "command.h"
#include "common/cp1252.h"
#include "common/file_io.h"
#include "common/text.h"
#include "content/answer_cues.h"
#include "content/builtin_resources.h"
#include "content/catalogue.h"
#include "content/set_lint.h"
#include "content/set_source.h"
#include "tool_sources.h"

namespace mx::tool {
namespace {

// The answer cues of the checked sets, added up per picker book (a set listed in two books counts
// in both); sets that no book lists are added up on their own.
class CueSummary {
 public:
  // One accumulator is kept per book title, in the catalogue's book order.
  explicit CueSummary(const Catalogue& catalogue) : catalogue_(catalogue) {
    books_.resize(catalogue.book_titles().size());
  }

  // Every set adds to the overall total; it also adds to each book that lists its name (letter
  // case ignored), or to the others when no book lists it, so a set in two books counts in both
  // books but once in all.
  void Add(const std::string& name, const AnswerCues& cues) {
    all_.Add(cues);
    bool listed = false;
    for (std::size_t position = 0; position < books_.size(); ++position) {
      for (const CatalogueEntry& entry :
           catalogue_.Exercises(Catalogue::BookValue(static_cast<int>(position)))) {
        if (EqualsIgnoreCase(entry.name, name)) {
          books_[position].Add(cues);
          listed = true;
          // Leaves only the scan of this book, so the remaining books are still checked.
          break;
        }
      }
    }
    if (!listed) others_.Add(cues);
  }

  // Books with no sets are skipped; the others are labelled "Sets" when they are the only group,
  // and "All sets" is printed only for two or more groups, so a run of unlisted sets alone prints
  // one block.
  void Print(std::ostream& out) const {
    int groups = 0;
    for (std::size_t position = 0; position < books_.size(); ++position) {
      if (books_[position].sets == 0) continue;
      ++groups;
      out << AnswerCueSummary("Book " + std::to_string(position + 1) + " (" +
                                  Cp1252ToUtf8(catalogue_.book_titles()[position]) + ")",
                              books_[position]);
    }
    if (others_.sets > 0) {
      ++groups;
      out << AnswerCueSummary(groups == 1 ? "Sets" : "Other sets", others_);
    }
    if (groups > 1) out << AnswerCueSummary("All sets", all_);
  }

 private:
  const Catalogue& catalogue_;
  std::vector<AnswerCues> books_;
  AnswerCues others_;
  AnswerCues all_;
};

int Lint(const std::vector<std::string>& args, Io& io) {
  std::optional<Arguments> parsed = ParseArguments(args, {{"--role", 1}, {"--cues", 0}},
                                                   static_cast<std::size_t>(-1), "lint", io);
  if (!parsed) return 2;
  static const std::map<std::string, SetRole> kRoles = {{"chapter", SetRole::kChapter},
                                                        {"vocabulary", SetRole::kVocabulary},
                                                        {"review", SetRole::kReview},
                                                        {"any", SetRole::kAny}};
  // kAuto leaves the role to the set's name unless --role picks one.
  SetRole role = SetRole::kAuto;
  if (parsed->Has("--role")) {
    auto it = kRoles.find(parsed->Value("--role"));
    if (it == kRoles.end()) {
      io.err << "mxtool lint: unknown role \"" << parsed->Value("--role") << "\"\n";
      return 2;
    }
    role = it->second;
  }
  const std::vector<std::string>& files = parsed->positional;
  if (files.empty()) {
    io.err << "usage: mxtool lint [--role chapter|vocabulary|review|any] [--cues] SET...\n";
    return 2;
  }

  SetSources sources = ToolSetSources(std::filesystem::current_path());
  std::optional<ResourceLibrary> bonus = sources.open_bonus();
  // A missing catalogue counts as an empty table, so titles are then compared with nothing.
  StringTable catalogue = CatalogueStrings(BuiltinResources()).value_or(StringTable());
  StringTable bonus_catalogue;
  if (bonus) bonus_catalogue = CatalogueStrings(bonus->index()).value_or(StringTable());
  Catalogue books(catalogue, bonus ? std::optional<StringTable>(bonus_catalogue) : std::nullopt);
  CueSummary cues(books);

  int errors = 0;
  int warnings = 0;
  for (const std::string& file : files) {
    // A file that cannot be read counts as one error, and the next file is still checked.
    std::optional<std::string> data = ReadInput(file, kMaxSetSourceBytes, "lint", io);
    if (!data) {
      ++errors;
      continue;
    }
    std::string name = ToUpperAscii(std::filesystem::path(file).stem().string());
    std::string bytes = *data;
    std::vector<int> item_lines;
    // Only .mxs sources are packed first; their item_lines let findings name source lines, while
    // packed files keep the list empty.
    if (EndsWithIgnoreCase(file, ".mxs")) {
      PackResult packed = PackSetSource(*data);
      if (!packed.ok) {
        io.out << file << ": " << packed.error << "\n";
        ++errors;
        continue;
      }
      bytes = std::move(packed.bytes);
      item_lines = std::move(packed.item_lines);
    }
    LintOptions options;
    options.role = role;
    options.name = name;
    // An H name takes its catalogue title from the bonus catalogue, which is empty when Bonus.mxx
    // did not open.
    bool in_bonus = !name.empty() && name.front() == 'H';
    options.catalogue_title = CatalogueTitleOf(in_bonus ? bonus_catalogue : catalogue, name);
    // Sets that another set lists are checked like the set names: H names only in Bonus.mxx, and
    // none of them exist without it, the rest only in the built-in sets.
    options.set_exists = [&](const std::string& listed) {
      if (!listed.empty() && listed.front() == 'H') {
        return bonus && bonus->index().Find(kSetResourceType, listed).has_value();
      }
      return BuiltinResources().Find(kSetResourceType, listed).has_value();
    };
    // Cues are measured for every set that was read and packed, whatever its findings.
    cues.Add(name, MeasureAnswerCues(bytes));
    for (const LintFinding& finding : LintSet(bytes, options)) {
      (finding.warning ? warnings : errors)++;
      io.out << ForTerminalOrUtf8(FindingText(file, finding, item_lines)) << "\n";
    }
  }
  io.out << files.size() << " set" << (files.size() == 1 ? "" : "s") << " checked: " << errors
         << " error" << (errors == 1 ? "" : "s") << ", " << warnings << " warning"
         << (warnings == 1 ? "" : "s") << "\n";
  if (parsed->Has("--cues")) cues.Print(io.out);
  // Only errors make the exit status 1; warnings alone still give 0.
  return errors == 0 ? 0 : 1;
}

Register lint_command(
    {"lint", "[--role chapter|vocabulary|review|any] [--cues] SET...",
     "check exercise sets (.mxs sources or packed files) against the format and content rules",
     "  The role follows from the set's name unless --role is given: names ending in V are\n"
     "  vocabulary sets, in R or Z (and FE8) review sets, others chapter sets. Titles are\n"
     "  compared with the picker catalogue, and sets listed in SETS= must exist. Findings name\n"
     "  the file, its line and the item; the exit status is 1 when there are errors.\n"
     "  Answer cues are warnings: a right answer that is the longest or the shortest in more\n"
     "  than 30% of a set's problems, fixed answers of one kind (\"None ...\", \"Both ...\")\n"
     "  that are always wrong or always right, absolute words only in wrong answers. --cues adds\n"
     "  a summary of these cues over the sets checked, per picker book for the built-in sets.",
     Lint});

}  // namespace
}  // namespace mx::tool
