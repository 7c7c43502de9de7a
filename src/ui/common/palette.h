#pragma once

#include <QColor>
#include <QPalette>

#include "preferences/colours.h"

// The program's colours as Qt palettes.
namespace mx::ui {

QColor ToQColor(const Rgb& rgb);

// A dialog: the dialog colour behind navy text.
QPalette DialogPalette(const ColourPair& colours, QPalette base);
// The screen: the screen colour behind black text (white on the inverted colours).
QPalette ScreenPalette(const ColourPair& colours, bool inverted, QPalette base);

}  // namespace mx::ui
