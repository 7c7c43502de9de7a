/*
 * Holds the two programs' dialog texts and the three viewers' texts as function-local statics,
 * built on first call and returned by reference, so callers may keep the reference for the
 * program's life. The composing functions take only the name from TextsOf and the release date in
 * words from the header, so both programs' version, about and greeting sentences share one shape.
 */
#include "online/program_texts.h"

namespace mx {

const ProgramTexts& TextsOf(Program program) {
  // Built once on first use; later calls return the same object.
  static const ProgramTexts kMoralix{
      "Moralix",
      "Check for new versions of Moralix",
      "",
      " has a newer version of Moralix. Do ",
      "you want to update Moralix right now?",
      "Error in updating Moralix. Please check your Internet connection!",
      "About Moralix",
      "Moralix, a program to help students learn moral philosophy, goes with the course "
      "books whose exercises it holds: Moral Philosophy: A First Course, Ethical Theory and "
      "Formal Ethics. It gives short readings, then problems with feedback on every answer, "
      "and keeps a score file that the teacher's score processor, Moratally, can collect.",
      "CLOUD",
  };
  static const ProgramTexts kMoratally{
      "Moratally",
      "Check for new versions of Moratally",
      "Moralix and Moratally are updated at the same time, using the same mxsetup.exe file. "
      "So if you update one, then the other will be updated also.",
      " has a newer version of Moralix and Moratally. Do ",
      "you want to update Moratally right now?",
      "Error in updating Moratally. Please check your Internet connection!",
      "About Moratally",
      "Moratally, the score processor of Moralix, gathers the students' score files from "
      "flash drives, folders and e-mail, checks that every score is genuine, keeps each "
      "class's best scores in a score collection, and prints reports by student and by "
      "exercise.",
      "TALLYCLOUD",
  };
  // Any value other than kMoralix gives the score processor's texts; there is no failure case.
  return program == Program::kMoralix ? kMoralix : kMoratally;
}

const ViewerTexts& ViewerOf(Viewer viewer) {
  // The row order must match the Viewer enumerators (kHelp, kNews, kBooks), because the
  // enumerator's integer value is the index; a new enumerator needs a row at the same position.
  static const ViewerTexts kViewers[] = {
      {"Moralix Help", "Help",
       "Welcome to Moralix's help information. Hit the ESCAPE key to exit from this dialog box.",
       true},
      {"Moralix News", "NEWS",
       "Welcome to the latest news about Moralix. Hit the ESCAPE key to exit from this dialog "
       "box.",
       false},
      {"Related Books", "BUKZ",
       "Info about my recent books. Hit the ESCAPE key to exit from this dialog box.", false},
  };
  return kViewers[static_cast<int>(viewer)];
}

std::string VersionText(Program program, std::string_view mac_wrapper_argument) {
  // The name, " - ", the release date in words and " version"; a non-empty argument is then
  // appended inside the fixed parenthesised label, an empty one adds nothing.
  std::string text = TextsOf(program).name + " - " + std::string(kReleaseDateWords) + " version";
  if (!mac_wrapper_argument.empty()) {
    text += " (Mac Wineskin " + std::string(mac_wrapper_argument) + ")";
  }
  return text;
}

std::string AboutSpokenText(std::string_view version_text) {
  // The version text is inserted unchanged between the fixed welcome and the ESCAPE instruction.
  return "Welcome to the about box for " + std::string(version_text) +
         " Hit the ESCAPE key to exit from this dialog box.";
}

std::string UpdatedGreeting() {
  // Uses the same release-date words as VersionText, so the greeting and the about box name the
  // same build.
  return "You now have the " + std::string(kReleaseDateWords) + " version!";
}

}  // namespace mx
