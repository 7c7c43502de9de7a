#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "online/program_texts.h"
#include "online/sites.h"

// Checking a web site for a newer version: the version file's verdict, the order in which the
// two sites are tried, the messages of "Check now" and the automatic check at start-up.
namespace mx {

enum class CheckResult {
  kNewer = 0,       // the site has a newer version
  kNotDigits = 1,   // the version file's first eight bytes are not all digits
  kUnreadable = 2,  // nothing, or fewer than eight bytes, could be read
  kNotNewer = 3,    // the site's version is not newer than this build
};

// At most this many bytes of a version file are ever read.
inline constexpr std::size_t kVersionBytes = 8;
inline constexpr std::string_view kVersionFile = "/mxver.txt";
// The setup program: the portable installer of this platform.
inline constexpr std::string_view kSetupFileName = "mxsetup";
// A download counts only when it has more than this many bytes.
inline constexpr std::size_t kSmallestSetup = 101;
// The largest setup program that is accepted.
inline constexpr std::size_t kLargestSetup = 256u * 1024u * 1024u;

// Deletes the setup program an update left in the data folder: "mxsetup", or "mxsetup.exe" from
// an older version (any letter case).
void DeleteLeftoverSetup(const std::filesystem::path& data_folder);

// The verdict on what was read from a version file: the first eight bytes (a shorter answer
// stands for "00000000", as does a read that failed: pass nullopt).
CheckResult ClassifyVersion(const std::optional<std::string>& bytes,
                            std::string_view build_date = kReleaseDate);

// The status line while a site is checked and the title of the Update dialog meanwhile.
std::string CheckingStatus(const Site& site);
std::string CheckingTitle(const Site& site);
// The question asked when a site has a newer version.
std::string UpdateOffer(Program program, const Site& site);

// Which site goes first: an odd draw picks the primary site. Returns the index of the first.
int FirstSiteIndex(int draw);

// The message after the first site of "Check now" gave a result other than kNewer.
std::string FirstSiteMessage(CheckResult result, const SiteTable& sites, int first_index);
// The message after the second site also gave a result other than kNewer.
std::string SecondSiteMessage(CheckResult result, const SiteTable& sites);

// The automatic check at start-up.
struct AutomaticCheck {
  bool runs = false;    // AutoCheck is 1 or 2 (and the build has sites)
  bool checks = false;  // the count ran out: the sites are checked now
  int check_count = 0;  // the count to write when nothing newer was found
};

// auto_check 1..3 and check_count as read (already corrected).
AutomaticCheck PlanAutomaticCheck(int auto_check, int check_count);
// The count to write after the sites were checked: reset when neither had anything newer,
// left as it was when an update was found (declined updates are offered again at next start).
int CountAfterCheck(int auto_check, int planned_count, bool newer_found);

}  // namespace mx
