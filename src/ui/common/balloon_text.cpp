#include "ui/common/balloon_text.h"

#include <QFontMetrics>
#include <QStringList>

namespace mx::ui {

QString BalloonMarkup(const QString& text, const QFont& font, int max_width) {
  // Each word is measured once and the line's width summed: measuring the growing line again
  // for every word made the balloons a good part of a window's start.
  QFontMetrics metrics(font);
  const int space = metrics.horizontalAdvance(QLatin1Char(' '));
  QStringList lines;
  QString line;
  int line_width = 0;
  for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
    const int word_width = metrics.horizontalAdvance(word);
    if (!line.isEmpty() && line_width + space + word_width > max_width) {
      lines << line;
      line.clear();
    }
    if (line.isEmpty()) {
      line = word;
      line_width = word_width;
    } else {
      line += QLatin1Char(' ') + word;
      line_width += space + word_width;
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
