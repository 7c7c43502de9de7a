#include "ui/common/splash_overlay.h"

#include <QEvent>

#include "platform/text.h"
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
  QFont large(kVeraSerifFamily);
  large.setBold(true);
  large.setPixelSize(std::max(12, window->height() / 10));
  setFont(large);
}

bool SplashOverlay::eventFilter(QObject* watched, QEvent* event) {
  if (watched == parentWidget() && event->type() == QEvent::Resize && isVisible()) Fit();
  return QLabel::eventFilter(watched, event);
}

}  // namespace mx::ui
