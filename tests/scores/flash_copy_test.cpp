#include "scores/flash_copy.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/file_io.h"
#include "common/random.h"
#include "scores/score_record.h"
#include "temp_folder.h"

namespace mx {
namespace {

namespace fs = std::filesystem;
using Kind = CopyTargetList::Kind;

// The list as "kind:location:name" lines, the selected one marked with "*".
std::vector<std::string> Shown(const CopyTargetList& list) {
  std::vector<std::string> shown;
  for (std::size_t i = 0; i < list.lines().size(); ++i) {
    const CopyTargetList::Line& line = list.lines()[i];
    std::string text = line.kind == Kind::kInstruction ? "i"
                       : line.kind == Kind::kDrive ? "d:" + line.location.string() + ":" + line.name
                                                   : "f:" + line.location.string();
    if (list.selected() == i) text += " *";
    shown.push_back(text);
  }
  return shown;
}

using Lines = std::vector<std::string>;

TEST(CopyTargetList, DrivesArriveAndGo) {
  CopyTargetList list;
  EXPECT_EQ(Shown(list), (Lines{"i", "i", "i", "i"}));
  EXPECT_FALSE(list.Targets(false));

  list.DriveArrived("/media/ann/STICK", "STICK");
  EXPECT_EQ(Shown(list), (Lines{"d:/media/ann/STICK:STICK *"}));
  // The same drive again (its mount point written with a separator at the end) stays one line.
  list.DriveArrived("/media/ann/STICK/", "STICK");
  list.DriveArrived("/media/ann/disk", "   ");
  list.DriveArrived("/media/ann/NONAME", "NO NAME");
  EXPECT_EQ(Shown(list), (Lines{"d:/media/ann/STICK:STICK", "d:/media/ann/disk:Removable Drive",
                                "d:/media/ann/NONAME:Removable Drive *"}));

  // Removing the selected line selects nothing while two lines are left; one left is selected.
  list.DriveRemoved("/media/ann/NONAME");
  EXPECT_EQ(Shown(list), (Lines{"d:/media/ann/STICK:STICK", "d:/media/ann/disk:Removable Drive"}));
  list.Select(1);
  list.DriveRemoved("/media/ann/STICK");
  EXPECT_EQ(Shown(list), (Lines{"d:/media/ann/disk:Removable Drive *"}));
  list.DriveRemoved("/media/ann/disk");
  EXPECT_TRUE(list.lines().empty());
  EXPECT_FALSE(list.Targets(true));
}

TEST(CopyTargetList, APickedFolderReplacesTheLastOneAndKeepsTheDrives) {
  CopyTargetList list;
  list.FolderPicked("/home/ann/first/");
  EXPECT_EQ(Shown(list), (Lines{"f:/home/ann/first *"}));
  list.DriveArrived("/media/E", "CLASS");
  list.DriveArrived("/media/F", "");
  list.FolderPicked("/home/ann/second");
  EXPECT_EQ(Shown(list),
            (Lines{"d:/media/E:CLASS", "d:/media/F:Removable Drive", "f:/home/ann/second *"}));

  // All targets from the bottom line up; the selected one alone otherwise.
  EXPECT_EQ(*list.Targets(true),
            (std::vector<fs::path>{"/home/ann/second", "/media/F", "/media/E"}));
  list.Select(0);
  EXPECT_EQ(*list.Targets(false), std::vector<fs::path>{"/media/E"});
}

class CopyToTargetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(drive_);
    fs::create_directories(installer_.parent_path());
    ASSERT_TRUE(WriteFileAtomically(installer_, "#!/bin/sh\n"));
    fs::permissions(installer_, fs::perms::owner_all);
  }
  std::string Record(const std::string& title, int score) {
    return MakeScoreLine("Lee", "Ann", title, score, random_) + "\r\n";
  }
  std::string Read(const fs::path& file) {
    return ReadWholeFile(file, kMaxScoreFileBytes).value_or("<missing>");
  }

  testing::TempFolder temp_;
  fs::path score_file_ = temp_.path() / "data" / "Score.mx";
  fs::path drive_ = temp_.path() / "stick";
  fs::path installer_ = temp_.path() / "program" / "mxsetup";
  Random random_ = Random::Fixed(3);
};

TEST_F(CopyToTargetTest, ScoresAreMergedAndTheProgramCopiedOnlyWhenAsked) {
  std::string mine = Record("Kant", 90), theirs = Record("Mill", 80);
  fs::create_directories(score_file_.parent_path());
  ASSERT_TRUE(WriteFileAtomically(score_file_, mine));
  fs::create_directories(drive_ / "MX");
  ASSERT_TRUE(WriteFileAtomically(drive_ / "MX" / "Score.mx", theirs));

  EXPECT_TRUE(CopyToTarget(drive_, CopyWhat::kScores, score_file_, installer_).empty());
  EXPECT_FALSE(fs::exists(drive_ / "mxsetup"));
  for (const fs::path& file : {score_file_, drive_ / "MX" / "Score.mx"}) {
    std::string text = Read(file);
    EXPECT_NE(text.find(mine), std::string::npos) << file;
    EXPECT_NE(text.find(theirs), std::string::npos) << file;
  }

  fs::path other = temp_.path() / "other";
  fs::create_directories(other);
  std::string before = Read(score_file_);
  EXPECT_TRUE(CopyToTarget(other, CopyWhat::kProgram, score_file_, installer_).empty());
  EXPECT_EQ(Read(other / "mxsetup"), "#!/bin/sh\n");
  EXPECT_TRUE((fs::status(other / "mxsetup").permissions() & fs::perms::owner_exec) !=
              fs::perms::none);
  EXPECT_FALSE(fs::exists(other / "MX"));
  EXPECT_EQ(Read(score_file_), before);
}

TEST_F(CopyToTargetTest, OnlyACompleteCopyIsReportedAsAllCopied) {
  fs::create_directories(score_file_.parent_path());
  ASSERT_TRUE(WriteFileAtomically(score_file_, Record("Kant", 90)));
  EXPECT_EQ(
      CopyResultMessage(CopyToTarget(drive_, CopyWhat::kScoresAndProgram, score_file_, installer_)),
      "All copied!");

  // A target that is a file, not a folder, and no installer at all.
  fs::path not_a_folder = temp_.path() / "file";
  ASSERT_TRUE(WriteFileAtomically(not_a_folder, "x"));
  std::vector<CopyFailure> failures =
      CopyToTarget(not_a_folder, CopyWhat::kScoresAndProgram, score_file_, std::nullopt);
  ASSERT_EQ(failures.size(), 2u);
  EXPECT_TRUE(failures[0].program);
  EXPECT_FALSE(failures[1].program);
  std::string message = CopyResultMessage(failures);
  EXPECT_EQ(message.rfind("Not everything was copied!\n\nThe program could not be copied to " +
                              (not_a_folder / "").string(),
                          0),
            0u)
      << message;
  EXPECT_NE(message.find("\n\nThe scores could not be copied to " + (not_a_folder / "").string()),
            std::string::npos)
      << message;
}

}  // namespace
}  // namespace mx
