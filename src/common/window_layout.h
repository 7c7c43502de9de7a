#pragma once

// The arithmetic of the main window's layout: where it opens, where dialogs stand over it, and
// how far the screen scrolls for the paging keys.
namespace mx {

struct Rect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  int right() const { return left + width; }
  int bottom() const { return top + height; }
  bool operator==(const Rect&) const = default;
};

struct Point {
  int x = 0;
  int y = 0;
  bool operator==(const Point&) const = default;
};

// The main window on a work area: a twelfth of the width and height as margin on every side.
Rect MainWindowPlacement(const Rect& work_area);

// The main window beside a picture window: the top left corner, the screen's height, and the
// screen's width minus 900 pixels (at least a third of the screen).
Rect MainWindowBesidePictures(const Rect& screen);
// The picture window to the right of the main window, on the rest of the screen.
Rect PictureWindowPlacement(const Rect& screen, const Rect& main_window);

// Where a dialog of the given size stands over the main window: centred across, and centred
// down, or on the main window's bottom edge during start-up (so the start-up text stays
// visible); kept on the screen.
Point PlaceDialog(int dialog_width, int dialog_height, const Rect& main_window, int screen_width,
                  int screen_height, int caption_height, bool startup_phase);

// Scrolling the screen with the keyboard. visible: whole lines that fit in the screen;
// remaining: lines from the first visible one to the end. The result is the number of lines to
// scroll (negative: up).
enum class ScrollKey { kPageDown, kEnd, kHome, kLineUp, kLineDown };
int ScrollLines(ScrollKey key, int visible, int remaining);

}  // namespace mx
