#include "scores/score_handover.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "common/file_io.h"
#include "temp_folder.h"

namespace mx {
namespace {

namespace fs = std::filesystem;

std::string Read(const fs::path& file) {
  return ReadWholeFile(file, kMaxScoreFileBytes).value_or("<missing>");
}

TEST(EmailFile, IsWrittenOverAnOldOneAndAFailureNamesTheFile) {
  testing::TempFolder temp;
  fs::path desktop = temp.path() / "Desktop";
  fs::create_directories(desktop);
  ASSERT_TRUE(WriteFileAtomically(desktop / "Paste scores into e-mail.txt", "old text"));
  EXPECT_TRUE(WriteEmailFile(desktop, "\r\nMoralix scores from Ann Lee\r\n\r\n"));
  EXPECT_EQ(Read(desktop / "Paste scores into e-mail.txt"),
            "\r\nMoralix scores from Ann Lee\r\n\r\n");

  FileResult failed = WriteEmailFile(temp.path() / "no desktop", "text");
  EXPECT_FALSE(failed);
  EXPECT_EQ(EmailFileFailedMessage(failed),
            "Sorry, I couldn't put the score data into a file on your desktop (cannot write " +
                (temp.path() / "no desktop" / "Paste scores into e-mail.txt").string() +
                ": its folder does not exist).");
  EXPECT_EQ(EmailFileMessage(),
            "I put the score data into a file called \"Paste scores into e-mail.txt\" on your "
            "desktop. Try opening this file, highlighting all the text, copying it, and then "
            "pasting it into your e-mail.");
}

TEST(CopyScoresToDesktop, MissingFileCopyAndFailure) {
  testing::TempFolder temp;
  fs::path score_file = temp.path() / "MX" / "Score.mx";
  fs::path desktop = temp.path() / "Desktop";
  fs::create_directories(desktop);
  EXPECT_EQ(CopyScoresToDesktop(score_file, desktop), "Sorry, I can't find any Score.mx file!");

  fs::create_directories(score_file.parent_path());
  ASSERT_TRUE(WriteFileAtomically(score_file, "records\r\n"));
  ASSERT_TRUE(WriteFileAtomically(desktop / "Score.mx", "someone else's\r\n"));
  EXPECT_EQ(CopyScoresToDesktop(score_file, desktop),
            "I copied the Score.mx file to your desktop.\nNow you can drag drag it from there to "
            "a flash\ndrive, so your teacher can see your scores.");
  EXPECT_EQ(Read(desktop / "Score.mx"), "records\r\n");

  EXPECT_EQ(CopyScoresToDesktop(score_file, {}), "Error in copying Score.mx file!");
  EXPECT_EQ(CopyScoresToDesktop(score_file, temp.path() / "gone"),
            "Error in copying Score.mx file!");
}

TEST(EmailQuestion, LinesJoinedByLineFeeds) {
  std::string question = EmailQuestion();
  EXPECT_EQ(
      question.rfind("If your teacher has agreed to receive scores by e-mail:\n\n(1)  Send", 0),
      0u);
  EXPECT_NE(question.find("\n     ===-==-===\n     3F7A91C2D4 Vastrel Obrin\n     : Kestel 1 - "
                          "What is Kestelry? = 77\n"),
            std::string::npos);
  EXPECT_EQ(std::count(question.begin(), question.end(), '\n'), 18);
  EXPECT_TRUE(question.ends_with("any one e-mail!\n\nDid this paste correctly into the e-mail?"));
}

}  // namespace
}  // namespace mx
