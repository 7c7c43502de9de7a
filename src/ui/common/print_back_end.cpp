/*
 * Prints through Qt. A PrintJob owns a high-resolution QPrinter and a text measurer on that
 * printer, a PrinterChooser sets the printer up (print dialog or PDF file), and PrintPages paints
 * each page with a caller's function. RunPrintJob joins the choice and the printing under a wait
 * cursor. SavePdfFile prints into a temporary PDF through PdfFileChooser and then copies its bytes
 * to the target path.
 */
#include "ui/common/print_back_end.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPageLayout>
#include <QPainter>
#include <QPrintDialog>
#include <QTemporaryDir>

#include "common/file_io.h"
#include "platform/paths.h"

#include "platform/text.h"

namespace mx::ui {

QFont PrintFont(std::string_view face, int pixel_height) {
  QFont font(platform::ToQString(face));
  // Pixel heights below 1 are raised to 1.
  font.setPixelSize(std::max(1, pixel_height));
  font.setStyleHint(QFont::TypeWriter);
  return font;
}

void QtTextMeasurer::SetFont(std::string_view face, int pixel_height) {
  font_ = PrintFont(face, pixel_height);
}

int QtTextMeasurer::TextWidth(std::string_view text) {
  // Metrics taken on the device measure in the printer's own pixels rather than the screen's.
  return QFontMetrics(font_, device_).horizontalAdvance(platform::ToQString(text));
}

int QtTextMeasurer::LineHeight() {
  return QFontMetrics(font_, device_).height();
}

PrinterChoice PrintDialogChooser::Choose(QPrinter& printer, QWidget* owner) {
  QPrintDialog dialog(&printer, owner);
  // The dialog offers no option to print a selection.
  dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
  if (dialog.exec() != QDialog::Accepted) return PrinterChoice::kCancelled;
  // A dialog that is accepted without a valid printer counts as having no printer.
  if (!printer.isValid()) return PrinterChoice::kNoPrinter;
  return PrinterChoice::kChosen;
}

PrinterChoice PdfFileChooser::Choose(QPrinter& printer, QWidget*) {
  // An empty path counts as cancelled.
  if (path_.isEmpty()) return PrinterChoice::kCancelled;
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(path_);
  return PrinterChoice::kChosen;
}

PrintJob::PrintJob()
    : printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)), measurer_(printer_.get()) {}

PrintJob::~PrintJob() = default;

PrinterChoice PrintJob::Choose(PrinterChooser& chooser, QWidget* owner) {
  return chooser.Choose(*printer_, owner);
}

PrintPage PrintJob::page() const {
  PrintPage page;
  page.width = printer_->width();
  page.height = printer_->height();
  page.dpi = printer_->resolution();
  QRectF paper = printer_->paperRect(QPrinter::DevicePixel);
  QRectF printable = printer_->pageRect(QPrinter::DevicePixel);
  // The offset is how far the printable area starts from the paper's left edge, in device pixels.
  page.physical_offset_x = static_cast<int>(printable.left() - paper.left());
  page.physical_width = static_cast<int>(paper.width());
  return page;
}

int PrintJob::copies() const {
  return std::max(1, printer_->copyCount());
}

int PrintJob::copies_to_draw() const {
  // When the printer makes copies itself, only one is drawn; otherwise every copy is drawn in
  // turn.
  return printer_->supportsMultipleCopies() ? 1 : copies();
}

bool PrintJob::PrintPages(int page_count, const QString& name,
                          const std::function<void(QPainter& painter, int page)>& paint) {
  printer_->setDocName(name);
  QPainter painter;
  if (!painter.begin(printer_.get())) return false;
  bool first = true;
  for (int copy = 0; copy < copies_to_draw(); ++copy) {
    for (int page = 0; page < page_count; ++page) {
      // A new page is started before every page but the first, across copies too, so two copies of
      // three pages give six pages and five page breaks.
      if (!first && !printer_->newPage()) return false;
      first = false;
      // Saving and restoring the painter around each page keeps one page's painter state from
      // reaching the next.
      painter.save();
      paint(painter, page);
      painter.restore();
    }
  }
  return painter.end();
}

bool PrintJob::Print(const PrintDocument& document, const QString& name) {
  const QFont font = PrintFont(document.face, document.pixel_height);
  const int ascent = QFontMetrics(font, printer_.get()).ascent();
  return PrintPages(
      static_cast<int>(document.pages.size()), name, [&](QPainter& painter, int page) {
        painter.setFont(font);
        painter.setPen(Qt::black);
        for (const PlacedLine& line : document.pages[static_cast<std::size_t>(page)]) {
          if (!line.text.empty()) {
            // Line positions are tops; adding the ascent turns each one into the baseline that
            // drawText expects.
            painter.drawText(line.x, line.y + ascent, platform::ToQString(line.text));
          }
        }
      });
}

PrintOutcome RunPrintJob(PrinterChooser& chooser, QWidget* owner,
                         const std::function<bool(PrintJob& job)>& print) {
  PrintJob job;
  switch (job.Choose(chooser, owner)) {
    case PrinterChoice::kCancelled:
      return PrintOutcome::kCancelled;
    case PrinterChoice::kNoPrinter:
      return PrintOutcome::kNoPrinter;
    case PrinterChoice::kChosen:
      break;
  }
  // The wait cursor covers only the printing, not the choosing.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const bool printed = print(job);
  QApplication::restoreOverrideCursor();
  return printed ? PrintOutcome::kPrinted : PrintOutcome::kFailed;
}

FileResult SavePdfFile(const QString& path,
                       const std::function<PrintOutcome(PrinterChooser& chooser)>& print) {
  // Far above any document the programs print.
  constexpr std::uintmax_t kMaxPdfBytes = 256ull * 1024 * 1024;
  QTemporaryDir scratch;
  const QString file = scratch.filePath(QStringLiteral("print.pdf"));
  PdfFileChooser pdf(file);
  // If the temporary folder cannot be made, or the outcome is anything but printed, the result is
  // kOther for the target path.
  if (!scratch.isValid() || print(pdf) != PrintOutcome::kPrinted) {
    return FileResult(FileError::kOther, platform::ToPath(path));
  }
  FileValue<std::string> bytes = ReadWholeFile(platform::ToPath(file), kMaxPdfBytes);
  if (!bytes) return bytes.result();
  // The PDF reaches the target in one atomic write; the temporary folder is removed when scratch
  // goes out of scope.
  return WriteFileAtomically(platform::ToPath(path), *bytes);
}

int QtPrintSession::TakeCopies() {
  int copies = job_.copies();
  // The copy count is handed back and the printer is set to one copy, so later printing through
  // this job draws a single copy.
  job_.printer().setCopyCount(1);
  return copies;
}

}  // namespace mx::ui
