#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "common/file_result.h"

// Handing the scores to the teacher from the scores dialog: its texts, the e-mail question and
// the file for e-mail on the desktop, and the copy of the score file to the desktop.
namespace mx {

inline constexpr std::string_view kScoresDialogTitle = "View Scores (on Score.mx file)";
inline constexpr std::string_view kScoresDialogCaption =
    "This shows the highest score for each person and exercise.";

inline constexpr std::string_view kScoresHelpMessage =
    "PASTE TO E-MAIL: usually the most convenient way to send scores to your teacher.\n\n"
    "COPY TO FLASH DRIVE: copy your Score.mx file to a flash drive to give to your teacher.\n\n"
    "COPY TO DESKTOP: on the Macintosh, it's convenient, if you want to put the Score.mx file on "
    "a flash drive for your teacher, to first copy it to your desktop and then drag it from "
    "there to your flash drive.\n\n"
    "FIND FILE: find the Score.mx file in your file manager.\n\n"
    "PRINT: print scores.";

inline constexpr std::string_view kEmailFileName = "Paste scores into e-mail.txt";

inline constexpr std::string_view kNoScoreFileMessage = "Sorry, I can't find any Score.mx file!";
inline constexpr std::string_view kDesktopCopyFailedMessage = "Error in copying Score.mx file!";
inline constexpr std::string_view kDesktopCopiedMessage =
    "I copied the Score.mx file to your desktop.\nNow you can drag drag it from there to a "
    "flash\ndrive, so your teacher can see your scores.";

// The question asked once the scores are on the clipboard: Yes when they pasted correctly.
std::string EmailQuestion();

// "I put the score data into a file called "..." on your desktop. ..."
std::string EmailFileMessage();

// Writes the e-mail text to kEmailFileName in the desktop folder, replacing any file of that
// name (atomically). The result names the file when it could not be written.
FileResult WriteEmailFile(const std::filesystem::path& desktop, std::string_view email_text);

// What the failure to write the e-mail file tells the student.
std::string EmailFileFailedMessage(const FileResult& failure);

// Copies the score file to the desktop folder as Score.mx, replacing any file of that name;
// returns the message to show.
std::string CopyScoresToDesktop(const std::filesystem::path& score_file,
                                const std::filesystem::path& desktop);

}  // namespace mx
