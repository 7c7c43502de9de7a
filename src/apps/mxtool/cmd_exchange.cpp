// mxtool import / export: question banks of learning platforms (GIFT, Aiken) to set sources, and
// sets to GIFT.
#include <filesystem>

#include "command.h"
#include "common/cp1252.h"
#include "common/file_io.h"
#include "common/text.h"
#include "content/bank_import.h"
#include "content/gift_writer.h"
#include "content/set_format.h"
#include "content/set_lint.h"
#include "content/set_loader.h"
#include "content/set_source.h"
#include "tool_sources.h"

namespace mx::tool {
namespace {

bool SameFile(const std::string& a, const std::string& b) {
  std::error_code error;
  // equivalent fails, and gives false, when either path does not exist, so a new output file
  // always passes.
  return std::filesystem::equivalent(a, b, error) && !error;
}

int Import(const std::vector<std::string>& args, Io& io) {
  std::optional<Arguments> parsed =
      ParseArguments(args, {{"-o", 1}, {"--title", 1}}, 1, "import", io);
  if (!parsed) return kExitUsage;
  if (parsed->positional.empty() || !parsed->Has("-o")) {
    io.err << "usage: mxtool import FILE.gift|FILE.txt -o SET.mxs [--title TEXT]\n";
    return kExitUsage;
  }
  const std::string& input = parsed->positional[0];
  const std::string output = parsed->Value("-o");
  // Stops an import that would overwrite the bank it reads.
  if (SameFile(input, output)) {
    io.err << "mxtool import: the set source would replace the question bank " << input << "\n";
    return kExitUsage;
  }
  BankImportOptions options;
  // An empty title converts without error; only characters outside Windows-1252 fail.
  if (!Utf8ToCp1252(parsed->Value("--title"), &options.title)) {
    io.err << "mxtool import: the title holds a character that Windows-1252 cannot hold\n";
    return kExitUsage;
  }
  // The file name goes into the options as Windows-1252; a name that cannot convert becomes
  // "question bank".
  if (!Utf8ToCp1252(std::filesystem::path(input).filename().string(), &options.file_name)) {
    options.file_name = "question bank";
  }
  std::optional<std::string> bytes = ReadInput(input, kMaxBankBytes, "import", io);
  if (!bytes) return kExitNotDone;
  BankImport imported = ImportQuestionBank(*bytes, options);
  auto place = [&input](const BankNote& note) {
    return input + (note.line > 0 ? ":" + std::to_string(note.line) : std::string()) + ": ";
  };
  // Warnings are printed before the ok check, so they show even when the import fails.
  for (const BankNote& note : imported.notes) {
    io.err << place(note) << "warning: " << ForTerminal(note.message) << "\n";
  }
  if (!imported.ok) {
    io.err << place(imported.error) << ForTerminal(imported.error.message) << "\n";
    return kExitNotDone;
  }
  // The source is written before the lint, so it is kept even when the lint has findings.
  if (!WriteOutput(output, imported.source, io)) return kExitNotDone;

  // What the author still has to add for the set to pass mxtool lint.
  LintOptions lint;
  // Role any lints the set without the rules tied to a chapter, vocabulary or review name.
  lint.role = SetRole::kAny;
  std::vector<LintFinding> findings = LintSet(imported.set_bytes, lint);
  // Standard output is named "(set source)" in the messages, since "-" is no file name.
  std::string shown = output == "-" ? "(set source)" : output;
  io.err << "mxtool import: " << imported.problems << " problem"
         << (imported.problems == 1 ? "" : "s") << " written to " << shown;
  if (findings.empty()) {
    io.err << "; the set lints clean\n";
  } else {
    io.err << "; to add or fix before it lints clean:\n";
    for (const LintFinding& finding : findings) {
      io.err << "  " << ForTerminalOrUtf8(FindingText(shown, finding, imported.item_lines)) << "\n";
    }
  }
  return kExitDone;
}

// The bytes of a set named on the command line: a set source, a packed set file, or a built-in
// set (or one in Bonus.mxx).
std::optional<std::string> SetBytes(const std::string& set, std::string* name, Io& io) {
  std::error_code error;
  // An existing regular file is taken first; only otherwise is the argument looked up as a set
  // name.
  if (std::filesystem::is_regular_file(set, error)) {
    *name = ToUpperAscii(std::filesystem::path(set).stem().string());
    // A .mxs source is packed and may be as large as a bank; any other file counts as a packed set
    // and must not exceed kMaxSetBytes.
    bool source = EndsWithIgnoreCase(set, ".mxs");
    std::optional<std::string> bytes =
        ReadInput(set, source ? kMaxBankBytes : kMaxSetBytes, "export", io);
    if (!bytes) return std::nullopt;
    if (source) {
      PackResult packed = PackSetSource(*bytes);
      if (!packed.ok) {
        io.err << set << ": " << packed.error << "\n";
        return std::nullopt;
      }
      return std::move(packed.bytes);
    }
    // A packed set needs at least one NUL byte, used here as the sign of a header; text without
    // one is refused.
    if (bytes->find('\0') == std::string::npos) {
      io.err << "mxtool export: " << set << " is not an exercise set (no header)\n";
      return std::nullopt;
    }
    return bytes;
  }
  std::string resource;
  // A name that cannot convert to Windows-1252 is looked up as given.
  if (!Utf8ToCp1252(set, &resource)) resource = set;
  *name = ToUpperAscii(NormaliseSetName(resource));
  SetSources sources = ToolSetSources(std::filesystem::current_path(error));
  // Names starting with H are looked up only in Bonus.mxx, and only when open_bonus is set and
  // opens it; all other names only in the built-in sets.
  if (!name->empty() && name->front() == 'H') {
    std::optional<ResourceLibrary> bonus = sources.open_bonus ? sources.open_bonus() : std::nullopt;
    if (bonus) {
      if (auto found = bonus->index().Find(kSetResourceType, *name)) return std::string(*found);
    }
  } else if (auto found = sources.builtin->Find(kSetResourceType, *name)) {
    return std::string(*found);
  }
  io.err << "mxtool export: no file and no built-in set is named " << set << "\n";
  return std::nullopt;
}

int Export(const std::vector<std::string>& args, Io& io) {
  std::optional<Arguments> parsed = ParseArguments(args, {{"-o", 1}}, 1, "export", io);
  if (!parsed) return kExitUsage;
  if (parsed->positional.empty() || !parsed->Has("-o")) {
    io.err << "usage: mxtool export SET -o FILE.gift\n";
    return kExitUsage;
  }
  std::string name;
  std::optional<std::string> bytes = SetBytes(parsed->positional[0], &name, io);
  if (!bytes) return kExitNotDone;
  GiftExport exported = ExportGift(*bytes, name);
  for (const std::string& note : exported.notes) {
    io.err << "mxtool export: " << ForTerminal(name) << " " << ForTerminal(note) << "\n";
  }
  if (!WriteOutput(parsed->Value("-o"), exported.text, io)) return kExitNotDone;
  // The question count goes to standard error and only when a file is written, so output sent to
  // standard output holds just the GIFT text.
  if (parsed->Value("-o") != "-") {
    io.err << "mxtool export: " << exported.questions << " question"
           << (exported.questions == 1 ? "" : "s") << " written to " << parsed->Value("-o") << "\n";
  }
  return kExitDone;
}

Register import_command(
    {"import", "FILE.gift|FILE.txt -o SET.mxs [--title TEXT]",
     "turn a learning platform's question bank (GIFT or Aiken) into a set source",
     "  GIFT multiple-choice, true/false and matching questions become problems, descriptions\n"
     "  readings, and each $CATEGORY: starts a section with a reading titled with its last part.\n"
     "  A .txt file with \"ANSWER: X\" lines is read as Aiken. Other kinds of questions are left\n"
     "  out with a warning naming their line. The set's title is --title, or the bank's first\n"
     "  description, or the file's name. The import then lists what the author must add before\n"
     "  the set lints clean (for example feedback under every answer). Exit status 1 when the\n"
     "  bank cannot be read (the message names the line), 2 for wrong arguments.",
     Import});
Register export_command(
    {"export", "SET -o FILE.gift",
     "write a set (built-in, .mxs source or packed file) as GIFT for a learning platform",
     "  Readings become descriptions, multiple-choice problems questions with the feedback of\n"
     "  every answer, matching problems matching questions. Configuration items and problems\n"
     "  without a right answer have no GIFT form and are left out with a note. \"-o -\" writes\n"
     "  to standard output.",
     Export});

}  // namespace
}  // namespace mx::tool
