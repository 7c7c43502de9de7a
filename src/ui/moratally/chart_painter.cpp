/*
 * Lays out and paints a score chart in 96-dpi pixel units. The constructor does all the measuring
 * once (fonts, padding, row height, column widths, bar area, axis ticks and legend places) and
 * keeps the results in fields that the const paint methods only read. PaintHeader, PaintRow and
 * PaintEmpty each draw at a top the caller gives, so the screen view, printed pages and Render can
 * place and repeat them; Render stacks all of them into one image. Every x along the bars comes
 * from XAt, which keeps grid lines, segments, ticks and markers in line. The painter holds a
 * reference to the chart, so the chart must outlive it.
 */
#include "ui/moratally/chart_painter.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "platform/text.h"
#include "ui/common/palette.h"

namespace mx::ui {

namespace {

QString Text(const std::string& text) {
  return platform::ToQString(text);
}

constexpr int kLegendBox = 12;
constexpr int kLegendGap = 14;
constexpr int kBarInset = 3;      // between a row's edge and its bar
constexpr int kZeroBarWidth = 3;  // a score of 0 still shows as done

}  // namespace

// Sizes below 6 pixels become 6. The style hint lets font matching fall back to a sans serif when
// the named family is not installed.
QFont ChartFont(int pixel_size) {
  QFont font(QStringLiteral("Bitstream Vera Sans"));
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(std::max(6, pixel_size));
  return font;
}

ChartPainter::ChartPainter(const Chart& chart, const ChartPalette& palette, const QFont& font,
                           int width)
    : chart_(chart), palette_(palette), font_(font), width_(std::max(200, width)) {
  title_font_ = font_;
  title_font_.setBold(true);
  // The title is 1.3 times the body size, using integer arithmetic: 13 pixels gives 169 / 10 = 16.
  // The small font is 0.9 times the body size, but at least 6.
  title_font_.setPixelSize(font_.pixelSize() * 13 / 10);
  small_font_ = font_;
  small_font_.setPixelSize(std::max(6, font_.pixelSize() * 9 / 10));
  const QFontMetrics metrics(font_);
  const QFontMetrics small(small_font_);
  // The padding is half a text line, but at least 6.
  padding_ = std::max(6, metrics.height() / 2);
  line_height_ = metrics.height();
  small_line_height_ = small.height();
  // With a 16-pixel line a row is 16 + 2 * 3 + 4 = 26 pixels high.
  row_height_ = line_height_ + 2 * kBarInset + 4;

  // Columns: the titles at the left (at most a third of the width), the values at the right.
  int labels = small.horizontalAdvance(Text(chart_.label_caption));
  // The widths start from the captions, measured in the small font, and then grow to fit the
  // widest row label and value in the body font.
  int values = small.horizontalAdvance(Text(chart_.value_caption));
  for (const ChartRow& row : chart_.rows) {
    labels = std::max(labels, metrics.horizontalAdvance(Text(row.label)));
    values = std::max(values, metrics.horizontalAdvance(Text(row.value)));
  }
  // A little room besides the measured widths, which the drawn text may exceed by a pixel.
  label_width_ = std::clamp(labels + 4, 40, width_ / 3);
  // The last axis label reaches half its width past the bar area.
  const int widest_tick =
      small.horizontalAdvance(QString::number(std::max(100, chart_.axis_maximum)));
  // The bar area starts after the label column and its padding on both sides. It ends before the
  // value column and half of the widest tick label, but stays at least 60 wide even if that pushes
  // it past the value column.
  bar_left_ = padding_ + label_width_ + padding_;
  bar_right_ =
      std::max(bar_left_ + 60, width_ - padding_ - (values + 4) - padding_ - widest_tick / 2);

  // The axis labels, as many as fit side by side.
  ticks_ = AxisTicks(chart_.axis_maximum, (bar_right_ - bar_left_) / (widest_tick + 16));

  // The legend, wrapped onto as many lines as it needs.
  int x = padding_;
  int line = 0;
  for (const ChartLegendEntry& entry : chart_.legend) {
    int entry_width = kLegendBox + 4 + small.horizontalAdvance(Text(entry.text));
    // An entry that would cross the right padding starts a new line. The x > padding_ test stops
    // an entry that is too wide on its own from leaving an empty line before it.
    if (x > padding_ && x + entry_width > width_ - padding_) {
      x = padding_;
      ++line;
    }
    legend_places_.push_back({x, line});
    x += entry_width + kLegendGap;
  }
  // Lines are counted from 0, so the count is line + 1. With no legend no space is kept for it.
  legend_lines_ = chart_.legend.empty() ? 0 : line + 1;

  const int title_height = QFontMetrics(title_font_).height();
  // From the top down: padding, the title, the subtitle line, half a padding, the legend lines
  // (each a small line plus 2), half a padding, two caption lines and a last half padding.
  legend_top_ = padding_ + title_height + small_line_height_ + padding_ / 2;
  captions_top_ = legend_top_ + legend_lines_ * (small_line_height_ + 2) + padding_ / 2;
  header_height_ = captions_top_ + 2 * small_line_height_ + padding_ / 2;
}

int ChartPainter::full_height() const {
  // An empty chart keeps three body lines for its empty text; PaintEmpty fills the same height.
  int body = chart_.rows.empty() ? 3 * line_height_ : row_count() * row_height_;
  return header_height_ + body + padding_;
}

QColor ChartPainter::Ink(ChartInk ink) const {
  return ToQColor(palette_.Ink(ink));
}

int ChartPainter::XAt(double fraction) const {
  // Fractions outside 0..1 are clamped, so nothing leaves the bar area. For example, with bar_left
  // 200 and bar_right 700, 0.5 gives 450.
  return bar_left_ +
         static_cast<int>(std::lround(std::clamp(fraction, 0.0, 1.0) * (bar_right_ - bar_left_)));
}

void ChartPainter::PaintGridLines(QPainter& painter, int top, int bottom) const {
  painter.setPen(QPen(Ink(ChartInk::kGrid), 1));
  for (const ChartTick& tick : ticks_) {
    int x = XAt(tick.at);
    painter.drawLine(x, top, x, bottom);
  }
}

void ChartPainter::PaintHeader(QPainter& painter, int top) const {
  // The translation lets the header draw from y 0. The save and restore hand the caller its
  // painter back unchanged.
  painter.save();
  painter.translate(0, top);
  painter.fillRect(QRect(0, 0, width_, header_height_), Ink(ChartInk::kBackground));
  const QFontMetrics small(small_font_);

  painter.setFont(title_font_);
  painter.setPen(Ink(ChartInk::kText));
  const int title_height = QFontMetrics(title_font_).height();
  painter.drawText(QRect(padding_, padding_, width_ - 2 * padding_, title_height),
                   Qt::AlignLeft | Qt::AlignVCenter,
                   QFontMetrics(title_font_)
                       .elidedText(Text(chart_.title), Qt::ElideRight, width_ - 2 * padding_));
  painter.setFont(small_font_);
  painter.setPen(Ink(ChartInk::kMutedText));
  painter.drawText(
      QRect(padding_, padding_ + title_height, width_ - 2 * padding_, small_line_height_),
      Qt::AlignLeft | Qt::AlignVCenter,
      small.elidedText(Text(chart_.subtitle), Qt::ElideRight, width_ - 2 * padding_));

  for (std::size_t i = 0; i < chart_.legend.size(); ++i) {
    const ChartLegendEntry& entry = chart_.legend[i];
    const LegendPlace& place = legend_places_[i];
    const int y = legend_top_ + place.line * (small_line_height_ + 2);
    QRect box(place.x, y + (small_line_height_ - kLegendBox) / 2, kLegendBox, kLegendBox);
    // A marker entry looks like a row's average stroke: a 5-pixel rim in the background colour
    // under a 3-pixel stroke, each a pixel taller than the box at both ends. Other entries are a
    // filled box with an edge.
    if (entry.marker) {
      painter.fillRect(box.center().x() - 2, box.top() - 1, 5, box.height() + 2,
                       Ink(ChartInk::kBackground));
      painter.fillRect(box.center().x() - 1, box.top() - 1, 3, box.height() + 2, Ink(entry.ink));
    } else {
      painter.fillRect(box, Ink(entry.ink));
      painter.setPen(Ink(ChartInk::kBarEdge));
      // Shrinking by one pixel keeps the outline inside the filled box.
      painter.drawRect(box.adjusted(0, 0, -1, -1));
    }
    painter.setPen(Ink(ChartInk::kText));
    painter.drawText(QRect(box.right() + 5, y, width_, small_line_height_),
                     Qt::AlignLeft | Qt::AlignVCenter, Text(entry.text));
  }

  // The axis caption over the bar area, then the column captions and the axis labels.
  painter.setPen(Ink(ChartInk::kMutedText));
  painter.drawText(QRect(bar_left_, captions_top_, bar_right_ - bar_left_, small_line_height_),
                   Qt::AlignHCenter | Qt::AlignVCenter, Text(chart_.axis_caption));
  const int labels_top = captions_top_ + small_line_height_;
  painter.drawText(QRect(padding_, labels_top, label_width_, small_line_height_),
                   Qt::AlignLeft | Qt::AlignVCenter, Text(chart_.label_caption));
  painter.drawText(QRect(bar_right_ + padding_, labels_top, width_ - bar_right_ - 2 * padding_,
                         small_line_height_),
                   Qt::AlignRight | Qt::AlignVCenter, Text(chart_.value_caption));
  painter.setPen(Ink(ChartInk::kText));
  for (const ChartTick& tick : ticks_) {
    const QString label = Text(tick.label);
    const int w = small.horizontalAdvance(label);
    // A tick label is centred on its grid line. It is clamped so it starts no more than half its
    // width left of the bar area and ends inside the right padding.
    const int x = std::clamp(XAt(tick.at) - w / 2, bar_left_ - w / 2, width_ - padding_ - w);
    painter.drawText(QRect(x, labels_top, w, small_line_height_), Qt::AlignCenter, label);
  }
  // Short grid stubs in the header's last half padding lead into the rows' grid lines, and a rule
  // marks the header's bottom edge.
  PaintGridLines(painter, header_height_ - padding_ / 2, header_height_);
  painter.setPen(QPen(Ink(ChartInk::kGrid), 1));
  painter.drawLine(padding_, header_height_ - 1, width_ - padding_, header_height_ - 1);
  painter.restore();
}

void ChartPainter::PaintRow(QPainter& painter, int index, int top, bool current) const {
  // The index is not checked; callers pass 0..row_count()-1.
  const ChartRow& row = chart_.rows[static_cast<std::size_t>(index)];
  painter.save();
  painter.translate(0, top);
  painter.fillRect(QRect(0, 0, width_, row_height_),
                   Ink(current ? ChartInk::kCurrentRow : ChartInk::kBackground));
  PaintGridLines(painter, 0, row_height_);

  const QFontMetrics metrics(font_);
  painter.setFont(font_);
  painter.setPen(Ink(ChartInk::kText));
  painter.drawText(QRect(padding_, 0, label_width_, row_height_), Qt::AlignLeft | Qt::AlignVCenter,
                   metrics.elidedText(Text(row.label), Qt::ElideRight, label_width_));
  painter.drawText(QRect(bar_right_ + padding_, 0, width_ - bar_right_ - 2 * padding_, row_height_),
                   Qt::AlignRight | Qt::AlignVCenter, Text(row.value));

  const int bar_top = kBarInset;
  const int bar_height = row_height_ - 2 * kBarInset;
  for (const ChartSegment& segment : row.segments) {
    const int left = XAt(segment.from);
    // A segment that would be narrower than 3 pixels, or whose end lies before its start, is drawn
    // 3 pixels wide.
    const int right = std::max(XAt(segment.to), left + kZeroBarWidth);
    const QRect bar(left, bar_top, right - left, bar_height);
    const Rgb fill = palette_.Ink(segment.ink);
    painter.fillRect(bar, ToQColor(fill));
    painter.setPen(Ink(ChartInk::kBarEdge));
    painter.drawRect(bar.adjusted(0, 0, -1, -1));
    const QString label = Text(segment.label);
    // A count is written in its part of the bar only where it fits.
    if (!label.isEmpty() && metrics.horizontalAdvance(label) + 6 <= bar.width()) {
      painter.setPen(ToQColor(TextInkOn(fill)));
      painter.drawText(bar, Qt::AlignCenter, label);
    }
  }
  // The note is drawn after the segments, so it lies on top of them.
  if (!row.note.empty()) {
    QFont note = font_;
    note.setItalic(true);
    painter.setFont(note);
    painter.setPen(Ink(ChartInk::kMutedText));
    painter.drawText(QRect(bar_left_ + 4, 0, bar_right_ - bar_left_ - 4, row_height_),
                     Qt::AlignLeft | Qt::AlignVCenter, Text(row.note));
  }
  if (row.marker) {
    // The class average: a dark (or light) stroke with a rim of the background, so that it
    // reads over any bar.
    const int x = XAt(*row.marker);
    // The rim is 7 pixels wide and the stroke 3, both centred on x and 2 pixels beyond the bar at
    // the top and at the bottom.
    painter.fillRect(x - 3, bar_top - 2, 7, bar_height + 4, Ink(ChartInk::kBackground));
    painter.fillRect(x - 1, bar_top - 2, 3, bar_height + 4, Ink(ChartInk::kAverage));
  }
  painter.restore();
}

void ChartPainter::PaintEmpty(QPainter& painter, int top) const {
  painter.save();
  painter.fillRect(QRect(0, top, width_, 3 * line_height_ + padding_), Ink(ChartInk::kBackground));
  painter.setFont(font_);
  painter.setPen(Ink(ChartInk::kMutedText));
  painter.drawText(QRect(padding_, top, width_ - 2 * padding_, 3 * line_height_),
                   Qt::AlignCenter | Qt::TextWordWrap, Text(chart_.empty_text));
  painter.restore();
}

QImage ChartPainter::Render() const {
  // The image is filled first, so the padding below the last row has the background colour.
  QImage image(width_, full_height(), QImage::Format_RGB32);
  image.fill(Ink(ChartInk::kBackground));
  QPainter painter(&image);
  PaintHeader(painter, 0);
  if (chart_.rows.empty()) PaintEmpty(painter, header_height_);
  for (int i = 0; i < row_count(); ++i)
    PaintRow(painter, i, header_height_ + i * row_height_, false);
  return image;
}

}  // namespace mx::ui
