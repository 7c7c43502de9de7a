/*
 * Turns a colour pair into Qt palettes for dialogs, the screen and menus; each starts from a given
 * base palette and changes only chosen roles. A dialog palette sets Window and WindowText. When
 * the dialog colour is dark, DarkControls also recolours fields, buttons, tooltips, bevel shades
 * and disabled text. MenuPalette builds on the dialog palette only when the screen colour is dark.
 */
#include "ui/common/palette.h"

namespace mx::ui {

namespace {

// The disabled group is left out here and set separately with dimmed colours.
constexpr QPalette::ColorGroup kGroups[] = {QPalette::Active, QPalette::Inactive};

// Fields, lists and buttons in the dark colours, with dimmed texts for disabled controls.
void DarkControls(QPalette& palette, const ColourPair& colours) {
  QColor window = ToQColor(colours.dialog);
  QColor text = ToQColor(colours.dialog_text);
  QColor field = ToQColor(colours.screen);
  // lighter(130) raises brightness to 130 percent, so a window of value 100 gives buttons of value
  // 130.
  QColor button = window.lighter(130);
  for (QPalette::ColorGroup group : kGroups) {
    palette.setColor(group, QPalette::Base, field);
    palette.setColor(group, QPalette::AlternateBase, window);
    // Field text takes the screen's text colour, to match the screen-coloured field background.
    palette.setColor(group, QPalette::Text, ToQColor(colours.screen_text));
    palette.setColor(group, QPalette::Button, button);
    palette.setColor(group, QPalette::ButtonText, text);
    palette.setColor(group, QPalette::ToolTipBase, window);
    palette.setColor(group, QPalette::ToolTipText, text);
    palette.setColor(group, QPalette::PlaceholderText, text.darker(150));
    palette.setColor(group, QPalette::Light, button.lighter(130));
    palette.setColor(group, QPalette::Midlight, button.lighter(115));
    palette.setColor(group, QPalette::Mid, window.darker(110));
    palette.setColor(group, QPalette::Dark, window.darker(150));
    palette.setColor(group, QPalette::Shadow, Qt::black);
    palette.setColor(group, QPalette::BrightText, Qt::white);
  }
  // darker(170) divides brightness by 1.7, so a text of value 170 dims to 100.
  QColor dimmed = text.darker(170);
  palette.setColor(QPalette::Disabled, QPalette::Window, window);
  palette.setColor(QPalette::Disabled, QPalette::Base, window);
  palette.setColor(QPalette::Disabled, QPalette::Button, button);
  for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
    palette.setColor(QPalette::Disabled, role, dimmed);
  }
}

}  // namespace

QColor ToQColor(const Rgb& rgb) {
  return QColor(rgb.red, rgb.green, rgb.blue);
}

QPalette DialogPalette(const ColourPair& colours, QPalette base) {
  QColor background = ToQColor(colours.dialog);
  QColor text = ToQColor(colours.dialog_text);
  for (QPalette::ColorGroup group : kGroups) {
    base.setColor(group, QPalette::Window, background);
    base.setColor(group, QPalette::WindowText, text);
  }
  if (IsDark(colours.dialog)) DarkControls(base, colours);
  return base;
}

QPalette ScreenPalette(const ColourPair& colours, bool inverted, QPalette base) {
  QColor background = ToQColor(colours.screen);
  QColor text = ToQColor(colours.screen_text);
  if (inverted) {
    // Each channel is subtracted from 255, so a background of (255, 255, 200) becomes (0, 0, 55).
    background = QColor(255 - background.red(), 255 - background.green(), 255 - background.blue());
    text = QColor(255 - text.red(), 255 - text.green(), 255 - text.blue());
  }
  // Unlike the dialog palette, the screen colours go into the disabled group too.
  for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    base.setColor(group, QPalette::Base, background);
    base.setColor(group, QPalette::Window, background);
    base.setColor(group, QPalette::Text, text);
  }
  return base;
}

QPalette MenuPalette(const ColourPair& colours, QPalette base) {
  // On a light screen the base palette is returned unchanged.
  if (!IsDark(colours.screen)) return base;
  base = DialogPalette(colours, base);
  // Menus draw their items on Window (Fusion) or Base; both take the dialog colour.
  for (QPalette::ColorGroup group : kGroups) {
    base.setColor(group, QPalette::Base, ToQColor(colours.dialog));
    base.setColor(group, QPalette::Text, ToQColor(colours.dialog_text));
  }
  return base;
}

bool IsDarkPalette(const QPalette& palette) {
  // A lightness below 128, half of Qt's 0 to 255 scale, counts as dark.
  return palette.color(QPalette::Window).lightness() < 128;
}

}  // namespace mx::ui
