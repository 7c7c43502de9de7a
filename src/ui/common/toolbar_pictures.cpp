#include "ui/common/toolbar_pictures.h"

#include <QPainter>
#include <QPixmap>
#include <map>

namespace mx::ui {

namespace {

// A short sign per picture, drawn in the middle of the button.
QString SignOf(std::string_view picture) {
  static const std::map<std::string_view, QString> kSigns = {
      {"EXERCISE", QStringLiteral("Ex")},  {"PRINT", QStringLiteral("Pr")},
      {"CAPTURE", QStringLiteral("Cp")},   {"MAN", QStringLiteral("Nm")},
      {"COLOR", QStringLiteral("Co")},     {"SOUND", QStringLiteral("\u266A")},
      {"FONT", QStringLiteral("Aa")},      {"QUOTES", QStringLiteral("\u201C\u201D")},
      {"TOOL", QStringLiteral("Tb")},      {"SCORES", QStringLiteral("%")},
      {"COPY", QStringLiteral("Cy")},      {"UPDATE", QStringLiteral("Up")},
      {"HELP", QStringLiteral("?")},       {"SUP", QStringLiteral("Sp")},
      {"NEWS", QStringLiteral("Nw")},      {"ABOUT", QStringLiteral("i")},
      {"MORATALLY", QStringLiteral("Mt")},
  };
  auto it = kSigns.find(picture);
  return it == kSigns.end() ? QString() : it->second;
}

}  // namespace

QIcon ToolbarPicture(std::string_view picture, int height) {
  int h = std::max(height, 12);
  int w = h * 2;
  QPixmap pixmap(w, h);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(QColor(40, 40, 90), 1));
  painter.setBrush(QColor(235, 238, 250));
  painter.drawRoundedRect(QRectF(0.5, 0.5, w - 1, h - 1), h / 5.0, h / 5.0);
  QFont font = painter.font();
  font.setPixelSize(h * 3 / 5);
  font.setBold(true);
  painter.setFont(font);
  painter.setPen(QColor(20, 20, 110));
  painter.drawText(QRect(0, 0, w, h), Qt::AlignCenter, SignOf(picture));
  painter.end();
  return QIcon(pixmap);
}

}  // namespace mx::ui
