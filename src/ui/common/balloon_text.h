#pragma once

#include <QFont>
#include <QString>

// Help balloons are at most 250 pixels wide: their text is broken into lines that fit.
namespace mx::ui {

inline constexpr int kBalloonWidth = 250;

// The text as rich text whose lines each fit into max_width pixels in the font (a word longer
// than that stands on a line of its own).
QString BalloonMarkup(const QString& text, const QFont& font, int max_width = kBalloonWidth);

}  // namespace mx::ui
