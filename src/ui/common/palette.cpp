#include "ui/common/palette.h"

namespace mx::ui {

QColor ToQColor(const Rgb& rgb) {
  return QColor(rgb.red, rgb.green, rgb.blue);
}

QPalette DialogPalette(const ColourPair& colours, QPalette base) {
  QColor background = ToQColor(colours.dialog);
  QColor text = ToQColor(kDialogTextColour);
  for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
    base.setColor(group, QPalette::Window, background);
    base.setColor(group, QPalette::WindowText, text);
  }
  return base;
}

QPalette ScreenPalette(const ColourPair& colours, bool inverted, QPalette base) {
  QColor background = ToQColor(colours.screen);
  QColor text = ToQColor(kScreenTextColour);
  if (inverted) {
    background = QColor(255 - background.red(), 255 - background.green(), 255 - background.blue());
    text = QColor(255 - text.red(), 255 - text.green(), 255 - text.blue());
  }
  for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    base.setColor(group, QPalette::Base, background);
    base.setColor(group, QPalette::Window, background);
    base.setColor(group, QPalette::Text, text);
  }
  return base;
}

}  // namespace mx::ui
