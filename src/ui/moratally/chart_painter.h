#pragma once

#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>
#include <vector>

#include "reports/chart_palette.h"
#include "reports/score_chart.h"

class QPainter;

// Draws a chart of the score processor (what core's BuildChart returns) with QPainter, the same
// way on the screen, into a picture and onto printed pages: a header (title, subtitle, legend,
// column captions and axis labels) and one row per exercise. Sizes are in pixels of a 96-dpi
// screen; printing scales the painter to the page.
namespace mx::ui {

// The chart's text: Bitstream Vera Sans (or the desktop's sans serif) at a pixel size.
QFont ChartFont(int pixel_size);

class ChartPainter {
 public:
  ChartPainter(const Chart& chart, const ChartPalette& palette, const QFont& font, int width);

  int width() const { return width_; }
  int header_height() const { return header_height_; }
  int row_height() const { return row_height_; }
  int row_count() const { return static_cast<int>(chart_.rows.size()); }
  // The header and every row (or the empty text).
  int full_height() const;

  // The header at the top of the area (0, top).
  void PaintHeader(QPainter& painter, int top) const;
  // Row `index` with its top at `top`; the current row is highlighted.
  void PaintRow(QPainter& painter, int index, int top, bool current) const;
  // The chart's empty text below the header.
  void PaintEmpty(QPainter& painter, int top) const;
  // Everything, as one tall picture (what Save as PNG writes).
  QImage Render() const;

  // The bar area's x for a fraction 0..1 along it.
  int XAt(double fraction) const;
  int bar_left() const { return bar_left_; }
  int bar_right() const { return bar_right_; }

 private:
  struct LegendPlace {
    int x;
    int line;
  };

  QColor Ink(ChartInk ink) const;
  void PaintGridLines(QPainter& painter, int top, int bottom) const;

  const Chart& chart_;
  ChartPalette palette_;
  QFont font_;
  QFont title_font_;
  QFont small_font_;
  int width_;
  int padding_;
  int line_height_;
  int small_line_height_;
  int row_height_;
  int header_height_;
  int label_width_;
  int bar_left_;
  int bar_right_;
  int legend_top_;
  int legend_lines_;
  int captions_top_;
  std::vector<LegendPlace> legend_places_;
  std::vector<ChartTick> ticks_;
};

}  // namespace mx::ui
