#pragma once

#include <QColor>
#include <QPalette>

#include "preferences/colours.h"

// The program's colours as Qt palettes.
namespace mx::ui {

QColor ToQColor(const Rgb& rgb);

// A dialog: the dialog colour behind its text colour (navy on the light schemes). On a dark
// scheme the fields, lists and buttons turn dark as well.
QPalette DialogPalette(const ColourPair& colours, QPalette base);
// The screen: the screen colour behind its text colour (inverted for the completion display).
QPalette ScreenPalette(const ColourPair& colours, bool inverted, QPalette base);
// The menu bar and its menus: the system's own on the light schemes, the dialog colours on a
// dark one, so that a dark screen is not crowned by a bright bar.
QPalette MenuPalette(const ColourPair& colours, QPalette base);
// Whether the pictures on a bar of this palette need light ink.
bool IsDarkPalette(const QPalette& palette);

}  // namespace mx::ui
