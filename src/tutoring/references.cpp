#include "tutoring/references.h"

#include <array>

#include "common/text.h"

namespace mx {

namespace {

bool IsSeparator(char c) {
  return c == '\\' || c == '/';
}

}  // namespace

std::string PictureFolderOf(std::string_view item) {
  if (!Contains(item, "file::")) return {};
  std::size_t start = item.find("file:") + 5;
  std::string_view rest = item.substr(start, 100);
  rest = rest.substr(0, std::min(rest.find_first_of(" \r\n"), rest.size()));
  std::size_t last = std::string_view::npos;
  for (std::size_t i = 0; i < rest.size(); ++i) {
    if (IsSeparator(rest[i])) last = i;
  }
  if (last == std::string_view::npos) return {};
  return std::string(rest.substr(0, last + 1));
}

bool IsReferencePrompt(std::string_view text) {
  return text.size() < 200 &&
         (ContainsIgnoreCase(text, "FILE:") || ContainsIgnoreCase(text, "HTTP:"));
}

std::string_view ReferenceStandIn(std::string_view text) {
  return ContainsIgnoreCase(text, ".JPG") ? "PICTURE" : "FILE";
}

ReferenceAction DecideReference(std::string_view text, std::string_view picture_folder) {
  ReferenceAction action;
  text = TrimSpaces(text);
  if (text.empty()) return action;
  if (ContainsIgnoreCase(text, "FILE:") && ContainsIgnoreCase(text, ".JPG")) {
    std::string rest(text.size() > 5 ? text.substr(5) : std::string_view());
    for (char& c : rest) {
      if (c == '|') c = ' ';
    }
    if (!rest.empty() && rest.front() == ':' && !picture_folder.empty()) {
      rest = std::string(picture_folder) + rest.substr(1);
    }
    action.kind = ReferenceAction::Kind::kPicture;
    action.target = rest;
    return action;
  }
  if (StartsWithIgnoreCase(text, "HTTP:") || StartsWithIgnoreCase(text, "HTTPS:") ||
      StartsWithIgnoreCase(text, "MAILTO:")) {
    action.kind = ReferenceAction::Kind::kBrowser;
    action.target = std::string(text);
    return action;
  }
  if (StartsWithIgnoreCase(text, "FILE:")) {
    static constexpr std::array<std::string_view, 12> kDocuments = {
        ".jpeg", ".png",  ".gif", ".bmp", ".pdf", ".txt",
        ".htm",  ".html", ".rtf", ".odt", ".doc", ".docx"};
    std::string path(text.substr(5));
    for (char& c : path) {
      if (c == '|') c = ' ';
    }
    if (!path.empty() && path.front() == ':' && !picture_folder.empty()) {
      path = std::string(picture_folder) + path.substr(1);
    }
    for (std::string_view extension : kDocuments) {
      if (EndsWithIgnoreCase(path, extension)) {
        action.kind = ReferenceAction::Kind::kDocument;
        action.target = path;
        return action;
      }
    }
  }
  return action;
}

}  // namespace mx
