/*
 * Splits web addresses into scheme, host, port and path, and applies the fetch policy: HTTPS to
 * any host, plain HTTP only to loopback hosts, and no redirect from HTTPS to another scheme. A
 * site table is read from a text of exactly two base addresses, each checked by that same policy;
 * a site's root (scheme plus authority) is what SwitchSite swaps when the alternate site is
 * chosen. Any bad word empties the whole table, so callers test configured() before primary() or
 * alternate().
 */
#include "online/sites.h"

#include "common/text.h"

namespace mx {

std::optional<WebAddress> ParseWebAddress(std::string_view address) {
  std::size_t colon = address.find("://");
  // find gives the first "://"; a missing separator or an empty scheme refuses the address.
  if (colon == std::string_view::npos || colon == 0) return std::nullopt;
  WebAddress parsed;
  // Lowered before the letter test, so "HTTPS" passes and later compares equal to "https"; digits,
  // "+" and "-" in a scheme are refused.
  parsed.scheme = ToLowerAscii(address.substr(0, colon));
  for (char c : parsed.scheme) {
    if (!IsAsciiLetter(c)) return std::nullopt;
  }
  std::string_view rest = address.substr(colon + 3);
  std::size_t end = rest.find_first_of("/?#");
  std::string_view authority = rest.substr(0, end);
  parsed.path = end == std::string_view::npos ? std::string() : std::string(rest.substr(end));
  // A user name before the host could hide the real host from a reader; refuse it.
  if (authority.find('@') != std::string_view::npos) return std::nullopt;
  std::string_view host = authority;
  // Brackets keep an IPv6 host's colons from being read as a port; after "]" only nothing or ":"
  // and a port may follow. For "[::1]:80", close is 4, so the host is "::1" and the port "80".
  if (StartsWith(authority, "[")) {
    std::size_t close = authority.find(']');
    if (close == std::string_view::npos) return std::nullopt;
    host = authority.substr(1, close - 1);
    std::string_view after = authority.substr(close + 1);
    if (!after.empty()) {
      if (after[0] != ':') return std::nullopt;
      parsed.port = std::string(after.substr(1));
    }
  } else {
    // Without brackets the first colon splits host and port, so an unbracketed "::1" gives an
    // empty host and port ":1", both refused below.
    std::size_t port = authority.find(':');
    if (port != std::string_view::npos) {
      host = authority.substr(0, port);
      parsed.port = std::string(authority.substr(port + 1));
    }
  }
  // An empty port passes; the digits are not range-checked.
  for (char c : parsed.port) {
    if (!IsAsciiDigit(c)) return std::nullopt;
  }
  if (host.empty()) return std::nullopt;
  for (char c : host) {
    // Control characters, spaces and backslashes refuse the host; other bytes, including those
    // above 127, are kept.
    if (static_cast<unsigned char>(c) <= ' ' || c == '\\') return std::nullopt;
  }
  parsed.host = ToLowerAscii(host);
  return parsed;
}

bool IsLoopbackHost(std::string_view host) {
  if (host == "localhost" || host == "::1") return true;
  // 127.x.y.z with four decimal parts.
  if (!StartsWith(host, "127.")) return false;
  int parts = 2;  // "127" and the part being read
  bool digit = false;
  for (std::size_t i = 4; i < host.size(); ++i) {
    if (host[i] == '.') {
      if (!digit) return false;
      ++parts;
      digit = false;
    } else if (IsAsciiDigit(host[i])) {
      digit = true;
    } else {
      return false;
    }
  }
  return parts == 4 && digit;
}

bool IsFetchAllowed(std::string_view address) {
  std::optional<WebAddress> parsed = ParseWebAddress(address);
  if (!parsed) return false;
  if (parsed->scheme == "https") return true;
  return parsed->scheme == "http" && IsLoopbackHost(parsed->host);
}

bool IsRedirectAllowed(std::string_view from, std::string_view to) {
  if (!IsFetchAllowed(to)) return false;
  std::optional<WebAddress> source = ParseWebAddress(from);
  std::optional<WebAddress> target = ParseWebAddress(to);
  // Both ends are parsed again; a source that does not parse refuses the redirect, and only an
  // HTTPS source is held to an HTTPS target.
  return source && target && !(source->scheme == "https" && target->scheme != "https");
}

namespace {

std::optional<Site> ParseSite(std::string_view base) {
  while (EndsWith(base, "/")) base.remove_suffix(1);
  if (!IsFetchAllowed(base)) return std::nullopt;
  // Cannot be nullopt here: IsFetchAllowed has just parsed the same text.
  std::optional<WebAddress> parsed = ParseWebAddress(base);
  Site site;
  site.base = std::string(base);
  site.root = parsed->scheme + "://" + std::string(base.substr(parsed->scheme.size() + 3));
  site.root.resize(site.root.size() - parsed->path.size());
  site.display_name = parsed->host;
  return site;
}

}  // namespace

SiteTable ParseSites(std::string_view text) {
  std::vector<std::string_view> words;
  std::size_t at = 0;
  // Splits on spaces and tabs only; a run of them counts as one separator.
  while (at < text.size()) {
    while (at < text.size() && (text[at] == ' ' || text[at] == '\t')) ++at;
    std::size_t end = at;
    while (end < text.size() && text[end] != ' ' && text[end] != '\t') ++end;
    if (end > at) words.push_back(text.substr(at, end - at));
    at = end;
  }
  SiteTable table;
  // Exactly two words are needed; zero, one or three give the empty, unconfigured table.
  if (words.size() != 2) return table;
  for (std::string_view word : words) {
    std::optional<Site> site = ParseSite(word);
    // One bad word also discards a site already added, so the table is never left with one entry.
    if (!site) return {};
    table.sites.push_back(*site);
  }
  return table;
}

SiteTable SitesFromConfiguration(const char* environment_value, std::string_view built_in) {
  // A set variable wins even when empty: an empty text has no words and so gives no sites.
  return ParseSites(environment_value != nullptr ? std::string_view(environment_value) : built_in);
}

std::string SwitchSite(std::string_view address, const SiteTable& sites) {
  // Without two sites primary() would index an empty vector, so the address is returned unchanged.
  if (!sites.configured()) return std::string(address);
  const std::string& root = sites.primary().root;
  if (!StartsWith(address, root)) return std::string(address);
  return sites.alternate().root + std::string(address.substr(root.size()));
}

std::string CapitalizedName(std::string_view name) {
  std::string text(name);
  // Only the first byte is raised, by ASCII rules.
  if (!text.empty()) text[0] = ToUpperAscii(text[0]);
  return text;
}

}  // namespace mx
