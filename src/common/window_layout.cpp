/*
 * Integer arithmetic for placing the main window, the picture window and dialogs, and for keyboard
 * scrolling; callers pass in screen and window rectangles and apply the results themselves.
 */
#include "common/window_layout.h"

#include <algorithm>

namespace mx {

Rect MainWindowPlacement(const Rect& work_area) {
  int w = work_area.width;
  int h = work_area.height;
  // With integer division, a 1200 by 900 work area at 0,0 gives left 100, top 75, width 1000 and
  // height 750.
  return {work_area.left + w / 12, work_area.top + h / 12, w - w / 6, h - h / 6};
}

Rect MainWindowBesidePictures(const Rect& screen) {
  int width = std::max(screen.width - 900, screen.width / 3);
  return {screen.left, screen.top, width, screen.height};
}

Rect PictureWindowPlacement(const Rect& screen, const Rect& main_window) {
  // The picture window starts at the main window's right edge, but never less than 100 pixels from
  // the screen's right edge, so it always keeps some width.
  int left = std::min(main_window.right(), screen.right() - 100);
  return {left, screen.top, screen.right() - left, screen.height};
}

Point PlaceDialog(int dialog_width, int dialog_height, const Rect& main_window, int screen_width,
                  int screen_height, int caption_height, bool startup_phase) {
  int x = main_window.left + (main_window.width - dialog_width) / 2;
  x = std::max(0, std::min(x, screen_width - dialog_width));
  int y = startup_phase ? main_window.bottom() - dialog_height
                        : main_window.top + (main_window.height - dialog_height) / 2;
  // The max with 0 comes last, so a dialog taller than the allowed height is pinned to the top.
  y = std::max(0, std::min(y, screen_height + caption_height - dialog_height));
  return {x, y};
}

int ScrollLines(ScrollKey key, int visible, int remaining) {
  switch (key) {
    case ScrollKey::kPageDown:
      // A page is the visible lines less one: visible 20, remaining 30 gives min(19, 10) = 10.
      return remaining > visible ? std::min(visible - 1, remaining - visible) : 0;
    case ScrollKey::kEnd:
      return remaining > visible ? remaining - visible : 0;
    case ScrollKey::kHome:
      return -1000;
    case ScrollKey::kLineUp:
      return -1;
    case ScrollKey::kLineDown:
      return remaining > visible ? 1 : 0;
  }
  return 0;
}

}  // namespace mx
