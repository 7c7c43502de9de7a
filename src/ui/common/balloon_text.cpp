#include "ui/common/balloon_text.h"

#include <QFontMetrics>
#include <QStringList>

namespace mx::ui {

QString BalloonMarkup(const QString& text, const QFont& font, int max_width) {
  QFontMetrics metrics(font);
  QStringList lines;
  QString line;
  for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
    QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
    if (!line.isEmpty() && metrics.horizontalAdvance(longer) > max_width) {
      lines << line;
      line = word;
    } else {
      line = longer;
    }
  }
  if (!line.isEmpty()) lines << line;
  QStringList escaped;
  for (const QString& each : lines) escaped << each.toHtmlEscaped();
  // The <qt> mark makes the balloon treat the text as rich text, so the breaks hold.
  return QStringLiteral("<qt><p style='white-space:pre'>") + escaped.join(QStringLiteral("<br>")) +
         QStringLiteral("</p></qt>");
}

}  // namespace mx::ui
