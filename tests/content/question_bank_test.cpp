// Question banks of learning platforms: GIFT and Aiken fragments read into items, the set that an
// import makes of them, and a .gift file loaded by the tutor's set loader.
#include <gtest/gtest.h>

#include <map>

#include "common/random.h"
#include "content/aiken_reader.h"
#include "content/bank_import.h"
#include "content/gift_reader.h"
#include "content/problem_grammar.h"
#include "content/set_format.h"
#include "content/set_loader.h"

namespace mx {
namespace {

std::string Shown(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text.compare(i, 2, "\r\n") == 0) {
      out += "|";
      ++i;
    } else {
      out.push_back(text[i]);
    }
  }
  return out;
}

// One line per item and note: "choice NAME: QUESTION / +right #feedback / -wrong", "matching
// a>b c>d", "reading NAME: TEXT", "category NAME", "note@LINE", "error@LINE".
std::string Describe(const BankReadResult& bank) {
  std::string out;
  for (const BankItem& item : bank.items) {
    switch (item.kind) {
      case BankItem::Kind::kCategory:
        out += "category " + item.title;
        break;
      case BankItem::Kind::kDescription:
        out += "reading " + item.title + ": " + Shown(item.text);
        break;
      case BankItem::Kind::kChoice:
        out += "choice " + item.title + ": " + Shown(item.text);
        for (const BankAnswer& answer : item.answers) {
          out += std::string(" / ") + (answer.right ? "+" : "-") + answer.text;
          if (!answer.feedback.empty()) out += " #" + Shown(answer.feedback);
        }
        break;
      case BankItem::Kind::kMatching:
        out += "matching";
        for (const MatchingPair& pair : item.pairs) out += " " + pair.left + ">" + pair.right;
        break;
    }
    out += "\n";
  }
  for (const BankNote& note : bank.notes) out += "note@" + std::to_string(note.line) + "\n";
  if (!bank.ok) out += "error@" + std::to_string(bank.error.line) + "\n";
  return out;
}

struct Fragment {
  const char* name;
  std::string_view text;
  std::string_view expected;
};

TEST(GiftReader, FragmentsGiveTheirItems) {
  const Fragment cases[] = {
      {"multiple choice with name and feedback", "::Q1:: Who? {=Kant #yes ~Hume #no ~Mill}",
       "choice Q1: Who? / +Kant #yes / -Hume #no / -Mill\n"},
      {"answers on their own lines, comments between",
       "// bank\nWhich?{\n  ~one\n// skip me\n  =two # fine\n   so fine\n}\n",
       "choice : Which? / -one / +two #fine|   so fine\n"},
      {"escapes", "Is 1\\=1\\: \\{x\\} \\~ \\# \\\\ \\q? {=yes\\~ ~no\\#}",
       "choice : Is 1=1: {x} ~ # \\ \\q? / +yes~ / -no#\n"},
      {"line break escape and a line break in an answer", "One\\ntwo {=a\n  b ~c}",
       "choice : One|two / +a b / -c\n"},
      {"missing word", "Grant is {~buried =entombed ~living} in the tomb.",
       "choice : Grant is _____ in the tomb. / -buried / +entombed / -living\n"},
      {"true/false with feedback for a wrong, then a right answer", "Kant lied.{FALSE#No.#Yes.}",
       "choice : Kant lied. / -True #No. / +False #Yes.\n"},
      {"true/false without feedback", "Sky blue? {T}\n\nGrass red? {f}",
       "choice : Sky blue? / +True / -False\nchoice : Grass red? / -True / +False\n"},
      {"matching, an extra match and a term without a match left out",
       "::M:: Match. {=Kant -> duty =Mill -> utility = -> virtue =Hume ->}",
       "matching Kant>duty Mill>utility\nnote@1\nnote@1\n"},
      {"matching without a pair", "Match. {= -> a}", "note@1\nnote@1\n"},
      {"categories, descriptions and blank lines",
       "$CATEGORY: $course$/top/Ethics//Law\n\n"
       "::Intro:: Read this.\n\n\nQ {=a ~b}",
       "category Ethics/Law\nreading Intro: Read this.\nchoice : Q / +a / -b\n"},
      {"weights: a full one is right, a part one wrong with a note", "Q {~%100%a ~%50%b ~%-50%c}",
       "choice : Q / +a / -b / -c\nnote@1\n"},
      {"other kinds are left out with their lines",
       "Short {=a =b}\n\nNum {#1:2}\n\nEssay {}\n\nSplit {~%50%a ~%50%b}\n\nTwo {=a =b ~c}",
       "note@1\nnote@3\nnote@5\nnote@7\nnote@9\n"},
      {"html text and general feedback",
       "[html]<p>A &amp; B &#8220;q&#8221;</p><p>C</p>{=x#<b>ok</b> ~y####<i>See</i> p. 4}",
       "choice : A & B \x93q\x94|C / +x #ok||See p. 4 / -y #See p. 4\n"},
      {"UTF-8 text becomes Windows-1252", "Caf\xC3\xA9 \xE2\x80\x94 ok? {=s\xC3\xAD ~no}",
       "choice : Caf\xE9 \x97 ok? / +s\xED / -no\n"},
      {"a file that is not UTF-8 is read as Windows-1252", "Caf\xE9? {=a ~b}",
       "choice : Caf\xE9? / +a / -b\nnote@0\n"},
      // Malformed input: an error naming the line.
      {"answers not closed", "Good {=a ~b}\n\nBad {=a\n~b\n\nNext {=c ~d}",
       "choice : Good / +a / -b\nerror@3\n"},
      {"name not closed", "\n::Name Q {=a ~b}", "error@2\n"},
      {"a closing brace first", "Q } {=a ~b}", "error@1\n"},
      {"two sets of answers", "Q {=a ~b}\nR {=c ~d}", "error@2\n"},
      {"an answer without its marker", "Q {\nright ~wrong}", "error@2\n"},
      {"a brace inside the answers", "Q {=a {~b}", "error@1\n"},
      {"a matching answer without an arrow", "Q {=a -> b\n=c}", "error@2\n"},
      {"a character Windows-1252 cannot hold", "Q {=a ~b}\n\nR \xE4\xB8\xAD {=a ~b}", "error@3\n"},
      {"a control character", "Q {=a\x01 ~b}", "error@1\n"},
  };
  for (const Fragment& fragment : cases) {
    EXPECT_EQ(Describe(ReadGift(fragment.text)), fragment.expected) << fragment.name;
  }
}

TEST(AikenReader, FragmentsGiveTheirItems) {
  const Fragment cases[] = {
      {"two questions, both option styles",
       "What is 2+2?\nA. 3\nB) 4\nANSWER: B\n\nSecond\nline?\nA. x\nB. y\nC. z\nanswer:a\n",
       "choice : What is 2+2? / -3 / +4\nchoice : Second|line? / +x / -y / -z\n"},
      {"a question beginning like an option", "I. Kant said?\nA. yes\nB. no\nANSWER: A",
       "choice : I. Kant said? / +yes / -no\n"},
      {"the answer names no option", "Q\nA. a\nB. b\nANSWER: C", "error@4\n"},
      {"text after the options", "Q\nA. a\nB. b\n\nR\nA. c", "error@5\n"},
      {"no answer line at the end", "Q\nA. a\nB. b", "error@1\n"},
      {"options out of order", "Q\nA. a\nC. c\nANSWER: A", "error@3\n"},
      {"an answer line without a question", "ANSWER: A", "error@1\n"},
      {"an answer of two letters", "Q\nA. a\nB. b\nANSWER: AB", "error@4\n"},
      {"a single option", "Q\nA. a\nANSWER: A", "error@3\n"},
  };
  for (const Fragment& fragment : cases) {
    EXPECT_EQ(Describe(ReadAiken(fragment.text)), fragment.expected) << fragment.name;
  }
  EXPECT_TRUE(LooksLikeAiken("Q\nA. a\nB. b\nANSWER: B\n"));
  EXPECT_FALSE(LooksLikeAiken("Q {=a ~b}\n"));
  EXPECT_EQ(DetectBankFormat("bank.GIFT", "Q\nA. a\nANSWER: A"), BankFormat::kGift);
  EXPECT_EQ(DetectBankFormat("bank.txt", "Q\nA. a\nANSWER: A"), BankFormat::kAiken);
  EXPECT_EQ(DetectBankFormat("bank.txt", "Q {=a ~b}"), BankFormat::kGift);
}

// The kinds of the packed set ('-' reading, 'P' problem, 'S' a section mark before it) and the
// title line of its readings.
std::string Layout(const BankImport& imported) {
  std::string out;
  for (const RawItem& item : WalkSet(imported.set_bytes).items) {
    if (!item.text.empty() && item.text.front() == kSectionMark) out += "S";
    if (item.kind == ItemKind::kProblem) {
      out += "P ";
      continue;
    }
    std::vector<std::string_view> lines = SplitLines(ItemBody(item.text));
    out += "-" + std::string(lines.front()) + " ";
  }
  return out;
}

TEST(BankImport, CategoriesStartSectionsAndTheTitleComesFirst) {
  std::string bank =
      "$CATEGORY: top/Ethics/Kant\n\nQ1 {=a#f ~b#f ~c#f}\n\n::Duty:: A reading.\n\n"
      "Q2 {=a#f ~b#f ~c#f}\n\n$CATEGORY: top/Ethics/Mill\n\nQ3 {=a#f ~b#f ~c#f}\n";
  BankImport imported = ImportQuestionBank(bank, {"my bank.gift", ""});
  ASSERT_TRUE(imported.ok) << NoteText(imported.error);
  EXPECT_EQ(Layout(imported), "-my bank -Kant P S-Duty P S-Mill P ");
  EXPECT_EQ(imported.problems, 3);
  EXPECT_NE(imported.source.find("%%# line 3\n%%problem\nQ1\n, a\nf\n"), std::string::npos)
      << imported.source;

  // A bank that begins with a description takes it as the introduction, unless a title is given.
  std::string described = "::Course Title:: First lines.\n\nQ {=a ~b}";
  EXPECT_EQ(Layout(ImportQuestionBank(described, {"b.gift", ""})), "-Course Title P ");
  EXPECT_EQ(Layout(ImportQuestionBank(described, {"b.gift", "Mine"})), "-Mine -Course Title P ");

  BankImport empty = ImportQuestionBank("Short {=a}\n\nJust text.", {"b.gift", ""});
  EXPECT_FALSE(empty.ok);
  EXPECT_EQ(empty.notes.size(), 1u);
}

// Text lines with their leading blanks removed (an import indents lines that the set grammar would
// read as markup).
std::string Loose(std::string_view text) {
  std::string out;
  for (std::string_view line : SplitLines(text)) {
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
    out += std::string(line) + "|";
  }
  return out;
}

TEST(BankImport, TheSetReadsBackTheBanksTexts) {
  std::string bank =
      "::Q:: .5 is a number?\\n\\=\\n,\\nend {=yes#.5 is one\\n, really ~no#\\= not so, and more "
      "~also\\n#\\=}\n\n{=a ~b}\n\nFirst line\\n\\ntrailing spaces   {=x\\n  y ~ z #f1\\n\\nf2}";
  BankImport imported = ImportQuestionBank(bank, {"b.gift", "T"});
  ASSERT_TRUE(imported.ok) << NoteText(imported.error);
  BankReadResult read = ReadGift(bank);
  std::vector<MultipleChoice> problems;
  for (const RawItem& item : WalkSet(imported.set_bytes).items) {
    if (item.kind == ItemKind::kProblem)
      problems.push_back(ParseMultipleChoice(ItemBody(item.text)));
  }
  ASSERT_EQ(problems.size(), read.items.size());
  for (std::size_t i = 0; i < problems.size(); ++i) {
    SCOPED_TRACE(i);
    const BankItem& question = read.items[i];
    EXPECT_EQ(Loose(problems[i].question), Loose(question.text));
    ASSERT_EQ(problems[i].answers.size(), question.answers.size());
    for (std::size_t a = 0; a < problems[i].answers.size(); ++a) {
      EXPECT_EQ(problems[i].answers[a].text, question.answers[a].text);
      EXPECT_EQ(Loose(problems[i].answers[a].feedback), Loose(question.answers[a].feedback));
      EXPECT_EQ(problems[i].answers[a].right, question.answers[a].right);
    }
  }
  // Only lines that would be read as markup are indented.
  EXPECT_EQ(problems[0].answers[1].feedback, "= not so, and more");
  EXPECT_EQ(problems[2].question, "First line\r\n\r\ntrailing spaces");
}

TEST(BankImport, ASetThatWouldOverflowNamesTheLine) {
  std::string bank;
  for (int i = 0; i < 300; ++i) bank += "Q" + std::to_string(i) + " {=a ~b}\n\n";
  BankImport imported = ImportQuestionBank(bank, {"big.gift", ""});
  EXPECT_FALSE(imported.ok);
  // The introduction is item 1; question 251 (line 501) would be item 252.
  EXPECT_EQ(imported.error.line, 501);

  std::string long_text(600, 'x');
  bank.clear();
  for (int i = 0; i < 120; ++i) bank += long_text + " {=a ~b}\n\n";
  imported = ImportQuestionBank(bank, {"big.gift", ""});
  EXPECT_FALSE(imported.ok);
  EXPECT_GT(imported.error.line, 200);
  EXPECT_LT(imported.error.line, 240);
}

TEST(BankImport, TheSetLoaderOpensABankFileByItsName) {
  std::map<std::string, std::string> files = {
      {"/banks/my-bank.gift", "::Q:: Which? {=a#f ~b#f ~c#f}\n\nNum {#3}\n"},
      {"/banks/bad.gift", "Q {=a ~b}\n\nBroken {=a\n"},
  };
  SetSources sources;
  sources.read_file = [&files](const std::filesystem::path& path,
                                std::uintmax_t) -> FileValue<std::string> {
    auto it = files.find(path.string());
    if (it == files.end()) return FileResult(FileError::kMissing, path);
    return it->second;
  };
  Random random = Random::Fixed(1);
  SetOptions options;
  LoadResult loaded = LoadSetData("/banks/my-bank.gift", options, sources, random);
  ASSERT_EQ(loaded.error, LoadError::kNone);
  EXPECT_EQ(loaded.set.title, "my-bank");
  EXPECT_EQ(loaded.set.kinds, "-P");
  EXPECT_EQ(loaded.notes, (std::vector<std::string>{"line 3: a numerical question was left out "
                                                    "(the tutor asks multiple-choice, true/false "
                                                    "and matching questions)"}));

  EXPECT_EQ(LeftOutText("my-bank.gift", loaded.notes),
            "Not everything in \"my-bank.gift\" could be used:\r\n" + loaded.notes.front());
  std::string twelve;
  for (int i = 0; i < 12; ++i) twelve += "\r\nn";
  EXPECT_EQ(LeftOutText("x", std::vector<std::string>(14, "n")),
            "Not everything in \"x\" could be used:" + twelve +
                "\r\n... and 2 more (\"mxtool import\" lists them all).");

  LoadResult bad = LoadSetData("/banks/bad.gift", options, sources, random);
  EXPECT_EQ(bad.error, LoadError::kNotImported);
  EXPECT_EQ(LoadErrorText(bad.error, "bad.gift", bad.detail)
                .find("The questions of \"bad.gift\" could not be read: line 3: "),
            0u);
  EXPECT_EQ(LoadSetData("/banks/none.gift", options, sources, random).error,
            LoadError::kUnreadable);
}

}  // namespace
}  // namespace mx
