// Printing into PDF files read back with pdftotext: File > Print, the scores dialog's Print, the
// automatic size with its question and its copies, the printer's own copy count, the failures;
// the print back end loaded as a module; and Capture screen.
#include <QClipboard>
#include <QGuiApplication>
#include <QListWidget>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>

#include "common/file_io.h"
#include "common/random.h"
#include "common/text.h"
#include "platform/clipboard.h"
#include "platform/paths.h"
#include "platform/text.h"
#include "scores/score_record.h"
#include "shell/screen_capture.h"
#include "tutor_fixture.h"
#include "ui/common/print_service.h"
#include "ui/moralix/scores_dialog.h"
#include "ui/moralix/screen_presenter.h"

namespace mx::testing {

namespace {

namespace fs = std::filesystem;

// The text of a PDF, its pages ended by form feeds.
QString PdfText(const QString& pdf) {
  // The "-" argument makes pdftotext write to standard output; after at most 30 seconds, whatever
  // was read is returned, so a failed run gives empty text and the checks fail.
  QProcess process;
  process.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
  process.waitForFinished(30000);
  return QString::fromUtf8(process.readAllStandardOutput());
}

int PdfPages(const QString& pdf) {
  // pdftotext ends each page with a form feed, so the count of form feeds is the page count.
  return static_cast<int>(PdfText(pdf).count(u'\f'));
}

}  // namespace

// A Qt Test class whose slots each print through the fixture's recording print session into a PDF,
// then read that PDF back.
class PrintingTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    // initTestCase runs once before every slot, so a missing pdftotext skips the whole class.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) {
      QSKIP("pdftotext (poppler-utils) is not installed");
    }
  }

  void FilePrintPrintsTheScreenOnceWhateverTheCopies() {
    TutorFixture fixture;
    fixture.OpenReady();
    QVERIFY(fixture.Action(command::kPrint)->isEnabled());
    // kChosen plays a user who picks a printer in the dialog; pdf_path is where that printer
    // writes; copies_asked is the copy count entered in the dialog.
    fixture.printing.choice = ui::PrinterChoice::kChosen;
    fixture.printing.pdf_path = platform::PathToQString(fixture.base_folder() / "screen.pdf");
    fixture.printing.copies_asked = 2;
    fixture.Action(command::kPrint)->trigger();
    // Two copies were asked for, yet the screen is printed once.
    QCOMPARE(fixture.printing.printed, 1);
    // With no set open, the document is named after the window's untitled title.
    QCOMPARE(fixture.printing.document_name, QStringLiteral("Moralix - (Untitled)"));
    // The unit makes the copies; the printer is left to make one of each page.
    QCOMPARE(fixture.printing.printer_copies, 1);
    QString text = PdfText(fixture.printing.pdf_path);
    // The first non-empty CRLF line of the screen, with whitespace simplified, is compared against
    // the simplified PDF text, since layout can change spacing.
    QString first_line = platform::ToQString(fixture.ScreenText())
                             .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts)
                             .first()
                             .simplified();
    QVERIFY2(!first_line.isEmpty() && text.simplified().contains(first_line), qPrintable(text));
    // The first line occurs exactly once, so no second copy was printed.
    QCOMPARE(text.count(first_line), 1);
    QVERIFY(fixture.messages.messages.empty());
  }

  void TheScoresArePrintedAndTheDialogCloses() {
    TutorFixture fixture;
    // A fixed seed makes MakeScoreLine produce the same lines on every run.
    Random random = Random::Fixed(9);
    std::string scores = MakeScoreLine("Smith", "Ann", "ES01 - Introduction", 95, random) + "\r\n" +
                         MakeScoreLine("Smith", "Ann", "ES02 - Relativism", 88, random) + "\r\n";
    QVERIFY(WriteFileAtomically(fixture.data_folder() / "Score.mx", scores));
    fixture.OpenReady();

    // A confirmed dialog without a printer: "Printing error!", and the dialog stays.
    fixture.printing.choice = ui::PrinterChoice::kNoPrinter;
    fixture.Action(command::kViewScores)->trigger();
    auto* dialog = fixture.WaitForDialog<ui::ScoresDialog>();
    QVERIFY(dialog != nullptr);
    dialog->button(QStringLiteral("Print"))->click();
    QCOMPARE(fixture.messages.messages, std::vector<std::string>{"Printing error!"});
    QVERIFY(dialog->isVisible());
    // Cancelled: nothing is shown.
    fixture.printing.choice = ui::PrinterChoice::kCancelled;
    dialog->button(QStringLiteral("Print"))->click();
    // Still only one message: a cancelled print shows nothing more.
    QCOMPARE(fixture.messages.messages.size(), std::size_t{1});
    QVERIFY(dialog->isVisible());
    // A PDF file that cannot be written is a printing error too.
    fixture.printing.choice = ui::PrinterChoice::kChosen;
    // The folder "no" does not exist, so the PDF cannot be written.
    fixture.printing.pdf_path = platform::PathToQString(fixture.base_folder() / "no" / "s.pdf");
    dialog->button(QStringLiteral("Print"))->click();
    QCOMPARE(fixture.messages.messages.size(), std::size_t{2});
    QVERIFY(dialog->isVisible());

    fixture.printing.pdf_path = platform::PathToQString(fixture.base_folder() / "scores.pdf");
    dialog->button(QStringLiteral("Print"))->click();
    // Only a print that succeeds closes the dialog.
    QTRY_VERIFY(fixture.DialogOnShow() == nullptr);
    QCOMPARE(fixture.printing.document_name, QStringLiteral("Moralix Scores"));
    QString text = PdfText(fixture.printing.pdf_path);
    QVERIFY2(text.contains(QStringLiteral("Smith Ann: ES01 - Introduction = 95")),
             qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("Smith Ann: ES02 - Relativism = 88")));
    // Two score lines fit on one page.
    QCOMPARE(PdfPages(fixture.printing.pdf_path), 1);
  }

  void TheAutomaticSizeAsksAndPrintsEachCopy() {
    TutorFixture fixture;
    fixture.OpenReady();
    // FieldOfText turns the CRLF text into a field of two lines for the printer.
    ui::PrintField field = ui::FieldOfText("A short text\r\nof two lines");
    fixture.printing.choice = ui::PrinterChoice::kChosen;
    fixture.printing.pdf_path = platform::PathToQString(fixture.base_folder() / "auto.pdf");
    fixture.printing.copies_asked = 2;

    // Very large: asked without an owner; No prints nothing, not even an empty file.
    fixture.print_questions.answers = {false};
    QVERIFY(!fixture.printer.Print(field, &fixture.window(), "doc", kAutomaticPoints,
                                   "Bitstream Vera Serif"));
    // A refused size ends the print with kDeclined and a false return.
    QCOMPARE(fixture.printer.status(), PrintStatus::kDeclined);
    QCOMPARE(fixture.print_questions.questions.size(), std::size_t{1});
    QVERIFY(Contains(fixture.print_questions.questions[0], "points -- which is very large!"));
    // No is answered before any output, so no file is created.
    QVERIFY(!QFile::exists(fixture.printing.pdf_path));

    fixture.print_questions.answers = {true};
    QVERIFY(fixture.printer.Print(field, &fixture.window(), "doc", kAutomaticPoints,
                                  "Bitstream Vera Serif"));
    QCOMPARE(fixture.printer.status(), PrintStatus::kSet);
    // The printer is told to make one copy because the unit prints each of the two copies itself.
    QCOMPARE(fixture.printing.printer_copies, 1);
    QString text = PdfText(fixture.printing.pdf_path);
    QCOMPARE(text.count(QStringLiteral("of two lines")), 2);
    // Each copy starts its own page: the text appears twice, on two pages.
    QCOMPARE(PdfPages(fixture.printing.pdf_path), 2);
  }

  void TheModuleIsLoadedOnlyToPrint() {
    DesktopHome home;
    QString pdf = platform::PathToQString(home.home() / "module.pdf");
    // The print sessions load the mx_print module on demand; before any print it is not loaded.
    ui::ModulePrintSessions sessions(pdf);
    QVERIFY(!sessions.loaded());
    platform::RecordingMessageService questions;
    ui::FieldPrinter printer(sessions, questions);
    // No owner window is given, and 12 points is a fixed size, so no size question is asked.
    QVERIFY2(printer.Print(ui::FieldOfText("Printed through the module"), nullptr, "doc", 12,
                           "Bitstream Vera Serif"),
             "the module mx_print should lie beside the test program");
    // The print itself loaded the module.
    QVERIFY(sessions.loaded());
    QVERIFY(PdfText(pdf).contains(QStringLiteral("Printed through the module")));
  }

  void CaptureScreenPutsTheTitleAndTheScreenOnTheClipboard() {
    TutorFixture fixture;
    ui::MainWindow& window = fixture.OpenReady();
    fixture.Action(command::kCapture)->trigger();
    QCOMPARE(fixture.messages.messages, std::vector<std::string>{std::string(kCaptureMessage)});
    QString clipboard = QGuiApplication::clipboard()->text();
    // Converted to CP1252 with '?' for characters it lacks, the clipboard text must equal
    // CaptureText of the title and the screen.
    QCOMPARE(platform::ToCp1252Lossy(clipboard, '?'),
             CaptureText(window.presenter().title_text(), fixture.ScreenText()));
    // The clipboard starts with the title followed by a blank line.
    QVERIFY(clipboard.startsWith(platform::ToQString(window.presenter().title_text()) +
                                 QStringLiteral("\r\n\r\n")));
    // A format under the tutor's own mark is added alongside the text.
    QVERIFY(QGuiApplication::clipboard()->mimeData()->hasFormat(
        QLatin1String(platform::kTutorClipboardMark)));
  }
};

}  // namespace mx::testing

QTEST_MAIN(mx::testing::PrintingTest)
#include "printing_test.moc"
