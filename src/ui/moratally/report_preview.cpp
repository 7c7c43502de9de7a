/*
 * Shows a finished report in a read-only, unwrapped monospace box on a light blue and navy
 * palette, and turns the menu commands into printing, saving and opening the data folder. Printing
 * and the PDF export share PrintReportText, which lays the text out on whatever page the job
 * gives. The PDF export only hands it a different chooser. A successful print, Charts and Close
 * all accept the dialog. File dialogs, messages, printers and URL opening all go through the
 * TallyServices passed in.
 */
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
#include "ui/moratally/dialog_commands.h"

namespace mx::ui {

namespace {

const QColor kNavy(0, 0, 128);
const QColor kLightBlue(221, 238, 255);

}  // namespace

PrintOutcome PrintReportText(const std::string& text, PrinterChooser& chooser, QWidget* owner) {
  RegisterReportFont();
  // Page size and measurer come from the job, so the same layout serves paper and PDF.
  return RunPrintJob(chooser, owner, [&text](PrintJob& job) {
    PrintDocument document = LayOutReport(text, job.page(), job.measurer());
    return job.Print(document, QString::fromLatin1(kReportDocumentName));
  });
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
  // The same palette is set on the text box below, so its Base and Text roles match the window.
  QPalette colours = palette();
  colours.setColor(QPalette::Window, kLightBlue);
  colours.setColor(QPalette::Base, kLightBlue);
  colours.setColor(QPalette::WindowText, kNavy);
  colours.setColor(QPalette::Text, kNavy);
  setPalette(colours);
  setAutoFillBackground(true);

  auto* menu = new QMenuBar(this);
  using namespace preview_command;
  actions_ = AddDialogCommands(menu,
                               {{kPrint, "&Print"},
                                {kViewTempFile, "&View temp.txt file"},
                                {kSaveCsv, "Save as &CSV..."},
                                {kSavePdf, "Save as P&DF..."},
                                {kCharts, "C&harts..."},
                                {kClose, "&Close"}},
                               [this](int command) { RunCommand(command); });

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

  // Without an owner the primary screen is used. The dialog takes three fifths of the available
  // area and is centred on it; a 1920×1040 area gives 1152×624.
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
  // Each showing starts at the top of the report with focus in the box, so keyboard reading begins
  // at the first line.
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
    case preview_command::kCharts:
      // The dialog closes before the signal, so the charts open with the preview gone.
      accept();
      emit chartsRequested();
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
      // Only a printed report closes the preview. Cancel or failure leaves it open, with the
      // cursor back at the start.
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
  // An empty path ends the command with nothing written.
  if (path.isEmpty()) return;
  if (FileResult written = WriteFileAtomically(platform::ToPath(path), csv_); !written) {
    Tell(NotWrittenMessage(path, written));
  }
}

void ReportPreview::SavePdf() {
  QString path = services_.files.SaveFile(this, QStringLiteral("Save the report as PDF"),
                                          platform::PathToQString(data_folder_ / "Scores.pdf"),
                                          QStringLiteral("PDF files (*.pdf)"));
  if (path.isEmpty()) return;
  // SavePdfFile hands the callback a chooser, so the PDF goes through the same layout as paper.
  FileResult saved =
      SavePdfFile(path, [this](PrinterChooser& pdf) { return PrintReportText(text_, pdf, this); });
  if (!saved) Tell(NotWrittenMessage(path, saved));
}

}  // namespace mx::ui
