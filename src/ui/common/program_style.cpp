#include "ui/common/program_style.h"

#include <QPainter>
#include <QPixmap>

namespace mx::ui {

namespace {

QIcon Chevron(bool horizontal) {
  QPixmap pixmap(16, 16);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(QColor(60, 60, 60), 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  if (!horizontal) {
    painter.translate(16, 0);
    painter.rotate(90);
  }
  for (double x : {4.0, 8.5}) painter.drawPolyline(QPolygonF({{x, 4}, {x + 3.5, 8}, {x, 12}}));
  painter.end();
  return QIcon(pixmap);
}

}  // namespace

ProgramStyle::ProgramStyle() = default;

int ProgramStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                            QStyleHintReturn* data) const {
  if (hint == SH_ToolTip_WakeUpDelay) return 200;
  return QProxyStyle::styleHint(hint, option, widget, data);
}

QIcon ProgramStyle::standardIcon(StandardPixmap icon, const QStyleOption* option,
                                 const QWidget* widget) const {
  if (icon == SP_ToolBarHorizontalExtensionButton) return Chevron(true);
  if (icon == SP_ToolBarVerticalExtensionButton) return Chevron(false);
  return QProxyStyle::standardIcon(icon, option, widget);
}

}  // namespace mx::ui
