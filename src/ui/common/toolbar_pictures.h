#pragma once

#include <QIcon>
#include <string_view>

// Pictures for the toolbar buttons and menu items, drawn by the program: a small drawing for
// each picture name (a book for a new exercise set, a printer, a camera ...). The drawings are
// made afresh for every size and screen scale asked of the icon, so they stay sharp at any
// scale factor.
namespace mx::ui {

// picture: a picture name ("EXERCISE", "PRINT", ...); height: the nominal height in pixels (the
// pictures are twice as wide as high); dark: drawn for a dark bar (light ink).
QIcon ToolbarPicture(std::string_view picture, int height, bool dark = false);

// Whether a picture of that name is drawn.
bool HasToolbarPicture(std::string_view picture);

}  // namespace mx::ui
