#pragma once

#include <QRect>

#include "common/window_layout.h"

// Rectangles between the layout arithmetic and Qt.
namespace mx::ui {

inline Rect ToRect(const QRect& rect) {
  return {rect.left(), rect.top(), rect.width(), rect.height()};
}

inline QRect ToQRect(const Rect& rect) {
  return QRect(rect.left, rect.top, rect.width, rect.height);
}

}  // namespace mx::ui
