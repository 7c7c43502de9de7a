#pragma once

#include <string>
#include <string_view>

// Pictures and links named by items: the picture folder an item declares, and how a reference
// the student chooses (or a matching prompt) is opened.
namespace mx {

// The folder declared by a lowercase "file::" in the item, or empty when the item declares
// none: up to 100 characters after the first "file:", cut at the first space, CR or LF, then
// back to the last path separator (kept).
std::string PictureFolderOf(std::string_view item);

struct ReferenceAction {
  enum class Kind {
    kNone,     // nothing to open
    kPicture,  // show `target` (a picture file) in the picture window
    kBrowser,  // open `target` (http, https or mailto) in the web browser
    kDocument  // open `target` (a document file) with the desktop's viewer for it
  };
  Kind kind = Kind::kNone;
  std::string target;
};

// Decides how a reference is opened. A ".JPG" file reference becomes a picture path (first five
// characters dropped, "|" turned into spaces, a leading ":" replaced by the picture folder).
// Web and mail links go to the browser. Other file references open only when they name a
// document or picture by its extension; nothing a link names is ever run as a program.
ReferenceAction DecideReference(std::string_view text, std::string_view picture_folder);

// A matching prompt that is a picture or link: shorter than 200 characters and holding "FILE:"
// or "HTTP:" in any case.
bool IsReferencePrompt(std::string_view text);

// What a matching question shows in place of a reference prompt: "PICTURE" or "FILE".
std::string_view ReferenceStandIn(std::string_view text);

}  // namespace mx
