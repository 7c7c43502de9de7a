#pragma once

#include <QString>
#include <string>
#include <string_view>
#include <vector>

#include "shell/field_printing.h"

class QPlainTextEdit;
class QWidget;

namespace mx::platform {
class MessageService;
}

// The tutor's printing unit: prints a text field on a printer chosen in the printer dialog, one
// document per call, with a point size (wrapped to the page width, once) or at automatic size
// (the field's lines as they are shown, as large as they fit, each copy asked for). Its own
// question (a very large or small automatic size) has the caption "Windows Editor - printing":
// the message service it is given carries that caption.
namespace mx::ui {

class PrintSessions;

// A text field as printing reads it (Windows-1252): the whole text with CR LF line breaks, and
// the lines as the field shows them (a long line wrapped on the screen is several lines).
struct PrintField {
  std::string text;
  std::vector<std::string> lines;
};
PrintField FieldOf(const QPlainTextEdit& field);
// A field that is not shown (the list of scores): its lines are those of its text.
PrintField FieldOfText(std::string text);

class FieldPrinter {
 public:
  FieldPrinter(PrintSessions& sessions, platform::MessageService& questions)
      : sessions_(sessions), questions_(questions) {}

  // True when the document was printed; status() then tells a failure apart.
  bool Print(const PrintField& field, QWidget* owner, const std::string& document_name, int points,
             std::string_view face);
  PrintStatus status() const { return status_; }

 private:
  PrintSessions& sessions_;
  platform::MessageService& questions_;
  PrintStatus status_ = PrintStatus::kError;
};

// Prints, and shows kPrintingErrorMessage (owned by owner) when ShowsPrintingError; true when
// printed.
bool PrintAndReport(FieldPrinter& printer, platform::MessageService& messages,
                    const PrintField& field, QWidget* owner, const std::string& document_name,
                    int points, std::string_view face);

}  // namespace mx::ui
