/*
 * Turns a chart into printed pages, a PDF file or a PNG picture. Printing converts the page into
 * 96-dpi pixels, builds one ChartPainter at that width and gives the print job a callback that
 * draws one page at a time. Saving a PDF goes through the same printing code, with the chooser
 * that SavePdfFile supplies. Saving a PNG renders the whole chart into one image in memory and
 * then writes the bytes atomically.
 */
#include "ui/moratally/chart_output.h"

#include <QBuffer>
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

#include "common/file_io.h"
#include "platform/paths.h"
#include "platform/text.h"
#include "ui/common/palette.h"
#include "ui/moratally/chart_painter.h"

namespace mx::ui {

namespace {

// The layout uses 96-dpi units. On a 600-dpi printer the scale is 6.25, so a page 4800 device
// pixels wide gives width 768; the painter draws at 768 and p.scale maps that back onto the page.
// std::max(1, dpi) keeps the scale above zero when the page reports no dpi.
bool DrawChartPages(const Chart& chart, const ChartPalette& palette, PrintJob& job) {
  const PrintPage page = job.page();
  const double scale = std::max(1, page.dpi) / 96.0;
  const int width = static_cast<int>(page.width / scale);
  const int height = static_cast<int>(page.height / scale);
  const QFont font = ChartFont(kPrintedChartFontPixels);
  const ChartPainter painter(chart, palette, font, width);
  const QFont footer_font = ChartFont(kPrintedChartFontPixels * 9 / 10);
  const int footer = QFontMetrics(footer_font).height() * 2;
  // Each page repeats the header and keeps two footer lines, and still gets at least one row when
  // these fill the page. For example, height 1000, header 120, footer 30 and rows of 26 give 850 /
  // 26 = 32 rows.
  const int rows_per_page =
      std::max(1, (height - painter.header_height() - footer) / painter.row_height());
  // This is ceiling division: 70 rows at 32 per page give 3 pages. An empty chart still gets one
  // page for its header and empty text.
  const int pages = std::max(1, (painter.row_count() + rows_per_page - 1) / rows_per_page);
  // The background covers the whole sheet, margins included (a dark PDF has no white frame).
  const QRectF sheet = job.printer()
                           .paperRect(QPrinter::DevicePixel)
                           .translated(-job.printer().pageRect(QPrinter::DevicePixel).topLeft());
  const QColor background = ToQColor(palette.Ink(ChartInk::kBackground));
  return job.PrintPages(
      pages, QString::fromLatin1(kChartDocumentName), [&](QPainter& p, int index) {
        // The sheet is filled before p.scale, so the sheet rectangle stays in device pixels while
        // everything after it is in 96-dpi units.
        p.fillRect(sheet, background);
        p.scale(scale, scale);
        painter.PaintHeader(p, 0);
        if (painter.row_count() == 0) painter.PaintEmpty(p, painter.header_height());
        // The page index starts at 0. The last page stops at row_count, so it may hold fewer rows.
        const int first = index * rows_per_page;
        const int last = std::min(painter.row_count(), first + rows_per_page);
        for (int row = first; row < last; ++row) {
          painter.PaintRow(p, row, painter.header_height() + (row - first) * painter.row_height(),
                           false);
        }
        // A single-page printout carries no page number.
        if (pages > 1) {
          p.setFont(footer_font);
          p.setPen(ToQColor(palette.Ink(ChartInk::kMutedText)));
          p.drawText(QRect(0, height - footer, width, footer), Qt::AlignRight | Qt::AlignBottom,
                     platform::ToQString(ChartPageText(index + 1, pages)));
        }
      });
}

}  // namespace

PrintOutcome PrintChart(const Chart& chart, const ChartPalette& palette, PrinterChooser& chooser,
                        QWidget* owner) {
  return RunPrintJob(chooser, owner,
                     [&](PrintJob& job) { return DrawChartPages(chart, palette, job); });
}

FileResult SaveChartPdf(const Chart& chart, const ChartPalette& palette, const QString& path,
                        QWidget* owner) {
  return SavePdfFile(path,
                     [&](PrinterChooser& pdf) { return PrintChart(chart, palette, pdf, owner); });
}

FileResult SaveChartPng(const Chart& chart, const ChartPalette& palette, int font_pixels, int width,
                        const QString& path) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  // The PNG is encoded into memory first. If encoding fails, this returns kOther and the file on
  // disk is never touched.
  if (!ChartPainter(chart, palette, ChartFont(font_pixels), width).Render().save(&buffer, "PNG")) {
    return FileResult(FileError::kOther, platform::ToPath(path));
  }
  return WriteFileAtomically(
      platform::ToPath(path),
      std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

}  // namespace mx::ui
