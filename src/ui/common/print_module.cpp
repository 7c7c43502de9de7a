// The module mx_print: the tutor's print back end, loaded by ModulePrintSessions on first use.
#include <QString>
#include <memory>

#include "ui/common/print_back_end.h"

extern "C" Q_DECL_EXPORT mx::ui::PrintSession* MxCreatePrintSession(const char* pdf_path) {
  std::unique_ptr<mx::ui::PrinterChooser> chooser;
  if (pdf_path != nullptr) {
    chooser = std::make_unique<mx::ui::PdfFileChooser>(QString::fromUtf8(pdf_path));
  } else {
    chooser = std::make_unique<mx::ui::PrintDialogChooser>();
  }
  return new mx::ui::QtPrintSession(std::move(chooser));
}
