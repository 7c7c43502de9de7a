/*
 * Decides whether a site offers a newer build and builds the texts shown while checking.
 * ClassifyVersion compares the version file's first eight digits with the build date as text;
 * FirstSiteIndex orders the two sites, and the first- and second-site messages name the site tried
 * next or both sites. PlanAutomaticCheck and CountAfterCheck keep a countdown stored between
 * starts: each start lowers it by one, the sites are checked when it reaches zero, and it is reset
 * afterwards unless an update was found.
 */
#include "online/update_check.h"

#include <system_error>

#include "common/text.h"

namespace mx {

void DeleteLeftoverSetup(const std::filesystem::path& data_folder) {
  std::error_code error;
  for (std::filesystem::directory_iterator it(data_folder, error), end; !error && it != end;
       it.increment(error)) {
    std::string name = it->path().filename().string();
    if (EqualsIgnoreCase(name, kSetupFileName) || EqualsIgnoreCase(name, "mxsetup.exe")) {
      std::error_code ignored;
      std::filesystem::remove(it->path(), ignored);
    }
  }
}

CheckResult ClassifyVersion(const std::optional<std::string>& bytes, std::string_view build_date) {
  std::string version = "00000000";
  // Bytes past the eighth are ignored; fewer than eight, or nullopt, leave the all-zero default,
  // which passes the digit test and is then reported as kUnreadable.
  if (bytes && bytes->size() >= kVersionBytes) version = bytes->substr(0, kVersionBytes);
  for (char c : version) {
    if (!IsAsciiDigit(c)) return CheckResult::kNotDigits;
  }
  if (version == "00000000") return CheckResult::kUnreadable;
  // Equal-length digit texts compare as text the same way as numbers, so an equal or earlier
  // version is kNotNewer.
  if (version <= build_date) return CheckResult::kNotNewer;
  return CheckResult::kNewer;
}

std::string CheckingStatus(const Site& site) {
  return "Checking " + site.base + " for updates ...";
}

std::string CheckingTitle(const Site& site) {
  return "Checking " + site.display_name + " for updates ...";
}

std::string UpdateOffer(Program program, const Site& site) {
  const ProgramTexts& texts = TextsOf(program);
  // One program's offer starts with the full base address, the other's with the host name only;
  // both then append their middle and question texts.
  std::string start = program == Program::kMoralix ? site.base : site.display_name;
  return start + texts.offer_middle + texts.offer_question;
}

int FirstSiteIndex(int draw) {
  // A negative odd draw gives -1 from %, so it picks the alternate site, as an even draw does.
  return draw % 2 == 1 ? 0 : 1;
}

std::string FirstSiteMessage(CheckResult result, const SiteTable& sites, int first_index) {
  // The table must be configured and first_index 0 or 1, since both sites are indexed directly.
  const Site& first = sites.sites[first_index];
  const Site& other = sites.sites[1 - first_index];
  std::string then = " I'll check " + other.display_name + ".";
  if (result == CheckResult::kNotNewer) {
    return CapitalizedName(first.display_name) + " doesn't have a newer version." + then;
  }
  // Every result other than kNotNewer, kNotDigits included, is reported as a possible connection
  // problem.
  return "The Internet connection may be bad." + then;
}

std::string SecondSiteMessage(CheckResult result, const SiteTable& sites) {
  if (result == CheckResult::kNotNewer) {
    return "I can't find a newer version of Moralix on " + sites.primary().display_name + " or " +
           sites.alternate().display_name + ".";
  }
  return "The Internet connection may be bad.";
}

AutomaticCheck PlanAutomaticCheck(int auto_check, int check_count) {
  AutomaticCheck plan;
  // Any other AutoCheck value, such as 3, gives the default plan: no run, no check, count 0.
  if (auto_check != 1 && auto_check != 2) return plan;
  plan.runs = true;
  // Lowered on every start: a count of 1 becomes 0 and the sites are checked now; 4 becomes 3 and
  // the check waits. A count already at or below zero also checks.
  plan.check_count = check_count - 1;
  plan.checks = plan.check_count <= 0;
  return plan;
}

int CountAfterCheck(int auto_check, int planned_count, bool newer_found) {
  if (newer_found) return planned_count;
  // Reset to 3 starts for AutoCheck 1 and to 9 for AutoCheck 2, counted down again by
  // PlanAutomaticCheck.
  return auto_check == 1 ? 3 : 9;
}

}  // namespace mx
