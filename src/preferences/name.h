#pragma once

#include <optional>
#include <string>
#include <string_view>

// The student's name: what a stored name may be, how typing into the name fields is filtered,
// the capitalised form that is stored, and the texts of the name dialog and the last-user check.
namespace mx {

inline constexpr std::size_t kMaxNameLength = 10;

inline constexpr std::string_view kNameDialogTitle = "Name";
inline constexpr std::string_view kNameKeepItCleanTitle = "Name (keep it clean!)";
inline constexpr std::string_view kNameJustLettersTitle = "Name (type just letters - nothing else!";
inline constexpr std::string_view kNameTenCharactersTitle = "Name (please keep to 10 characters!)";
inline constexpr std::string_view kNameNote =
    "Type up to 10 letters using the physical or onscreen keyboard. Since scores record under "
    "your name, use your real last name and always keep your name the same.";
inline constexpr std::string_view kTypeYourNamesMessage = "Please type your first and last names.";

struct Identity {
  std::string first;
  std::string last;
  bool known() const { return !first.empty(); }
};

// A non-empty name of at most 10 ASCII letters.
bool IsValidStoredName(std::string_view name);

// Both names as loaded: a name that is not valid becomes empty, and when either is then empty
// both are.
Identity LoadIdentity(std::string_view first, std::string_view last);

// Controls below 33 trimmed, the first letter upper case, every later letter lower case.
std::string CapitaliseName(std::string_view text);

// "&Name: " + first + " " + last + "...".
std::string NameMenuText(const Identity& identity);

// One pass of the filter that runs on every change of a name field.
struct NameFilterResult {
  bool rewrite = false;                   // put `text` back into the field (caret at its end)
  std::string text;                       // only the letters, one forbidden word removed
  std::optional<std::string_view> title;  // a new dialog title
  bool flash = false;                     // flash the title bar twice
};
NameFilterResult FilterNameField(std::string_view text);

// The spoken prompt for a field's text; last_name_field tells which field it is.
std::string SpokenNamePrompt(std::string_view text, bool last_name_field);

// What OK does with the two fields and the stored identity.
struct NameEntry {
  enum class Outcome { kFail, kUnchanged, kStore };
  Outcome outcome = Outcome::kFail;
  Identity identity;  // the capitalised names, for kStore
};
NameEntry DecideNameEntry(std::string_view first_field, std::string_view last_field,
                          const Identity& stored);

// The last-user check: its answers, its text, its spoken message, and the start-up texts of a
// new user.
enum class LastUserAnswer { kYes, kNo, kQuit };
std::string LastUserText(const Identity& identity);
std::string LastUserSpoken(const Identity& identity);
inline constexpr std::string_view kNewUserWelcome =
    "Welcome to Moralix!\r\n\r\nMoralix is a program to help you learn about\r\nmoral philosophy. "
    "I hope you enjoy it.\r\n\r\nI first need to get your name.";
std::string NewUserGreeting(const Identity& identity);

}  // namespace mx
