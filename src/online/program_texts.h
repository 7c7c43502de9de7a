#pragma once

#include <string>
#include <string_view>

// The texts in which the two programs' shared online dialogs differ.
namespace mx {

enum class Program { kMoralix, kMoratally };

struct ProgramTexts {
  std::string name;                 // "Moralix"
  std::string update_title;         // the Update dialog's title
  std::string update_note;          // the explanation under the site buttons (may be empty)
  std::string offer_middle;         // after the site in the update offer, before "Do "
  std::string offer_question;       // "you want to update ... right now?"
  std::string download_failed;      // the message of a failed download
  std::string about_title;          // "About Moralix"
  std::string about_paragraph;      // the about box's description
  std::string cloud_text_resource;  // the cloud dialog's text (type TEXT)
};

const ProgramTexts& TextsOf(Program program);

// The tutor's three text viewers.
enum class Viewer { kHelp, kNews, kBooks };
struct ViewerTexts {
  std::string_view title;
  std::string_view resource;  // the text (type TEXT)
  std::string_view spoken;    // the spoken introduction
  bool dialog_colours;        // Help: the dialog colours; the others black on the dialog colour
};
const ViewerTexts& ViewerOf(Viewer viewer);

// The cloud service's sign-up page (a short link).
inline constexpr std::string_view kSignUpAddress = "https://www.dropbox.com/register";

// This build's release date, eight digits, and the same date in words.
inline constexpr std::string_view kReleaseDate = "20190325";
inline constexpr std::string_view kReleaseDateWords = "25 March 2019";

// "Moralix - 25 March 2019 version", followed in the Mac wrapper mode by
// " (Mac Wineskin " + its second argument + ")".
std::string VersionText(Program program, std::string_view mac_wrapper_argument);

// The about box's spoken welcome.
std::string AboutSpokenText(std::string_view version_text);

// The greeting after an update.
std::string UpdatedGreeting();

}  // namespace mx
