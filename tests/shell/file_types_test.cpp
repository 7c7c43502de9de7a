// The user's file types: desktop entries naming the program copy, when a start registers, and
// what a portable copy and an installed one write, keep and repair.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "common/file_io.h"
#include "shell/file_types.h"
#include "shell/portable_installer.h"
#include "temp_folder.h"

namespace mx {
namespace {

namespace fs = std::filesystem;

// The template entry that DesktopEntryFor rewrites. Its Exec line names a bare "moralix" with the
// %f field code, and MimeType lists the two types the tutor opens.
constexpr char kTutorEntry[] =
    "[Desktop Entry]\nType=Application\nName=Moralix\nExec=moralix %f\nIcon=moralix\n"
    "MimeType=application/x-moralix-score;application/x-moralix-set;\n";

// Every integration file of both programs, relative to a data folder. The planner picks each
// program's own files from this one list: the tutor takes the MIME package, its entry, its
// scalable icon and the set icon, and the score processor takes its entry and the collection icon.
std::vector<DesktopFile> IntegrationFiles() {
  return {
      {"mime/packages/moralix.xml", "<mime-info/>\n"},
      {"applications/moralix.desktop", kTutorEntry},
      {"applications/moratally.desktop", "[Desktop Entry]\nExec=moratally %f\n"},
      {"icons/hicolor/scalable/apps/moralix.svg", "<svg/>"},
      {"icons/hicolor/48x48/mimetypes/application-x-moralix-set.png", "PNG"},
      {"icons/hicolor/48x48/mimetypes/application-x-moralix-collection.png", "PNG"},
  };
}

// Sorted so that comparisons do not depend on the order in which the planner lists its writes.
std::vector<std::string> Paths(const std::vector<DesktopFile>& files) {
  std::vector<std::string> paths;
  for (const DesktopFile& file : files) paths.push_back(file.relative_path);
  std::sort(paths.begin(), paths.end());
  return paths;
}

// Creates the missing parent folders first. Writes in binary so the content lands byte for byte.
void Put(const fs::path& path, const std::string& content) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << content;
}

// A path with a blank is quoted. Inside the quotes, $, backslash and the double quote each get a
// backslash, and then every backslash is doubled again, so "$" becomes "\\$" and one backslash
// becomes four. A "%" is doubled so it cannot be read as a field code.
TEST(FileTypes, DesktopEntryNamesTheProgramAsTheEntryRulesAsk) {
  struct Case {
    const char* program;
    const char* exec;
  } cases[] = {
      {"/home/ann/Moralix/moralix", "Exec=/home/ann/Moralix/moralix %f"},
      {"/home/ann/My Programs/moralix", "Exec=\"/home/ann/My Programs/moralix\" %f"},
      {"/home/ann/$x\\y \"q\"/moralix",
       "Exec=\"/home/ann/\\\\$x\\\\\\\\y \\\\\"q\\\\\"/moralix\" %f"},
      {"/home/ann/100%/moralix", "Exec=/home/ann/100%%/moralix %f"},
  };
  for (const Case& c : cases) {
    std::optional<std::string> entry = DesktopEntryFor(kTutorEntry, c.program);
    ASSERT_TRUE(entry) << c.program;
    // Searching with a newline on both sides matches a whole Exec line rather than a fragment of
    // another one.
    EXPECT_NE(entry->find(std::string("\n") + c.exec + "\n"), std::string::npos) << *entry;
    EXPECT_NE(entry->find("MimeType=application/x-moralix-score;"), std::string::npos);
    // The entry gives back the program it names, through TryExec and through Exec alone.
    EXPECT_EQ(EntryProgram(*entry), c.program);
    // Cuts the TryExec line, from its key through its newline, so EntryProgram must recover the
    // path by unquoting and unescaping Exec.
    std::string exec_only = *entry;
    std::size_t try_exec = exec_only.find("TryExec=");
    exec_only.erase(try_exec, exec_only.find('\n', try_exec) + 1 - try_exec);
    EXPECT_EQ(EntryProgram(exec_only), c.program);
  }
  // A path holding a newline cannot be written on one entry line, so no entry is made.
  EXPECT_FALSE(DesktopEntryFor(kTutorEntry, "/home/ann/a\nb/moralix"));
}

TEST(FileTypes, NothingIsRegisteredFromATemporaryFolderOrABuildTree) {
  testing::TempFolder folder;
  fs::create_directories(folder / "Moralix");
  fs::create_directories(folder / "build/bin");
  Put(folder / "build/CMakeCache.txt", "");
  std::vector<fs::path> temporary = {folder / "downloads"};
  fs::create_directories(folder / "downloads/x");
  // Only a plain folder registers. A folder under a temporary root is refused, and so is any
  // folder holding CMakeCache.txt or lying below one that does, as build/bin does here.
  EXPECT_TRUE(RegistersFileTypes(folder / "Moralix", temporary));
  EXPECT_FALSE(RegistersFileTypes(folder / "downloads/x", temporary));
  EXPECT_FALSE(RegistersFileTypes(folder / "build/bin", temporary));
  EXPECT_FALSE(RegistersFileTypes(folder / "build", temporary));
}

TEST(FileTypes, FoldersFollowTheEnvironmentRules) {
  // The user folder is the given data home. The system list is split on ':' with empty parts
  // skipped, so "/a::/b" gives two folders.
  FileTypeFolders set = FileTypeFoldersFrom("/x/data", "/home/ann", "/a::/b");
  EXPECT_EQ(set.user, fs::path("/x/data"));
  EXPECT_EQ(set.system, (std::vector<fs::path>{"/a", "/b"}));
  FileTypeFolders unset = FileTypeFoldersFrom(std::nullopt, "/home/ann", std::nullopt);
  // Without the variables, the user folder falls back to .local/share under home and the system
  // list to /usr/local/share and /usr/share.
  EXPECT_EQ(unset.user, fs::path("/home/ann/.local/share"));
  EXPECT_EQ(unset.system, (std::vector<fs::path>{"/usr/local/share", "/usr/share"}));
}

TEST(FileTypes, APortableCopyMakesTheUsersFilesItsOwn) {
  testing::TempFolder folder;
  FileTypeFolders folders{folder / "data", {folder / "system"}};
  fs::path program = folder / "Moralix/moralix";

  // Nothing exists yet, so all four of the tutor's files are planned. Both flags are set, marking
  // the MIME and entry databases as needing a refresh.
  FileTypeRegistration first =
      PlanFileTypeRegistration(DesktopProgram::kTutor, program, IntegrationFiles(), folders);
  EXPECT_EQ(Paths(first.writes),
            (std::vector<std::string>{"applications/moralix.desktop",
                                      "icons/hicolor/48x48/mimetypes/application-x-moralix-set.png",
                                      "icons/hicolor/scalable/apps/moralix.svg",
                                      "mime/packages/moralix.xml"}));
  EXPECT_TRUE(first.mime_changed);
  EXPECT_TRUE(first.entries_changed);
  // The plan is written into the user folder only.
  ASSERT_TRUE(ApplyFileTypeRegistration(first, folders.user));
  FileValue<std::string> entry =
      ReadWholeFile(folders.user / "applications/moralix.desktop", kMaxScoreFileBytes);
  ASSERT_TRUE(entry);
  EXPECT_EQ(EntryProgram(*entry), program.string());

  // A second start finds everything in place.
  EXPECT_TRUE(PlanFileTypeRegistration(DesktopProgram::kTutor, program, IntegrationFiles(), folders)
                  .empty());

  // The copy moved: only its entry is rewritten, and the databases' MIME part is left alone.
  FileTypeRegistration moved = PlanFileTypeRegistration(
      DesktopProgram::kTutor, folder / "Elsewhere/moralix", IntegrationFiles(), folders);
  EXPECT_EQ(Paths(moved.writes), (std::vector<std::string>{"applications/moralix.desktop"}));
  EXPECT_FALSE(moved.mime_changed);

  // The score processor writes its own entry and icons beside the tutor's.
  FileTypeRegistration tally = PlanFileTypeRegistration(
      DesktopProgram::kScoreProcessor, folder / "Moralix/moratally", IntegrationFiles(), folders);
  EXPECT_EQ(Paths(tally.writes),
            (std::vector<std::string>{
                "applications/moratally.desktop",
                "icons/hicolor/48x48/mimetypes/application-x-moralix-collection.png"}));
}

TEST(FileTypes, AnInstalledProgramOnlyRepairsWhatIsMissing) {
  testing::TempFolder folder;
  // The program lies under a prefix whose share folder is the only system folder. That makes it an
  // installed copy rather than a portable one.
  fs::path prefix = folder / "usr";
  FileTypeFolders folders{folder / "data", {prefix / "share"}};
  fs::path program = prefix / "bin/moralix";
  Put(program, "");
  // The system folder gets every file except the scalable icon.
  for (const DesktopFile& file : IntegrationFiles()) {
    if (file.relative_path != "icons/hicolor/scalable/apps/moralix.svg") {
      Put(prefix / "share" / file.relative_path, file.content);
    }
  }
  // The user's own icon stays; the entry of a portable copy that was deleted goes.
  Put(folders.user / "icons/hicolor/scalable/apps/moralix.svg", "<svg id='mine'/>");
  Put(folders.user / "applications/moralix.desktop",
      *DesktopEntryFor(kTutorEntry, folder / "gone/moralix"));
  // The icon already exists in the user folder and everything else is in the system folder, so
  // nothing is written. The user's entry names a program that no longer exists, so it is removed.
  FileTypeRegistration plan =
      PlanFileTypeRegistration(DesktopProgram::kTutor, program, IntegrationFiles(), folders);
  EXPECT_TRUE(plan.writes.empty());
  EXPECT_EQ(plan.removals, (std::vector<std::string>{"applications/moralix.desktop"}));
  EXPECT_TRUE(plan.entries_changed);
  ASSERT_TRUE(ApplyFileTypeRegistration(plan, folders.user));
  EXPECT_FALSE(fs::exists(folders.user / "applications/moralix.desktop"));

  // A user entry naming a copy that still exists is the user's choice and stays.
  Put(folder / "kept/moralix", "");
  Put(folders.user / "applications/moralix.desktop",
      *DesktopEntryFor(kTutorEntry, folder / "kept/moralix"));
  EXPECT_TRUE(PlanFileTypeRegistration(DesktopProgram::kTutor, program, IntegrationFiles(), folders)
                  .empty());

  // A file missing everywhere is written for the user.
  fs::remove(folders.user / "icons/hicolor/scalable/apps/moralix.svg");
  EXPECT_EQ(
      Paths(PlanFileTypeRegistration(DesktopProgram::kTutor, program, IntegrationFiles(), folders)
                .writes),
      (std::vector<std::string>{"icons/hicolor/scalable/apps/moralix.svg"}));
}

TEST(PortableInstaller, BesideTheProgramFirstThenInTheDataFolder) {
  testing::TempFolder folder;
  fs::path program = folder / "Moralix";
  fs::path data = folder / "Moralix/MX";
  fs::create_directories(data);
  // Here the data folder lies inside the program folder, and neither holds an installer yet.
  EXPECT_EQ(FindPortableInstaller(program, data), std::nullopt);
  fs::create_directories(program / "mxsetup");  // a folder is no installer
  EXPECT_EQ(FindPortableInstaller(program, data), std::nullopt);
  Put(data / "mxsetup", "#!/bin/sh");
  // The installer in the data folder is found while the entry beside the program is only a folder.
  EXPECT_EQ(FindPortableInstaller(program, data), data / "mxsetup");
  fs::remove(program / "mxsetup");
  Put(program / "mxsetup", "#!/bin/sh");
  // Once a regular file sits beside the program, it wins over the one in the data folder.
  EXPECT_EQ(FindPortableInstaller(program, data), program / "mxsetup");
}

}  // namespace
}  // namespace mx
