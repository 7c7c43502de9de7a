#include "ui/moratally/report_preview.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScreen>
#include <QUrl>
#include <QVBoxLayout>

#include "common/file_io.h"
#include "platform/paths.h"
#include "platform/text.h"
#include "reports/report.h"
#include "reports/report_printing.h"
#include "ui/common/program_fonts.h"

namespace mx::ui {

namespace {

const QColor kNavy(0, 0, 128);
const QColor kLightBlue(221, 238, 255);

}  // namespace

PrintOutcome PrintReportText(const std::string& text, PrinterChooser& chooser, QWidget* owner) {
  RegisterReportFont();
  PrintJob job;
  switch (job.Choose(chooser, owner)) {
    case PrinterChoice::kCancelled:
      return PrintOutcome::kCancelled;
    case PrinterChoice::kNoPrinter:
      return PrintOutcome::kNoPrinter;
    case PrinterChoice::kChosen:
      break;
  }
  QApplication::setOverrideCursor(Qt::WaitCursor);
  PrintDocument document = LayOutReport(text, job.page(), job.measurer());
  bool printed = job.Print(document, QString::fromLatin1(kReportDocumentName));
  QApplication::restoreOverrideCursor();
  return printed ? PrintOutcome::kPrinted : PrintOutcome::kFailed;
}

ReportPreview::ReportPreview(std::string text, std::string csv, const TallyServices& services,
                             std::filesystem::path data_folder, QWidget* owner)
    : QDialog(owner),
      text_(std::move(text)),
      csv_(std::move(csv)),
      services_(services),
      data_folder_(std::move(data_folder)) {
  setWindowTitle(QString::fromLatin1(kReportPreviewTitle));
  setAccessibleName(windowTitle());
  QPalette colours = palette();
  colours.setColor(QPalette::Window, kLightBlue);
  colours.setColor(QPalette::Base, kLightBlue);
  colours.setColor(QPalette::WindowText, kNavy);
  colours.setColor(QPalette::Text, kNavy);
  setPalette(colours);
  setAutoFillBackground(true);

  auto* menu = new QMenuBar(this);
  struct Item {
    int command;
    const char* text;
  };
  using namespace preview_command;
  for (const Item& item : {Item{kPrint, "&Print"}, Item{kViewTempFile, "&View temp.txt file"},
                           Item{kSaveCsv, "Save as &CSV..."}, Item{kSavePdf, "Save as P&DF..."},
                           Item{kClose, "&Close"}}) {
    QAction* action = menu->addAction(QString::fromLatin1(item.text));
    int command = item.command;
    connect(action, &QAction::triggered, this, [this, command] { RunCommand(command); });
    actions_[item.command] = action;
  }

  RegisterReportFont();
  box_ = new QPlainTextEdit(this);
  box_->setReadOnly(true);
  box_->setLineWrapMode(QPlainTextEdit::NoWrap);
  box_->setAccessibleName(QStringLiteral("Score report"));
  box_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  QFont font(kVeraSansMonoFamily);
  font.setStyleHint(QFont::TypeWriter);
  font.setPointSize(10);
  box_->setFont(font);
  box_->setPalette(colours);
  box_->setPlainText(platform::ToQString(text_));
  box_->setCursorWidth(0);  // no caret in a box that only shows

  auto* layout = new QVBoxLayout(this);
  layout->setMenuBar(menu);
  layout->setContentsMargins(4, 0, 0, 0);
  layout->addWidget(box_);

  if (QScreen* screen = owner != nullptr ? owner->screen() : QGuiApplication::primaryScreen()) {
    QRect area = screen->availableGeometry();
    QSize size(area.width() * 3 / 5, area.height() * 3 / 5);
    resize(size);
    move(area.center() - QPoint(size.width() / 2, size.height() / 2));
  }
}

QAction* ReportPreview::action(int command) const {
  auto found = actions_.find(command);
  return found == actions_.end() ? nullptr : found->second;
}

void ReportPreview::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  box_->moveCursor(QTextCursor::Start);
  box_->setFocus(Qt::OtherFocusReason);
}

void ReportPreview::Tell(const std::string& text) {
  services_.messages.ShowMessage(this, text);
}

void ReportPreview::RunCommand(int command) {
  switch (command) {
    case preview_command::kPrint:
      Print();
      break;
    case preview_command::kViewTempFile:
      services_.urls.Open(QUrl::fromLocalFile(platform::PathToQString(data_folder_)));
      break;
    case preview_command::kSaveCsv:
      SaveCsv();
      break;
    case preview_command::kSavePdf:
      SavePdf();
      break;
    case preview_command::kClose:
      accept();
      break;
    default:
      break;
  }
}

void ReportPreview::Print() {
  switch (PrintReportText(text_, services_.printers, this)) {
    case PrintOutcome::kPrinted:
      accept();
      return;
    case PrintOutcome::kCancelled:
      break;
    case PrintOutcome::kNoPrinter:
    case PrintOutcome::kFailed:
      Tell(kPrintingErrorMessage);
      break;
  }
  box_->moveCursor(QTextCursor::Start);
}

void ReportPreview::SaveCsv() {
  QString path = services_.files.SaveFile(this, QStringLiteral("Save the report as CSV"),
                                          platform::PathToQString(data_folder_ / "Scores.csv"),
                                          QStringLiteral("CSV files (*.csv)"));
  if (path.isEmpty()) return;
  if (!WriteFileAtomically(platform::ToPath(path).string(), csv_)) {
    Tell("Sorry, but I couldn't write " + platform::ToCp1252Lossy(path, '?') + ".");
  }
}

void ReportPreview::SavePdf() {
  QString path = services_.files.SaveFile(this, QStringLiteral("Save the report as PDF"),
                                          platform::PathToQString(data_folder_ / "Scores.pdf"),
                                          QStringLiteral("PDF files (*.pdf)"));
  if (path.isEmpty()) return;
  PdfFileChooser pdf(path);
  if (PrintReportText(text_, pdf, this) != PrintOutcome::kPrinted) {
    Tell("Sorry, but I couldn't write " + platform::ToCp1252Lossy(path, '?') + ".");
  }
}

}  // namespace mx::ui
