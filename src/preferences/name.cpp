#include "preferences/name.h"

#include <algorithm>

#include "common/text.h"

namespace mx {

bool IsValidStoredName(std::string_view name) {
  return !name.empty() && name.size() <= kMaxNameLength &&
         std::all_of(name.begin(), name.end(), [](char c) { return IsAsciiLetter(c); });
}

Identity LoadIdentity(std::string_view first, std::string_view last) {
  Identity identity;
  if (IsValidStoredName(first)) identity.first = std::string(first);
  if (IsValidStoredName(last)) identity.last = std::string(last);
  if (identity.first.empty() || identity.last.empty()) identity = Identity();
  return identity;
}

std::string CapitaliseName(std::string_view text) {
  std::size_t begin = 0;
  std::size_t end = text.size();
  while (begin < end && static_cast<unsigned char>(text[begin]) < 33) ++begin;
  while (end > begin && static_cast<unsigned char>(text[end - 1]) < 33) --end;
  std::string name(text.substr(begin, end - begin));
  for (std::size_t i = 0; i < name.size(); ++i) {
    name[i] = i == 0 ? ToUpperAscii(name[i]) : ToLowerAscii(name[i]);
  }
  return name;
}

std::string NameMenuText(const Identity& identity) {
  return "&Name: " + identity.first + " " + identity.last + "...";
}

NameFilterResult FilterNameField(std::string_view text) {
  NameFilterResult result;
  if (text.empty()) return result;
  bool letters_only =
      std::all_of(text.begin(), text.end(), [](char c) { return IsAsciiLetter(c); });
  std::string upper = ToUpperAscii(text);
  std::size_t word = upper.find("FUCK");
  if (word == std::string::npos) word = upper.find("SHIT");
  std::string kept(text);
  if (word != std::string::npos) {
    result.title = kNameKeepItCleanTitle;
    kept.erase(word, 4);
  } else if (letters_only) {
    return result;
  } else {
    result.title = kNameJustLettersTitle;
  }
  std::erase_if(kept, [](char c) { return !IsAsciiLetter(c); });
  result.rewrite = true;
  result.text = std::move(kept);
  result.flash = true;
  return result;
}

std::string SpokenNamePrompt(std::string_view text, bool last_name_field) {
  std::string own = last_name_field ? "Last" : "First";
  std::string other = last_name_field ? "First" : "Last";
  if (text.empty()) return "Please type your " + own + " name.";
  std::string spoken;
  for (char c : text) {
    spoken += ToUpperAscii(c);
    spoken += ". ";
  }
  return spoken + ". is your " + own + " name, " + std::string(text) +
         ". Edit it further if you want. " + "Hit tab-key to give " + other +
         " name, ENTER to finish. ";
}

NameEntry DecideNameEntry(std::string_view first_field, std::string_view last_field,
                          const Identity& stored) {
  NameEntry entry;
  if (first_field.empty() || last_field.empty()) return entry;
  Identity names{CapitaliseName(first_field), CapitaliseName(last_field)};
  if (names.first.empty() || names.last.empty()) return entry;
  if (names.first == stored.first && names.last == stored.last) {
    entry.outcome = NameEntry::Outcome::kUnchanged;
  } else {
    entry.outcome = NameEntry::Outcome::kStore;
  }
  entry.identity = std::move(names);
  return entry;
}

std::string LastUserText(const Identity& identity) {
  if (!identity.known()) return "Do you want to continue with Moralix?";
  return identity.first + " " + identity.last + " was the last to use Moralix. Is this you?";
}

std::string LastUserSpoken(const Identity& identity) {
  if (!identity.known()) {
    return "To turn on auditory mode, for the visually impaired or for variety, hit Alt plus "
           "four. Hit Alt plus zero to repeat this message, or any message.";
  }
  return identity.first + ", " + identity.last + ", was the last to use Moralix. " +
         "Is this you? To answer, hit Y. for yes, N. for no, or Q. to quit this program. Hit "
         "Alt plus " +
         "zero to repeat this message, or any message.";
}

std::string NewUserGreeting(const Identity& identity) {
  return "Welcome, " + identity.first + " " + identity.last + "! I am glad to meet you.\r\n\r\n" +
         "You need to set sound effects. These are entertaining, but you\r\n" +
         "should keep them low enough that they do not disturb others.";
}

}  // namespace mx
