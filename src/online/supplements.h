#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content/resources.h"
#include "online/sites.h"

// The catalogue of supplementary documents: four areas of the program's string table. Area a
// (100, 200, 300 or 400) has its title at number 1000 + a and its items at 1000 + a + 1 up to
// 1000 + a + 99, each "file|description|", where file is a full web address or the name of a
// document (".pdf" understood when the name has no dot).
namespace mx {

inline constexpr std::string_view kSupplementsResource = "SUPPLEMENTS";
inline constexpr int kFirstArea = 100;
inline constexpr int kLastArea = 400;
// A string-table entry holds at most this many characters.
inline constexpr std::size_t kMaxStringLength = 254;

struct SupplementArea {
  int area = 0;
  std::string title;
};

class SupplementCatalogue {
 public:
  SupplementCatalogue() = default;
  explicit SupplementCatalogue(StringTable table);

  // The areas 100 to 400 whose title is not empty.
  std::vector<SupplementArea> Areas() const;
  // The item descriptions of an area in number order (entries without "|" are skipped).
  std::vector<std::string> Descriptions(int area) const;
  // The file part of the last item of the area whose entry holds "|" + description + "|".
  std::optional<std::string> FilePart(int area, std::string_view description) const;
  // The file parts of the area's items, in number order.
  std::vector<std::string> FileParts(int area) const;

 private:
  std::string Entry(int number) const;
  StringTable table_;
};

// The area chosen at a position of the area list (counting from 0).
int AreaAtPosition(int position);

// The document name: the file part with ".pdf" appended when it has no dot.
std::string SupplementName(std::string_view file_part);

// A name that stays inside the folder it is written to (no separators, no "..").
bool IsPlainFileName(std::string_view name);

// The docs address: the primary site's base address + "/docs/"; empty without sites.
std::string DocsAddress(const SiteTable& sites);

struct SupplementTarget {
  std::string name;     // the local document name (or the web address itself)
  std::string address;  // where it is on the web; empty when there is nowhere to look
};

// Where a supplement is: a full web address stands for itself; any other name lies under the
// docs address. With the alternate site chosen, both are switched to it.
SupplementTarget ResolveSupplement(std::string_view file_part, const SiteTable& sites,
                                   bool alternate);

// The names the download button fetches into the documents folder: every file part except web
// addresses and text files, with ".pdf" added where there is no dot.
std::vector<std::string> DownloadNames(const SupplementCatalogue& catalogue, int area);

// The dialog title while and after downloading.
std::string CopyingTitle(std::string_view name);
std::string CopiedTitle(bool all_copied, std::string_view documents_folder);

inline constexpr char kNoSupplementSelected[] = "Highlight the supplement that you want.";

}  // namespace mx
