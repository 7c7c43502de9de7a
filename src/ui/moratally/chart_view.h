#pragma once

#include <QAbstractScrollArea>
#include <memory>

#include "reports/chart_palette.h"
#include "reports/score_chart.h"
#include "ui/moratally/chart_painter.h"

// A chart on the screen: the header stays at the top while the rows scroll under it, so that a
// chart of 250 exercises keeps its legend and axis in view. The arrow keys, Page Up/Down, Home
// and End move a highlighted row (its sentence is offered to screen readers and the window's
// status line); a click highlights a row, and the pointer resting on a row shows its sentence.
namespace mx::ui {

class ChartView : public QAbstractScrollArea {
  Q_OBJECT
 public:
  explicit ChartView(QWidget* parent = nullptr);

  // A new chart; the highlighted row and the scroll position stay when the rows are the same.
  void SetChart(Chart chart);
  void SetPalette(const ChartPalette& palette);
  void SetFontPixels(int pixels);

  const Chart& chart() const { return chart_; }
  const ChartPalette& chart_palette() const { return palette_; }
  int font_pixels() const { return font_pixels_; }
  int current_row() const { return current_; }
  void SetCurrentRow(int row);
  // The painter of the chart at the viewport's width.
  const ChartPainter& painter() const { return *painter_; }
  // The viewport's y of a row's top.
  int RowTop(int row) const;

 signals:
  // The sentence of the highlighted row (empty when there is none).
  void currentRowChanged(const QString& description);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  bool viewportEvent(QEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  void Relayout();
  int RowAt(int y) const;
  // Whole rows that fit under the header.
  int VisibleRows() const;
  void ShowRow(int row);
  // The highlighted row's sentence to screen readers and the window.
  void AnnounceCurrentRow();
  QString Description(int row) const;

  Chart chart_;
  ChartPalette palette_;
  int font_pixels_ = 13;
  std::unique_ptr<ChartPainter> painter_;
  int current_ = -1;
};

}  // namespace mx::ui
