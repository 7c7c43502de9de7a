#pragma once

#include <QString>
#include <string>

// The system clipboard as the programs use it: plain text, and a mark of our own on the text the
// tutor puts there (its score block), so that the score processor can leave that text alone.
namespace mx::platform {

// The extra MIME type the tutor adds to the text it puts on the clipboard.
inline constexpr char kTutorClipboardMark[] = "application/x-moralix-tutor";

struct ClipboardText {
  QString text;
  bool from_tutor = false;  // the text carries the tutor's mark
};

ClipboardText ReadClipboard();
// Puts text on the clipboard, with the tutor's mark when asked; an empty text empties it.
void WriteClipboard(const QString& text, bool tutor_mark = false);

}  // namespace mx::platform
