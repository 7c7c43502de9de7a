#pragma once

#include <QFont>
#include <QPrinter>
#include <QString>
#include <functional>
#include <memory>

#include "common/file_result.h"
#include "common/print_page.h"
#include "common/text_measurer.h"
#include "ui/common/print_service.h"

class QWidget;
class QPaintDevice;

// Printing for both programs: a printer or a PDF file chosen for one document, the page it
// offers, a text measurer with the device's real font metrics, and the drawing of a laid-out
// document.
namespace mx::ui {

// Measures text with Qt's font metrics on a paint device (a printer, a widget).
class QtTextMeasurer : public TextMeasurer {
 public:
  explicit QtTextMeasurer(QPaintDevice* device) : device_(device) {}

  void SetFont(std::string_view face, int pixel_height) override;
  int TextWidth(std::string_view text) override;
  int LineHeight() override;

  // The chosen font as a QFont.
  const QFont& font() const { return font_; }

 private:
  QPaintDevice* device_;
  QFont font_;
};

// The QFont of a face at a character height in device pixels.
QFont PrintFont(std::string_view face, int pixel_height);

// How a print job ended.
enum class PrintOutcome { kPrinted, kCancelled, kNoPrinter, kFailed };

// Chooses where a document goes: the printer dialog, or a PDF file.
class PrinterChooser {
 public:
  virtual ~PrinterChooser() = default;
  virtual PrinterChoice Choose(QPrinter& printer, QWidget* owner) = 0;
};

// The system's printer dialog (no "selection" range).
class PrintDialogChooser : public PrinterChooser {
 public:
  PrinterChoice Choose(QPrinter& printer, QWidget* owner) override;
};

// A PDF file at a given path (Save as PDF, and printing in tests).
class PdfFileChooser : public PrinterChooser {
 public:
  explicit PdfFileChooser(QString path) : path_(std::move(path)) {}
  PrinterChoice Choose(QPrinter& printer, QWidget* owner) override;

 private:
  QString path_;
};

// One print job: the printer set up by a chooser, its page, and the drawing of documents.
class PrintJob {
 public:
  PrintJob();
  ~PrintJob();
  PrintJob(const PrintJob&) = delete;
  PrintJob& operator=(const PrintJob&) = delete;

  PrinterChoice Choose(PrinterChooser& chooser, QWidget* owner);

  QPrinter& printer() { return *printer_; }
  // The printable page in device pixels.
  PrintPage page() const;
  // The copies asked for; how many of them the program must draw itself (the rest the printer
  // makes).
  int copies() const;
  int copies_to_draw() const;
  // A measurer on the printer.
  QtTextMeasurer& measurer() { return measurer_; }

  // Draws the document copies_to_draw() times under the document name. False when the document
  // could not be started or finished (the printer refused it, the file could not be written).
  bool Print(const PrintDocument& document, const QString& name);
  // The same for pages that `paint` draws (page 0 to page_count - 1), each with the painter in
  // its first state.
  bool PrintPages(int page_count, const QString& name,
                  const std::function<void(QPainter& painter, int page)>& paint);

 private:
  std::unique_ptr<QPrinter> printer_;
  QtTextMeasurer measurer_;
};

// A whole print job: the chooser picks the printer (or file), then `print` draws on the job with
// the wait cursor showing and says whether it succeeded.
PrintOutcome RunPrintJob(PrinterChooser& chooser, QWidget* owner,
                         const std::function<bool(PrintJob& job)>& print);

// A PDF file made by `print` (given a chooser of a scratch file): it takes the place of the file
// at `path` only once it is complete, so a failure leaves an older file as it was. A failure when
// printing or writing failed, with the cause.
FileResult SavePdfFile(const QString& path,
                       const std::function<PrintOutcome(PrinterChooser& chooser)>& print);

// A print session on a print job, as the tutor's printing uses it (and its module makes).
class QtPrintSession : public PrintSession {
 public:
  explicit QtPrintSession(std::unique_ptr<PrinterChooser> chooser) : chooser_(std::move(chooser)) {}

  PrinterChoice Choose(QWidget* owner) override { return job_.Choose(*chooser_, owner); }
  PrintPage page() const override { return job_.page(); }
  int TakeCopies() override;
  TextMeasurer& measurer() override { return job_.measurer(); }
  bool Print(const PrintDocument& document, const QString& name) override {
    return job_.Print(document, name);
  }
  QPrinter& printer() { return job_.printer(); }

 private:
  std::unique_ptr<PrinterChooser> chooser_;
  PrintJob job_;
};

}  // namespace mx::ui
