#pragma once

#include <QIcon>
#include <string_view>

// Pictures for the toolbar buttons and menu items, drawn by the program: a framed sign for each
// picture name.
namespace mx::ui {

// picture: a toolbar picture name ("EXERCISE", "PRINT", ...); height: the button height in pixels.
QIcon ToolbarPicture(std::string_view picture, int height);

}  // namespace mx::ui
