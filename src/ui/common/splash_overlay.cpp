#include "ui/common/splash_overlay.h"

#include <QEvent>
#include <QFontMetrics>
#include <algorithm>

#include "platform/text.h"
#include "preferences/font_size.h"
#include "ui/common/program_fonts.h"

namespace mx::ui {

SplashOverlay::SplashOverlay(QWidget* window) : QLabel(window) {
  setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  setWordWrap(true);
  setAutoFillBackground(true);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  QPalette colours = palette();
  colours.setColor(QPalette::Window, Qt::white);
  colours.setColor(QPalette::WindowText, QColor(0, 0, 128));
  setPalette(colours);
  window->installEventFilter(this);
  hide();
}

void SplashOverlay::ShowText(const std::string& text) {
  if (text.empty()) {
    hide();
    return;
  }
  setText(platform::ToQString(text));
  setAccessibleName(platform::ToQString(text));
  Fit();
  show();
  raise();
}

void SplashOverlay::Fit() {
  QWidget* window = parentWidget();
  setGeometry(window->rect());
  // The text stands in the upper part, clear of a progress box in the middle.
  setContentsMargins(8, window->height() / 8, 8, 0);
  // Sized so that the text spans eleven twelfths of the width: measured in a first height, then
  // scaled by how wide it came out.
  QFont large(kVeraSerifFamily);
  large.setBold(true);
  int length = static_cast<int>(text().size());
  int width = window->width();
  large.setPixelSize(std::max(1, SplashMeasureHeight(width, length)));
  int measured = QFontMetrics(large).horizontalAdvance(text());
  // Never taller than a tenth of the window (a very short text), never unreadably small.
  int height = std::clamp(SplashFontHeight(width, length, measured), 12,
                          std::max(12, window->height() / 10));
  large.setPixelSize(height);
  setFont(large);
}

bool SplashOverlay::eventFilter(QObject* watched, QEvent* event) {
  if (watched == parentWidget() && event->type() == QEvent::Resize && isVisible()) Fit();
  return QLabel::eventFilter(watched, event);
}

}  // namespace mx::ui
