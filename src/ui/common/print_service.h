#pragma once

#include <QString>
#include <memory>

#include "common/print_page.h"
#include "common/text_measurer.h"

class QWidget;

// Printing one document, as the tutor sees it: a printer (or a PDF file) is chosen, its page and
// the copies asked for are read, the text is measured on it and the laid-out document drawn.
// Nothing here needs Qt's printing support: the tutor loads the back end (module mx_print) the
// first time it prints.
namespace mx::ui {

// How the choice of a printer ended.
enum class PrinterChoice {
  kChosen,
  kCancelled,  // the user cancelled the printer dialog
  kNoPrinter,  // the dialog was confirmed, but no printer can be used
};

class PrintSession {
 public:
  virtual ~PrintSession() = default;
  virtual PrinterChoice Choose(QWidget* owner) = 0;
  // The printable page in device pixels (once a printer is chosen).
  virtual PrintPage page() const = 0;
  // The copies asked for. From then on the printer itself makes one: the caller draws every
  // copy it wants printed.
  virtual int TakeCopies() = 0;
  // A measurer with the printer's font metrics.
  virtual TextMeasurer& measurer() = 0;
  // Draws the document under the document name; false when the printer or the file refused it.
  virtual bool Print(const PrintDocument& document, const QString& name) = 0;
};

class PrintSessions {
 public:
  virtual ~PrintSessions() = default;
  // A session for one document; nullptr when printing is not available.
  virtual std::unique_ptr<PrintSession> Open() = 0;
};

// The real printing, in the module mx_print beside the program (or in the installed copy's
// module folder), loaded on the first Open(). With a PDF path every document goes into that file
// instead of a printer.
class ModulePrintSessions : public PrintSessions {
 public:
  explicit ModulePrintSessions(QString pdf_path = {}) : pdf_path_(std::move(pdf_path)) {}
  std::unique_ptr<PrintSession> Open() override;
  // Whether the module has been loaded (for tests and the start-up benchmark).
  bool loaded() const { return factory_ != nullptr; }

 private:
  using Factory = PrintSession* (*)(const char* pdf_path);

  QString pdf_path_;
  Factory factory_ = nullptr;
  bool tried_ = false;
};

// The name the module exports its factory under: PrintSession* MxCreatePrintSession(const char*
// pdf_path), the path in UTF-8, or null for the printer dialog.
inline constexpr char kPrintFactorySymbol[] = "MxCreatePrintSession";

}  // namespace mx::ui
