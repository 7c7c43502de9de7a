/*
 * Turns a text field into Windows-1252 lines and text, then prints it through a printer session. A
 * print opens a session, lets the user choose a printer and lays out the document at an automatic
 * size or wrapped at a given point size. It then sends the document while a wait cursor shows. The
 * status records why a print failed, and PrintAndReport uses it to decide whether to show the
 * error message.
 */
#include "ui/moralix/field_printer.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextLayout>

#include "common/print_page.h"
#include "platform/services.h"
#include "platform/text.h"
#include "ui/common/print_service.h"

namespace mx::ui {

namespace {

// Characters with no Windows-1252 form become question marks.
std::string Cp1252(const QString& text) {
  return platform::ToCp1252Lossy(text, '?');
}

// Shows the wait cursor for as long as it lives.
class WaitCursor {
 public:
  WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~WaitCursor() { QApplication::restoreOverrideCursor(); }
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;
};

}  // namespace

PrintField FieldOf(const QPlainTextEdit& field) {
  PrintField printed;
  QStringList texts;
  // Each block's visible lines come from its layout; a block with no layout or no laid-out lines
  // is taken whole as one line.
  for (QTextBlock block = field.document()->begin(); block.isValid(); block = block.next()) {
    QString text = block.text();
    texts << text;
    QTextLayout* layout = block.layout();
    if (layout == nullptr || layout->lineCount() == 0) {
      printed.lines.push_back(Cp1252(text));
      continue;
    }
    for (int i = 0; i < layout->lineCount(); ++i) {
      QTextLine line = layout->lineAt(i);
      printed.lines.push_back(Cp1252(text.mid(line.textStart(), line.textLength())));
    }
  }
  // The whole text joins the blocks with CR LF, e.g. blocks "ab" and "cd" give "ab\r\ncd".
  printed.text = Cp1252(texts.join(QStringLiteral("\r\n")));
  return printed;
}

PrintField FieldOfText(std::string text) {
  PrintField printed;
  printed.lines = PrintableLines(text);
  printed.text = std::move(text);
  return printed;
}

bool FieldPrinter::Print(const PrintField& field, QWidget* owner, const std::string& document_name,
                         int points, std::string_view face) {
  // Starts as an error, so every early return without a more specific status reports one.
  status_ = PrintStatus::kError;
  std::unique_ptr<PrintSession> session = sessions_.Open();
  if (!session) return false;
  // kNoPrinter leaves the status at kError; only a cancelled printer dialog gives kCancelled.
  switch (session->Choose(owner)) {
    case PrinterChoice::kCancelled:
      status_ = PrintStatus::kCancelled;
      return false;
    case PrinterChoice::kNoPrinter:
      return false;
    case PrinterChoice::kChosen:
      break;
  }
  const int copies = session->TakeCopies();
  const PrintPage page = session->page();
  PrintDocument document;
  // Automatic size lays out the shown lines and passes the copies; a fixed point size wraps the
  // whole text instead and is given no copy count.
  if (points == kAutomaticPoints) {
    AutomaticSize size = ChooseAutomaticSize(field.lines, page, session->measurer(), face);
    // Asked before anything is sent to the printer, so that a refusal leaves no document.
    if (size.ask && !questions_.AskYesNo(nullptr, AutomaticSizeQuestion(size.points), false)) {
      status_ = PrintStatus::kDeclined;
      return false;
    }
    document =
        LayOutFieldLines(field.lines, page, session->measurer(), face, size.pixel_height, copies);
  } else {
    document = LayOutWrappedText(field.text, page, session->measurer(), face, points);
  }
  status_ = PrintStatus::kSet;
  WaitCursor wait;
  return session->Print(document, platform::ToQString(document_name));
}

bool PrintAndReport(FieldPrinter& printer, platform::MessageService& messages,
                    const PrintField& field, QWidget* owner, const std::string& document_name,
                    int points, std::string_view face) {
  if (printer.Print(field, owner, document_name, points, face)) return true;
  if (ShowsPrintingError(printer.status())) messages.ShowMessage(owner, kPrintingErrorMessage);
  return false;
}

}  // namespace mx::ui
