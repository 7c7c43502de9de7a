#pragma once

#include <QIcon>
#include <string_view>

// Pictures for the toolbar buttons and menu items, drawn by the program: a small drawing for
// each picture name (a book for a new exercise set, a printer, a camera ...).
namespace mx::ui {

// picture: a toolbar picture name ("EXERCISE", "PRINT", ...); height: the button height in pixels.
QIcon ToolbarPicture(std::string_view picture, int height);

}  // namespace mx::ui
