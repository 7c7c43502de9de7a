#include "scores/score_handover.h"

#include <iterator>
#include <system_error>

#include "common/file_copy.h"
#include "common/file_io.h"
#include "scores/score_recorder.h"

namespace mx {

std::string EmailQuestion() {
  static constexpr std::string_view kLines[] = {
      "If your teacher has agreed to receive scores by e-mail:",
      "",
      "(1)  Send an e-mail to your teacher.",
      "(2)  Use \"Moralix Scores\" for the SUBJECT (RE:) line.",
      "(3)  In the body of the e-mail, click PASTE (Ctrl-V).",
      "(4)  DON'T DELETE DASHED LINES OR OLD SCORES!!",
      "",
      "Here's an example of pasted score data:",
      "",
      "     ===-==-===",
      "     3F7A91C2D4 Vastrel Obrin",
      "     : Kestel 1 - What is Kestelry? = 77",
      "     A85E20B7C1 Vastrel Obrin",
      "     : Kestel 5 - The Golden Rule = 97",
      "     ===-==-===",
      "",
      "The initial code confirms the score's authenticity. Don't delete anything that you "
      "pasted! Don't tamper with score data! Don't delete dashed lines or old scores!! And "
      "don't put more than one group of score data into any one e-mail!",
      "",
      "Did this paste correctly into the e-mail?",
  };
  std::string question;
  for (std::size_t i = 0; i < std::size(kLines); ++i) {
    if (i > 0) question += '\n';
    question += kLines[i];
  }
  return question;
}

std::string EmailFileMessage() {
  return "I put the score data into a file called \"" + std::string(kEmailFileName) +
         "\" on your desktop. Try opening this file, highlighting all the text, copying it, "
         "and then pasting it into your e-mail.";
}

FileResult WriteEmailFile(const std::filesystem::path& desktop, std::string_view email_text) {
  if (desktop.empty()) return FileResult(FileError::kNoFolder, std::string(kEmailFileName));
  return WriteFileAtomically(desktop / std::string(kEmailFileName), email_text);
}

std::string EmailFileFailedMessage(const FileResult& failure) {
  return "Sorry, I couldn't put the score data into a file on your desktop (" +
         failure.Message("write") + ").";
}

std::string CopyScoresToDesktop(const std::filesystem::path& score_file,
                                const std::filesystem::path& desktop) {
  std::error_code error;
  if (!std::filesystem::exists(score_file, error)) return std::string(kNoScoreFileMessage);
  if (desktop.empty()) return std::string(kDesktopCopyFailedMessage);
  if (!CopyFileKeepingTime(score_file, desktop / std::string(kScoreFileName))) {
    return std::string(kDesktopCopyFailedMessage);
  }
  return std::string(kDesktopCopiedMessage);
}

}  // namespace mx
