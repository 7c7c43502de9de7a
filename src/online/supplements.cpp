/*
 * Reads the supplement catalogue out of a numbered string table and turns its entries into area
 * titles, descriptions, file parts and download names. Every lookup goes through Entry, which
 * gives an empty text for a missing number, so gaps in the numbering are skipped.
 * ResolveSupplement and DownloadNames join file parts with the site table: plain names lie under
 * the primary site's docs address and, with the alternate site chosen, are moved to it by
 * SwitchSite.
 */
#include "online/supplements.h"

#include "common/text.h"

namespace mx {

SupplementCatalogue::SupplementCatalogue(StringTable table) : table_(std::move(table)) {}

std::string SupplementCatalogue::Entry(int number) const {
  auto found = table_.find(number);
  if (found == table_.end()) return {};
  // A longer entry is cut to kMaxStringLength, losing its tail, closing "|" included when it lies
  // past that point.
  return found->second.substr(0, kMaxStringLength);
}

std::vector<SupplementArea> SupplementCatalogue::Areas() const {
  std::vector<SupplementArea> areas;
  // Titles sit at 1100, 1200, 1300 and 1400; an area with an empty or missing title is left out.
  for (int area = kFirstArea; area <= kLastArea; area += 100) {
    std::string title = Entry(1000 + area);
    if (!title.empty()) areas.push_back({area, title});
  }
  return areas;
}

std::vector<std::string> SupplementCatalogue::Descriptions(int area) const {
  std::vector<std::string> descriptions;
  // This range starts at the title's own number, so a title holding "|" also yields a description
  // (FileParts starts one later).
  for (int number = 1000 + area; number <= 1000 + area + 99; ++number) {
    std::string entry = Entry(number);
    std::size_t bar = entry.find('|');
    if (bar == std::string::npos) continue;
    std::string description = entry.substr(bar + 1);
    // Everything after the first "|" is kept and its last character, by the format the closing
    // "|", is dropped: "intro|Getting started|" gives "Getting started".
    if (!description.empty()) description.pop_back();
    descriptions.push_back(description);
  }
  return descriptions;
}

std::optional<std::string> SupplementCatalogue::FilePart(int area,
                                                         std::string_view description) const {
  std::string wanted = "|" + std::string(description) + "|";
  std::optional<std::string> found;
  // The loop does not stop at a match, so when several entries hold the same description the
  // highest-numbered one wins; the title number is searched as well.
  for (int number = 1000 + area; number <= 1000 + area + 99; ++number) {
    std::string entry = Entry(number);
    std::size_t at = entry.find(wanted);
    // The file part is the text before the first "|", which may be empty.
    if (at != std::string::npos) found = entry.substr(0, entry.find('|'));
  }
  return found;
}

std::vector<std::string> SupplementCatalogue::FileParts(int area) const {
  std::vector<std::string> parts;
  for (int number = 1000 + area + 1; number <= 1000 + area + 99; ++number) {
    std::string entry = Entry(number);
    std::size_t bar = entry.find('|');
    // bar > 0 also skips entries whose file part is empty.
    if (bar != std::string::npos && bar > 0) parts.push_back(entry.substr(0, bar));
  }
  return parts;
}

bool IsPlainFileName(std::string_view name) {
  return !name.empty() && name != "." && name != ".." &&
         name.find_first_of("/\\:") == std::string_view::npos;
}

int AreaAtPosition(int position) {
  // Position 0 gives area 100 and position 3 area 400; the position is not checked against that
  // range.
  return position * 100 + 100;
}

std::string SupplementName(std::string_view file_part) {
  std::string name(file_part);
  // Any dot counts: "notes.v2" stays as it is, while "chapter1" becomes "chapter1.pdf".
  if (name.find('.') == std::string::npos) name += ".pdf";
  return name;
}

std::string DocsAddress(const SiteTable& sites) {
  if (!sites.configured()) return {};
  return sites.primary().base + "/docs/";
}

SupplementTarget ResolveSupplement(std::string_view file_part, const SiteTable& sites,
                                   bool alternate) {
  SupplementTarget target;
  target.name = SupplementName(file_part);
  // "http" anywhere, in any case, marks a full address that is used unchanged; otherwise the
  // address is the docs address plus the name, or stays empty without sites.
  if (ContainsIgnoreCase(target.name, "http")) {
    target.address = target.name;
  } else if (sites.configured()) {
    target.address = DocsAddress(sites) + target.name;
  }
  if (alternate) {
    // Both fields are switched: a full address held in name moves to the alternate root too, while
    // a plain name starts with no root and stays unchanged.
    target.address = SwitchSite(target.address, sites);
    target.name = SwitchSite(target.name, sites);
  }
  return target;
}

std::vector<std::string> DownloadNames(const SupplementCatalogue& catalogue, int area) {
  std::vector<std::string> names;
  for (const std::string& part : catalogue.FileParts(area)) {
    // Parts containing "http" or ".txt" anywhere, in any case, are not downloaded; IsPlainFileName
    // then keeps each remaining name inside the documents folder.
    if (ContainsIgnoreCase(part, "http") || ContainsIgnoreCase(part, ".txt")) continue;
    std::string name = SupplementName(part);
    if (IsPlainFileName(name)) names.push_back(name);
  }
  return names;
}

std::string CopyingTitle(std::string_view name) {
  return "Copying " + std::string(name) + " ...";
}

std::string CopiedTitle(bool all_copied, std::string_view documents_folder) {
  std::string folder(documents_folder);
  // One "/" is added only when missing, so "Docs" and "Docs/" both end as "Docs/".
  if (!EndsWith(folder, "/")) folder += "/";
  return (all_copied ? "All PDFs copied to " : "Some PDFs did not copy to ") + folder;
}

}  // namespace mx
