#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The two web sites that serve updates and documents, and the rules for the addresses the
// programs are allowed to fetch from.
namespace mx {

// A parsed web address: scheme (lower case), host (lower case, without brackets for IPv6),
// port (empty when not given) and the rest (path, query, fragment), e.g. "/mx".
struct WebAddress {
  std::string scheme;
  std::string host;
  std::string port;
  std::string path;
};

std::optional<WebAddress> ParseWebAddress(std::string_view address);

// 127.0.0.0/8, ::1 and "localhost".
bool IsLoopbackHost(std::string_view host);

// Whether the programs may fetch from the address: HTTPS to any host, plain HTTP only to a
// loopback host (tests run their servers there).
bool IsFetchAllowed(std::string_view address);

// Whether a redirect from one address to another may be followed: the target must itself be
// allowed, and a secure address never leads to a plain one.
bool IsRedirectAllowed(std::string_view from, std::string_view to);

struct Site {
  std::string base;          // the base address, without a trailing "/" ("https://host/mx")
  std::string root;          // scheme and host (and port): "https://host"
  std::string display_name;  // the host: it stands in messages and titles
};

// The primary (index 0) and alternate (index 1) sites; empty when the build names none.
struct SiteTable {
  std::vector<Site> sites;
  bool configured() const { return sites.size() == 2; }
  const Site& primary() const { return sites[0]; }
  const Site& alternate() const { return sites[1]; }
};

// "BASE1 BASE2": two allowed base addresses separated by blanks. Anything else (one address, a
// plain-HTTP address of a remote host, text that is no address) gives no sites, so that a
// mistyped configuration never sends requests anywhere unexpected.
SiteTable ParseSites(std::string_view text);

// The sites of this build: MORALIX_SITES when that variable is set (even to an empty text,
// which switches the sites off), otherwise the sites configured when the programs were built.
SiteTable SitesFromConfiguration(const char* environment_value, std::string_view built_in);

// The sites of this program: MORALIX_SITES, or those the build was configured with.
SiteTable ConfiguredSites();

// When the address begins with the primary site's root, that beginning is replaced by the
// alternate site's root; otherwise the address is returned unchanged.
std::string SwitchSite(std::string_view address, const SiteTable& sites);

// The display name with a capital first letter.
std::string CapitalizedName(std::string_view name);

}  // namespace mx
