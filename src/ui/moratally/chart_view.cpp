/*
 * Shows a ChartPainter's chart in a scroll area. The vertical scroll bar counts rows, not pixels;
 * the horizontal bar counts pixels of a chart that is at least 420 wide. Relayout rebuilds the
 * painter whenever the chart, palette, font size or viewport width changes, and painting, hit
 * tests and key moves all read its sizes. current_ is the highlighted row, or -1 for none.
 * SetChart and SetCurrentRow, which change it, both pass the row's sentence to the accessible
 * description and to currentRowChanged.
 */
#include "ui/moratally/chart_view.h"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QToolTip>
#include <algorithm>

#include "platform/text.h"
#include "ui/common/palette.h"

namespace mx::ui {

namespace {

// Below this width the chart scrolls sideways rather than squeezing its bars.
constexpr int kNarrowestChart = 420;

}  // namespace

ChartView::ChartView(QWidget* parent) : QAbstractScrollArea(parent), palette_(ChartColours(false)) {
  setFocusPolicy(Qt::StrongFocus);
  setFrameShape(QFrame::NoFrame);
  viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
  // Running Relayout here means painter_ is set before any other member uses it.
  Relayout();
}

void ChartView::SetChart(Chart chart) {
  // Rows count as the same when both charts have as many rows with the same labels in the same
  // order. The test runs before the new chart is moved in.
  const bool same_rows =
      chart.rows.size() == chart_.rows.size() &&
      std::equal(chart.rows.begin(), chart.rows.end(), chart_.rows.begin(),
                 [](const ChartRow& a, const ChartRow& b) { return a.label == b.label; });
  chart_ = std::move(chart);
  if (!same_rows) {
    current_ = -1;
    verticalScrollBar()->setValue(0);
  }
  // The painter keeps a reference to chart_, so it has to be rebuilt after the move.
  Relayout();
  AnnounceCurrentRow();
}

void ChartView::SetPalette(const ChartPalette& palette) {
  palette_ = palette;
  Relayout();
}

void ChartView::SetFontPixels(int pixels) {
  font_pixels_ = pixels;
  Relayout();
}

int ChartView::VisibleRows() const {
  // For example, a 500-pixel viewport, a 120-pixel header and 26-pixel rows give 380 / 26 = 14
  // rows. The result is never below 1.
  return std::max(1, (viewport()->height() - painter_->header_height()) / painter_->row_height());
}

void ChartView::Relayout() {
  const int width = std::max(kNarrowestChart, viewport()->width());
  painter_ = std::make_unique<ChartPainter>(chart_, palette_, ChartFont(font_pixels_), width);
  // The rows scroll a whole row at a time, so that none is cut at the header.
  verticalScrollBar()->setRange(0, std::max(0, painter_->row_count() - VisibleRows()));
  verticalScrollBar()->setSingleStep(1);
  verticalScrollBar()->setPageStep(VisibleRows());
  // The range is 0 unless the viewport is narrower than the chart's 420-pixel minimum.
  horizontalScrollBar()->setRange(0, std::max(0, width - viewport()->width()));
  horizontalScrollBar()->setPageStep(viewport()->width());
  viewport()->update();
}

int ChartView::RowTop(int row) const {
  // With scroll value 3, row 5 is the third row under the header. Rows above the scroll position
  // get tops above the header.
  return painter_->header_height() + (row - verticalScrollBar()->value()) * painter_->row_height();
}

int ChartView::RowAt(int y) const {
  if (y < painter_->header_height()) return -1;
  // Returns -1 for a y in the header or below the last row.
  int row = (y - painter_->header_height()) / painter_->row_height() + verticalScrollBar()->value();
  return row < painter_->row_count() ? row : -1;
}

QString ChartView::Description(int row) const {
  if (row < 0 || row >= static_cast<int>(chart_.rows.size())) return {};
  return platform::ToQString(chart_.rows[static_cast<std::size_t>(row)].description);
}

void ChartView::SetCurrentRow(int row) {
  if (chart_.rows.empty()) return;
  // Moves past either end are clamped to the first or last row. From -1, both Up and Down give row
  // 0.
  row = std::clamp(row, 0, static_cast<int>(chart_.rows.size()) - 1);
  current_ = row;
  ShowRow(row);
  viewport()->update();
  AnnounceCurrentRow();
}

void ChartView::AnnounceCurrentRow() {
  const QString description = Description(current_);
  setAccessibleDescription(description);
  emit currentRowChanged(description);
}

void ChartView::ShowRow(int row) {
  QScrollBar* bar = verticalScrollBar();
  // Scrolls only as far as needed, so the row ends up at the top or bottom edge.
  if (row < bar->value()) {
    bar->setValue(row);
  } else if (row >= bar->value() + VisibleRows()) {
    bar->setValue(row - VisibleRows() + 1);
  }
}

void ChartView::paintEvent(QPaintEvent*) {
  QPainter painter(viewport());
  const QRect area = viewport()->rect();
  painter.fillRect(area, ToQColor(palette_.background));
  // The horizontal offset applies to both rows and header. The header is painted last, unshifted
  // vertically, and covers anything drawn above the rows' clip.
  painter.translate(-horizontalScrollBar()->value(), 0);
  const int header = painter_->header_height();
  if (painter_->row_count() == 0) {
    painter_->PaintEmpty(painter, header);
  } else {
    painter.save();
    painter.setClipRect(QRect(0, header, painter_->width(), std::max(0, area.height() - header)));
    // At the header's y, RowAt gives the first scrolled-in row.
    const int first = std::max(0, RowAt(header));
    for (int row = first; row < painter_->row_count(); ++row) {
      const int top = RowTop(row);
      if (top >= area.height()) break;
      painter_->PaintRow(painter, row, top, row == current_);
    }
    if (hasFocus() && current_ >= 0) {
      painter.setPen(QPen(ToQColor(palette_.text), 1, Qt::DotLine));
      painter.drawRect(
          QRect(1, RowTop(current_), painter_->width() - 3, painter_->row_height() - 1));
    }
    painter.restore();
  }
  painter_->PaintHeader(painter, 0);
}

void ChartView::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  Relayout();
}

// Keys move from the current row. Any other key goes to the base class, which handles scrolling.
void ChartView::keyPressEvent(QKeyEvent* event) {
  const int page = VisibleRows();
  switch (event->key()) {
    case Qt::Key_Up:
      SetCurrentRow(current_ - 1);
      break;
    case Qt::Key_Down:
      SetCurrentRow(current_ + 1);
      break;
    case Qt::Key_PageUp:
      SetCurrentRow(current_ - page);
      break;
    case Qt::Key_PageDown:
      SetCurrentRow(current_ + page);
      break;
    case Qt::Key_Home:
      SetCurrentRow(0);
      break;
    case Qt::Key_End:
      SetCurrentRow(painter_->row_count() - 1);
      break;
    default:
      QAbstractScrollArea::keyPressEvent(event);
      return;
  }
  event->accept();
}

void ChartView::mousePressEvent(QMouseEvent* event) {
  const int row = RowAt(static_cast<int>(event->position().y()));
  // A click on the header or below the rows changes nothing but still takes focus.
  if (row >= 0) SetCurrentRow(row);
  setFocus(Qt::MouseFocusReason);
}

bool ChartView::viewportEvent(QEvent* event) {
  if (event->type() == QEvent::ToolTip) {
    auto* help = static_cast<QHelpEvent*>(event);
    const QString description = Description(RowAt(help->pos().y()));
    if (description.isEmpty()) {
      QToolTip::hideText();
    } else {
      QToolTip::showText(help->globalPos(), description, viewport());
    }
    // Returning true keeps the base class from showing a tooltip of its own.
    return true;
  }
  return QAbstractScrollArea::viewportEvent(event);
}

void ChartView::focusInEvent(QFocusEvent* event) {
  QAbstractScrollArea::focusInEvent(event);
  // First focus on a chart that has rows highlights row 0. Otherwise the repaint shows the dotted
  // focus frame.
  if (current_ < 0 && !chart_.rows.empty()) {
    SetCurrentRow(0);
  } else {
    viewport()->update();
  }
}

void ChartView::focusOutEvent(QFocusEvent* event) {
  QAbstractScrollArea::focusOutEvent(event);
  viewport()->update();
}

}  // namespace mx::ui
