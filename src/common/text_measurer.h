#pragma once

#include <string_view>

// Measuring text on an output device (a printer page, the screen) in a chosen font. The print
// layouts work out font sizes and line positions through this interface, so they run and are
// tested without a window system; the windows give them one measuring with real font metrics.
namespace mx {

class TextMeasurer {
 public:
  virtual ~TextMeasurer() = default;

  // Chooses the font: a face name and its character height in device pixels (what a point size
  // becomes on that device, see PointsToPixels).
  virtual void SetFont(std::string_view face, int pixel_height) = 0;
  // The width of one line of Windows-1252 text in the chosen font, in device pixels.
  virtual int TextWidth(std::string_view text) = 0;
  // The height of a printed line in the chosen font (ascent plus descent), in device pixels.
  virtual int LineHeight() = 0;
};

}  // namespace mx
