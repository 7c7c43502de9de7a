/*
 * Draws a short text large over the window's client area. It fits the text to the width in two
 * steps: first measure it at a provisional pixel height, then derive the final height from the
 * measured advance. The widget ignores the mouse and leaves the background undrawn, so only the
 * text's own box is painted over the screen beneath it.
 */
#include "ui/moralix/splash_text.h"

#include <QPainter>

#include "preferences/font_size.h"
#include "ui/common/palette.h"
#include "ui/common/program_fonts.h"

namespace mx::ui {

SplashText::SplashText(QWidget* area) : QWidget(area) {
  // Clicks and moves pass through to the screen underneath.
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_NoSystemBackground);
  hide();
}

void SplashText::Show(const QString& text, const ColourPair& colours) {
  text_ = text;
  colours_ = colours;
  setAccessibleName(text);
  int width = parentWidget()->width();
  int length = static_cast<int>(text.size());
  QFont font(kVeraSerifFamily);
  // Heights are kept at least 1, since a zero pixel size is not usable.
  font.setPixelSize(std::max(1, SplashMeasureHeight(width, length)));
  int measured = QFontMetrics(font).horizontalAdvance(text);
  font_height_ = std::max(1, SplashFontHeight(width, length, measured));
  font.setPixelSize(font_height_);
  setFont(font);
  setGeometry(parentWidget()->rect());
  show();
  raise();
  update();
}

void SplashText::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // Only the text's bounding box is filled with the screen colour; the rest of the widget stays
  // transparent.
  QRect box = painter.fontMetrics().boundingRect(rect(), Qt::AlignCenter, text_);
  painter.fillRect(box, ToQColor(colours_.screen));
  painter.setPen(ToQColor(colours_.screen_text));
  painter.drawText(rect(), Qt::AlignCenter, text_);
}

}  // namespace mx::ui
