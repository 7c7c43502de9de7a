#include "preferences/name.h"

#include <gtest/gtest.h>

namespace mx {
namespace {

TEST(Name, StoredNamesAreLettersOnlyAndAtMostTen) {
  EXPECT_TRUE(IsValidStoredName("Mary"));
  EXPECT_TRUE(IsValidStoredName("Abcdefghij"));
  EXPECT_FALSE(IsValidStoredName("Abcdefghijk"));
  EXPECT_FALSE(IsValidStoredName(""));
  EXPECT_FALSE(IsValidStoredName("O'Neil"));
  EXPECT_FALSE(IsValidStoredName("J\xE9r\xF4me"));  // accented letters are not A-Z

  EXPECT_EQ(LoadIdentity("Mary", "Smith").first, "Mary");
  Identity eleven = LoadIdentity("Abcdefghijk", "Smith");  // one bad name clears both
  EXPECT_EQ(eleven.first, "");
  EXPECT_EQ(eleven.last, "");
  EXPECT_FALSE(LoadIdentity("Mary", "").known());
}

TEST(Name, Capitalisation) {
  EXPECT_EQ(CapitaliseName("mcDONALD"), "Mcdonald");
  EXPECT_EQ(CapitaliseName("mARY"), "Mary");
  EXPECT_EQ(CapitaliseName("o"), "O");
  EXPECT_EQ(CapitaliseName(" \t ann \r\n"), "Ann");
  EXPECT_EQ(CapitaliseName("   "), "");
}

TEST(Name, FilterRemovesNonLettersAndForbiddenWords) {
  struct Case {
    const char* typed;
    bool rewrite;
    const char* text;
    const char* title;  // nullptr: unchanged
  } cases[] = {
      {"", false, "", nullptr},
      {"Mary", false, "", nullptr},
      {"Mary5", true, "Mary", "Name (type just letters - nothing else!"},
      {"Ma ry", true, "Mary", "Name (type just letters - nothing else!"},
      {"abFuckxy", true, "abxy", "Name (keep it clean!)"},
      {"ShitFUCKab", true, "Shitab", "Name (keep it clean!)"},  // FUCK is looked for first
      {"sh-it", true, "shit", "Name (type just letters - nothing else!"},
  };
  for (const Case& c : cases) {
    NameFilterResult result = FilterNameField(c.typed);
    EXPECT_EQ(result.rewrite, c.rewrite) << c.typed;
    EXPECT_EQ(result.flash, c.rewrite) << c.typed;
    if (c.rewrite) {
      EXPECT_EQ(result.text, c.text) << c.typed;
    }
    if (c.title == nullptr) {
      EXPECT_FALSE(result.title.has_value()) << c.typed;
    } else {
      EXPECT_EQ(result.title.value_or(""), c.title) << c.typed;
    }
  }
}

// The field runs the filter again on every rewrite, until nothing changes.
std::string FilterUntilStable(std::string text, std::string* title) {
  for (NameFilterResult result = FilterNameField(text); result.rewrite;
       result = FilterNameField(text)) {
    text = result.text;
    if (result.title) *title = std::string(*result.title);
  }
  return text;
}

TEST(Name, RepeatedFilteringRemovesEveryForbiddenWord) {
  std::string title;
  EXPECT_EQ(FilterUntilStable("FUCKxSHITy", &title), "xy");
  EXPECT_EQ(title, "Name (keep it clean!)");
  title.clear();
  EXPECT_EQ(FilterUntilStable("sh-itAnn", &title), "Ann");  // split word found after repair
  EXPECT_EQ(title, "Name (keep it clean!)");
}

TEST(Name, SpokenPrompts) {
  EXPECT_EQ(SpokenNamePrompt("", false), "Please type your First name.");
  EXPECT_EQ(SpokenNamePrompt("", true), "Please type your Last name.");
  EXPECT_EQ(SpokenNamePrompt("Al", true),
            "A. L. . is your Last name, Al. Edit it further if you want. Hit tab-key to give "
            "First name, ENTER to finish. ");
}

TEST(Name, OkDecision) {
  Identity stored{"Mary", "Smith"};
  EXPECT_EQ(DecideNameEntry("", "Smith", stored).outcome, NameEntry::Outcome::kFail);
  EXPECT_EQ(DecideNameEntry("mary", "SMITH", stored).outcome, NameEntry::Outcome::kUnchanged);
  NameEntry changed = DecideNameEntry("mARY", "o", stored);
  EXPECT_EQ(changed.outcome, NameEntry::Outcome::kStore);
  EXPECT_EQ(changed.identity.first, "Mary");
  EXPECT_EQ(changed.identity.last, "O");
  EXPECT_EQ(DecideNameEntry(" ", "Smith", stored).outcome, NameEntry::Outcome::kFail);
}

TEST(Name, Texts) {
  Identity mary{"Mary", "Smith"};
  EXPECT_EQ(NameMenuText(mary), "&Name: Mary Smith...");
  EXPECT_EQ(NameMenuText(Identity()), "&Name:  ...");
  EXPECT_EQ(LastUserText(mary), "Mary Smith was the last to use Moralix. Is this you?");
  EXPECT_EQ(LastUserText(Identity()), "Do you want to continue with Moralix?");
  EXPECT_EQ(LastUserSpoken(mary),
            "Mary, Smith, was the last to use Moralix. Is this you? To answer, hit Y. for yes, N. "
            "for no, or Q. to quit this program. Hit Alt plus zero to repeat this message, or any "
            "message.");
  EXPECT_EQ(NewUserGreeting(mary),
            "Welcome, Mary Smith! I am glad to meet you.\r\n\r\nYou need to set sound effects. "
            "These are entertaining, but you\r\nshould keep them low enough that they do not "
            "disturb others.");
}

}  // namespace
}  // namespace mx
