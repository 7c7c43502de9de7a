// The supplements catalogue, the viewers' links and the programs' own documents.
#include <gtest/gtest.h>

#include <fstream>

#include "common/file_io.h"
#include "online/documents.h"
#include "online/supplements.h"
#include "online/viewer_links.h"
#include "temp_folder.h"

namespace mx {
namespace {

namespace fs = std::filesystem;

// Keys ending in 00 hold an area's title, and the other keys in the same hundred hold
// "file|description|". 1200 has an empty title and 1106 has no bar, and the checks below show that
// neither contributes an area or a description.
SupplementCatalogue SmallCatalogue() {
  return SupplementCatalogue({{1100, "Books"},
                              {1101, "manual|Teacher's manual|"},
                              {1103, "https://one.org/mx/slides.htm|Slides|"},
                              {1104, "notes.txt|Notes|"},
                              {1105, "old|Slides|"},
                              {1106, "no bar"},
                              {1200, ""},
                              {1300, "Golden Rule"},
                              {1301, "https://other.org/gr|Golden Rule pages|"}});
}

TEST(Supplements, CatalogueRules) {
  SupplementCatalogue catalogue = SmallCatalogue();
  std::vector<SupplementArea> areas = catalogue.Areas();
  // Only 1100 and 1300 give areas, 100 and 300, because the empty title at 1200 makes no area.
  ASSERT_EQ(areas.size(), 2u);
  EXPECT_EQ(areas[1].area, 300);
  EXPECT_EQ(areas[1].title, "Golden Rule");
  // Descriptions keep catalogue order and keep duplicates: "Slides" appears for both 1103 and
  // 1105.
  EXPECT_EQ(catalogue.Descriptions(100),
            (std::vector<std::string>{"Teacher's manual", "Slides", "Notes", "Slides"}));
  // The last entry holding the description wins.
  EXPECT_EQ(catalogue.FilePart(100, "Slides").value_or(""), "old");
  EXPECT_FALSE(catalogue.FilePart(100, "Slide"));
  // Downloads skip web addresses and text files and add ".pdf".
  EXPECT_EQ(DownloadNames(catalogue, 100), (std::vector<std::string>{"manual.pdf", "old.pdf"}));
  // A missing trailing slash is added to the folder, and one that is already there is not doubled.
  EXPECT_EQ(CopiedTitle(false, "/d/MX/Docs"), "Some PDFs did not copy to /d/MX/Docs/");
  EXPECT_EQ(CopiedTitle(true, "/d/MX/Docs/"), "All PDFs copied to /d/MX/Docs/");
}

TEST(Supplements, ResolvesNamesAndAddresses) {
  SiteTable sites = ParseSites("https://one.org/mx https://two.net/mx");
  struct Case {
    const char* file;
    bool alternate;
    const char* name;
    const char* address;
  };
  // A bare name gets ".pdf" and goes under docs/ of the chosen site, while a name with an
  // extension keeps it. An address on the primary site moves to the alternate site when alternate
  // is asked for, and an address on another host stays unchanged.
  const Case cases[] = {
      {"manual", false, "manual.pdf", "https://one.org/mx/docs/manual.pdf"},
      {"manual", true, "manual.pdf", "https://two.net/mx/docs/manual.pdf"},
      {"guide.htm", false, "guide.htm", "https://one.org/mx/docs/guide.htm"},
      {"https://one.org/mx/slides.htm", true, "https://two.net/mx/slides.htm",
       "https://two.net/mx/slides.htm"},
      {"https://other.org/gr", true, "https://other.org/gr", "https://other.org/gr"},
  };
  for (const Case& c : cases) {
    SupplementTarget target = ResolveSupplement(c.file, sites, c.alternate);
    EXPECT_EQ(target.name, c.name) << c.file;
    EXPECT_EQ(target.address, c.address) << c.file;
  }
  // Without sites a document has no web address to fall back on.
  EXPECT_EQ(ResolveSupplement("manual", SiteTable{}, false).address, "");
  // A name that climbs out with ".." is not a plain file name.
  EXPECT_FALSE(IsPlainFileName("../x.pdf"));
  EXPECT_TRUE(IsPlainFileName("x.pdf"));
}

TEST(ViewerLinks, LineUnderPointerAndLinkEnd) {
  EXPECT_EQ(LineUnderPointer(10, 35, 5, 15), 12);
  EXPECT_FALSE(LineUnderPointer(10, 4, 5, 15));
  struct Case {
    const char* line;
    const char* link;  // nullptr: none
  };
  // A link runs from "http" (in any letter case) to the next space, tab or closing parenthesis, or
  // to the end of the line, and a trailing slash is kept.
  const Case cases[] = {
      {"See https://plato.stanford.edu/entries/kant-moral/ for more.",
       "https://plato.stanford.edu/entries/kant-moral/"},
      {"(the encyclopedia, HTTP://iep.utm.edu/ethics) and more", "HTTP://iep.utm.edu/ethics"},
      {"tab\thttp://a.org/x\tafter", "http://a.org/x"},
      {"at the end http://a.org/y", "http://a.org/y"},
      {"no address here", nullptr},
  };
  for (const Case& c : cases) {
    std::optional<std::string> link = LinkOnLine(c.line);
    if (c.link == nullptr) {
      EXPECT_FALSE(link) << c.line;
    } else {
      EXPECT_EQ(link.value_or("<none>"), c.link) << c.line;
    }
  }
}

TEST(Documents, WrittenWhenMissingOrOlderThanTheProgram) {
  testing::TempFolder root;
  // 0x93 and 0x94 are the Windows-1252 curly quotes, which come out as U+201C and U+201D in the
  // written UTF-8 file.
  std::string text = "Help \x93text\x94";
  ResourceIndex resources({{kTextResourceType, "HELP", text},
                           {kDocumentResourceType, "TALLYHELP", "<html>guide</html>"}});
  fs::path program = root / "moratally";
  std::ofstream(program) << "program";
  fs::path docs = root / "MX/Docs";

  // The document does not exist yet, so it is written from the built-in resource.
  EXPECT_EQ(InstallDocument(resources, docs, "TallyHelp.htm", program), DocumentState::kWritten);
  EXPECT_EQ(ReadWholeFile(docs / "TallyHelp.htm", 1 << 20).value_or(""), "<html>guide</html>");
  // Newer than the program: left alone, a reader's changes included.
  std::ofstream(docs / "TallyHelp.htm") << "changed";
  // A file dated one hour after the program counts as current and keeps the reader's "changed"
  // text.
  fs::last_write_time(docs / "TallyHelp.htm", fs::last_write_time(program) + std::chrono::hours(1));
  EXPECT_EQ(InstallDocument(resources, docs, "tallyhelp.htm", program), DocumentState::kCurrent);
  // Not newer: written again.
  fs::last_write_time(docs / "TallyHelp.htm", fs::last_write_time(program));
  EXPECT_EQ(InstallDocument(resources, docs, "TallyHelp.htm", program), DocumentState::kWritten);
  // Texts go out as UTF-8.
  EXPECT_EQ(InstallDocument(resources, docs, "MoralixHelp.txt", program), DocumentState::kWritten);
  EXPECT_EQ(ReadWholeFile(docs / "MoralixHelp.txt", 1 << 20).value_or(""), "Help \u201ctext\u201d");
  // A name with no built-in resource is reported as kNotBuiltIn instead of being written.
  EXPECT_EQ(InstallDocument(resources, docs, "manual.pdf", program), DocumentState::kNotBuiltIn);
}

}  // namespace
}  // namespace mx
