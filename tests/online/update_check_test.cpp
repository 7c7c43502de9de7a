// The update check's rules: version files, site addresses, the messages of "Check now" and the
// automatic check at start-up.
#include <gtest/gtest.h>

#include "online/sites.h"
#include "online/update_check.h"

namespace mx {
namespace {

TEST(UpdateCheck, ClassifiesVersionFiles) {
  struct Case {
    const char* name;
    std::optional<std::string> bytes;
    CheckResult expected;
  };
  // The build date is 20190325, and only a later eight-digit date counts as newer; a trailing
  // "\r\n" is ignored. A wrong length, empty text, no answer or all zeros is unreadable, while any
  // non-digit character, as in an error page, gives kNotDigits.
  const Case cases[] = {
      {"this build's date", "20190325", CheckResult::kNotNewer},
      {"an older date", "20180101", CheckResult::kNotNewer},
      {"the next day", "20190326", CheckResult::kNewer},
      {"the next day and a line end", "20190326\r\n", CheckResult::kNewer},
      {"seven digits", "2019032", CheckResult::kUnreadable},
      {"nothing", "", CheckResult::kUnreadable},
      {"no answer", std::nullopt, CheckResult::kUnreadable},
      {"zeros", "00000000", CheckResult::kUnreadable},
      {"a hyphen", "2019-03-26", CheckResult::kNotDigits},
      {"an error page", "<html><body>404</body></html>", CheckResult::kNotDigits},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ClassifyVersion(c.bytes), c.expected) << c.name;
  }
}

TEST(Sites, ParseAndAllowOnlySafeAddresses) {
  // Each base loses its trailing slash, and root keeps only the scheme and host. display_name is
  // the host in lower case without the port: "Two.Example.NET:8443" becomes "two.example.net".
  SiteTable sites = ParseSites("https://one.example.org/mx  https://Two.Example.NET:8443/mx/");
  ASSERT_TRUE(sites.configured());
  EXPECT_EQ(sites.primary().base, "https://one.example.org/mx");
  EXPECT_EQ(sites.primary().root, "https://one.example.org");
  EXPECT_EQ(sites.primary().display_name, "one.example.org");
  EXPECT_EQ(sites.alternate().base, "https://Two.Example.NET:8443/mx");
  EXPECT_EQ(sites.alternate().display_name, "two.example.net");

  // Plain HTTP only for the loopback addresses; one address or a bad one gives no sites.
  EXPECT_TRUE(ParseSites("http://127.0.0.1:8080/mx http://[::1]:9/mx").configured());
  EXPECT_TRUE(ParseSites("http://localhost/mx https://a.org/mx").configured());
  EXPECT_FALSE(ParseSites("http://example.org/mx https://a.org/mx").configured());
  EXPECT_FALSE(ParseSites("http://127.0.0.1.example.org/mx https://a.org/mx").configured());
  EXPECT_FALSE(ParseSites("https://a.org/mx").configured());
  EXPECT_FALSE(ParseSites("").configured());
  EXPECT_FALSE(ParseSites("https://user@a.org/mx https://b.org/mx").configured());
  EXPECT_FALSE(ParseSites("ftp://a.org/mx https://b.org/mx").configured());

  // The environment variable wins over the built-in sites, even when it is empty.
  EXPECT_FALSE(SitesFromConfiguration("", "https://a.org/mx https://b.org/mx").configured());
  EXPECT_TRUE(SitesFromConfiguration(nullptr, "https://a.org/mx https://b.org/mx").configured());

  // HTTPS may redirect to HTTPS on any host, but never down to plain HTTP, even on the same host
  // or on loopback. A plain-HTTP loopback address may redirect only to HTTPS.
  EXPECT_TRUE(IsRedirectAllowed("https://a.org/mx/mxsetup", "https://cdn.b.org/x"));
  EXPECT_FALSE(IsRedirectAllowed("https://a.org/mx/mxsetup", "http://a.org/mx/mxsetup"));
  EXPECT_FALSE(IsRedirectAllowed("http://127.0.0.1:80/mx", "http://a.org/mx"));
  EXPECT_FALSE(IsRedirectAllowed("https://127.0.0.1/mx", "http://127.0.0.1/mx"));
  EXPECT_TRUE(IsRedirectAllowed("http://127.0.0.1:80/mx", "https://a.org/mx"));
}

TEST(Sites, SwitchesAddressesOfThePrimarySite) {
  SiteTable sites = ParseSites("https://one.org/mx https://two.net/mx");
  // Only an address that starts with the primary base is switched; one that merely contains it
  // later, or a bare file name, comes back unchanged.
  EXPECT_EQ(SwitchSite("https://one.org/mx/docs/a.pdf", sites), "https://two.net/mx/docs/a.pdf");
  EXPECT_EQ(SwitchSite("https://other.org/a?https://one.org", sites),
            "https://other.org/a?https://one.org");
  EXPECT_EQ(SwitchSite("a.pdf", sites), "a.pdf");
}

TEST(UpdateCheck, CheckNowMessages) {
  SiteTable sites = ParseSites("https://one.org/mx https://two.net/mx");
  // FirstSiteIndex yields 0 or 1, and the messages below use that index to name the other site as
  // the next one to check.
  EXPECT_EQ(FirstSiteIndex(1), 0);
  EXPECT_EQ(FirstSiteIndex(2220), 1);
  struct Case {
    CheckResult result;
    int first;
    const char* expected;
  };
  // A failed or non-digit answer blames the connection, while "not newer" names the site, with its
  // first letter capitalised. Either way the message names the other site next.
  const Case first_cases[] = {
      {CheckResult::kNotDigits, 0, "The Internet connection may be bad. I'll check two.net."},
      {CheckResult::kUnreadable, 1, "The Internet connection may be bad. I'll check one.org."},
      {CheckResult::kNotNewer, 0, "One.org doesn't have a newer version. I'll check two.net."},
      {CheckResult::kNotNewer, 1, "Two.net doesn't have a newer version. I'll check one.org."},
  };
  for (const Case& c : first_cases) {
    EXPECT_EQ(FirstSiteMessage(c.result, sites, c.first), c.expected);
  }
  EXPECT_EQ(SecondSiteMessage(CheckResult::kUnreadable, sites),
            "The Internet connection may be bad.");
  EXPECT_EQ(SecondSiteMessage(CheckResult::kNotNewer, sites),
            "I can't find a newer version of Moralix on one.org or two.net.");
  // The offer names the primary site by its full base but the alternate by its display name, and
  // Moratally's offer names both programs.
  EXPECT_EQ(UpdateOffer(Program::kMoralix, sites.primary()),
            "https://one.org/mx has a newer version of Moralix. Do you want to update Moralix "
            "right now?");
  EXPECT_EQ(UpdateOffer(Program::kMoratally, sites.alternate()),
            "two.net has a newer version of Moralix and Moratally. Do you want to update "
            "Moratally right now?");
  EXPECT_EQ(CheckingTitle(sites.primary()), "Checking one.org for updates ...");
  EXPECT_EQ(CheckingStatus(sites.primary()), "Checking https://one.org/mx for updates ...");
}

// With setting 3 no check runs. With setting 2 and one start left, the sites are checked, and a
// result with nothing newer resets the count to 9; with setting 1 it resets to 3.
TEST(UpdateCheck, AutomaticCheckCountsStarts) {
  // Never: nothing runs and nothing is written.
  EXPECT_FALSE(PlanAutomaticCheck(3, 1).runs);
  // Every ninth start, one start left: the sites are checked; nothing newer resets to 9.
  AutomaticCheck plan = PlanAutomaticCheck(2, 1);
  EXPECT_TRUE(plan.runs && plan.checks);
  EXPECT_EQ(CountAfterCheck(2, plan.check_count, false), 9);
  EXPECT_EQ(CountAfterCheck(1, plan.check_count, false), 3);
  // A newer version that was declined keeps the count at 0, so the next start checks again.
  EXPECT_EQ(CountAfterCheck(2, plan.check_count, true), 0);
  // Setting 1 with 5 starts left runs without checking and counts down to 4.
  plan = PlanAutomaticCheck(1, 5);
  EXPECT_TRUE(plan.runs);
  EXPECT_FALSE(plan.checks);
  EXPECT_EQ(plan.check_count, 4);
}

TEST(ProgramTexts, VersionTexts) {
  // The wrapper version is added in parentheses only when it is not empty.
  EXPECT_EQ(VersionText(Program::kMoralix, ""), "Moralix - 25 March 2019 version");
  EXPECT_EQ(VersionText(Program::kMoratally, "1.2"),
            "Moratally - 25 March 2019 version (Mac Wineskin 1.2)");
  EXPECT_EQ(AboutSpokenText("Moralix - 25 March 2019 version"),
            "Welcome to the about box for Moralix - 25 March 2019 version Hit the ESCAPE key to "
            "exit from this dialog box.");
}

}  // namespace
}  // namespace mx
