// The score processor with real devices: the report printed into a PDF file and read back with
// pdftotext, and a disk image mounted as a flash drive (as root) and recorded by autorecord.
#include <unistd.h>

#include <QCheckBox>
#include <QListWidget>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <set>

#include "common/profile_file.h"
#include "common/text.h"
#include "reports/report.h"
#include "reports/report_printing.h"
#include "tally_fixture.h"
#include "ui/moratally/report_preview.h"

namespace mx::testing {

namespace {

// A collection of students x exercises with a score in every cell.
ProfileDocument Collection(int students, int exercises) {
  // Names the exercises "Exercise 101" onward, writing both Sets (name to number) and Nums (number
  // to name).
  ProfileDocument doc;
  for (int e = 1; e <= exercises; ++e) {
    doc.WriteString("Sets", "Exercise " + std::to_string(100 + e), std::to_string(e));
    doc.WriteString("Nums", std::to_string(e), "Exercise " + std::to_string(100 + e));
  }
  for (int s = 0; s < students; ++s) {
    std::string scores;
    // Each cell holds a value from 0 to 100 stored as the character 50 above it; for s=1, e=2 the
    // value is 9, stored as character 59.
    for (int e = 0; e < exercises; ++e) scores += static_cast<char>(50 + (s * 7 + e) % 101);
    doc.WriteString("Names", "Student" + std::to_string(1000 + s) + " Ann", scores);
  }
  return doc;
}

// Uses the same student and exercise names as Collection, so every name in the input is found in
// the document.
std::string ReportOf(int students, int exercises) {
  ReportInput input;
  // A fixed date keeps the report text independent of the clock.
  input.date = {2019, 3, 25, 0, 0, 0};
  for (int e = 1; e <= exercises; ++e)
    input.exercises.push_back("Exercise " + std::to_string(100 + e));
  for (int s = 0; s < students; ++s)
    input.students.push_back("Student" + std::to_string(1000 + s) + " Ann");
  return BuildReport(input, Collection(students, exercises));
}

// Box coordinates are in points; page counts from 0.
struct PdfWord {
  double x_min, y_min, x_max, y_max;
  int page;
};

// The words of a PDF with their boxes (in points), from pdftotext -bbox.
std::vector<PdfWord> Words(const QString& pdf) {
  QProcess process;
  process.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
  // Waits up to 30 s for pdftotext to finish.
  process.waitForFinished(30000);
  QString html = QString::fromUtf8(process.readAllStandardOutput());
  std::vector<PdfWord> words;
  // Starts at -1 so the first page tag raises it to 0.
  int page = -1;
  // Matches either a page opener or a word tag with four numeric captures; captured(0) shows which
  // one matched.
  static const QRegularExpression tag(
      QStringLiteral("<page |<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" "
                     "yMax=\"([\\d.]+)\""));
  for (const QRegularExpressionMatch& m : tag.globalMatch(html)) {
    if (m.captured(0).startsWith(QStringLiteral("<page"))) {
      ++page;
      continue;
    }
    words.push_back({m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble(),
                     m.captured(4).toDouble(), page});
  }
  return words;
}

// The lines of each page, as top edges of words (words on one line share their top edge).
std::vector<int> LinesPerPage(const std::vector<PdfWord>& words) {
  // One set per page, so words sharing a line count once.
  std::vector<std::set<long>> tops;
  for (const PdfWord& w : words) {
    // Growing to page+1 leaves an empty set, and thus a count of 0, for any page before the last
    // that has no words.
    if (static_cast<std::size_t>(w.page) >= tops.size()) tops.resize(w.page + 1);
    // Rounds to tenths of a point, so 72.34 becomes 723 and tiny differences between words on one
    // line merge.
    tops[w.page].insert(std::lround(w.y_min * 10));
  }
  std::vector<int> counts;
  for (const auto& page : tops) counts.push_back(static_cast<int>(page.size()));
  return counts;
}

// Uses the first word only, and returns 0 when there are no words.
double WordHeight(const std::vector<PdfWord>& words) {
  return words.empty() ? 0 : words.front().y_max - words.front().y_min;
}

}  // namespace

class TallyDevicesTest : public QObject {
  Q_OBJECT

 private slots:
  // A QSKIP here skips every test in the class.
  void initTestCase() {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) {
      QSKIP("pdftotext (poppler-utils) is not installed");
    }
  }

  void APrintedReportKeepsItsLinesAndPages() {
    DesktopHome home;
    QString pdf = platform::PathToQString(home.home() / "long.pdf");
    // 150 students give enough lines to fill at least three pages.
    std::string text = ReportOf(150, 3);  // every line but the blank ones holds words
    ui::PdfFileChooser chooser(pdf);
    QCOMPARE(ui::PrintReportText(text, chooser, nullptr), ui::PrintOutcome::kPrinted);

    // The layout the printer was given, worked out again on the same kind of page.
    ui::PrintJob job;
    // A second job on the same chooser yields the same page and measurer, so LayOutReport
    // reproduces the printed layout.
    job.Choose(chooser, nullptr);
    PrintDocument document = LayOutReport(text, job.page(), job.measurer());
    std::vector<int> expected;
    // Blank lines produce no words in pdftotext's output, so only non-empty lines are counted.
    for (const auto& page : document.pages) {
      expected.push_back(static_cast<int>(std::count_if(
          page.begin(), page.end(), [](const PlacedLine& l) { return !l.text.empty(); })));
    }
    std::vector<PdfWord> words = Words(pdf);
    QCOMPARE(LinesPerPage(words), expected);
    QVERIFY(expected.size() >= 3);
    int lines_per_page = job.page().height / document.line_height;
    // The first page holds six lines fewer than the page height divided by the line height allows.
    QVERIFY(static_cast<int>(document.pages[0].size()) == lines_per_page - 6);
    // Short lines: the 10-point cap (Vera Sans Mono's boxes are 1.164 em high).
    QVERIFY2(std::abs(WordHeight(words) - 11.64) < 0.3,
             qPrintable(QString::number(WordHeight(words))));
  }

  void AWideGridIsPrintedSmallerToFitTheWidth() {
    DesktopHome home;
    QString pdf = platform::PathToQString(home.home() / "wide.pdf");
    std::string text = ReportOf(5, 70);
    ui::PdfFileChooser chooser(pdf);
    QCOMPARE(ui::PrintReportText(text, chooser, nullptr), ui::PrintOutcome::kPrinted);
    std::vector<PdfWord> words = Words(pdf);
    // 70 exercises make a grid too wide for the normal size, so words must shrink below 60 % of
    // the short-line height.
    QVERIFY(WordHeight(words) < 11.64 * 0.6);
    // The widest line (a grid row) spans 80 % of the printable width.
    ui::PrintJob job;
    job.Choose(chooser, nullptr);
    // Measured in points, the same unit as the word boxes.
    double printable = job.printer().pageRect(QPrinter::Point).width();
    // Starts very large so the first word sets it.
    double left = 1e9;
    double right = 0;
    for (const PdfWord& w : words) {
      left = std::min(left, w.x_min);
      right = std::max(right, w.x_max);
    }
    QVERIFY2(std::abs((right - left) / printable - 0.8) < 0.03,
             qPrintable(QString::number((right - left) / printable)));
  }

  void AMountedDiskImageIsRecordedAsAFlashDrive() {
    if (geteuid() != 0) QSKIP("mounting a disk image needs root");
    if (QStandardPaths::findExecutable(QStringLiteral("mkfs.ext4")).isEmpty()) {
      QSKIP("mkfs.ext4 is not installed");
    }
    TallyFixture fixture;
    std::filesystem::path content = fixture.home.home() / "content";
    // mkfs.ext4 -d copies this tree into the image.
    std::filesystem::create_directories(content / "Period 2" / "MX");
    QVERIFY(WriteFileAtomically(
        content / "Period 2" / "MX" / "Score.mx",
        ScoreFileText({{"Lee", "Ann", "Logic", 90}, {"Lee", "Ann", "Kant", 70}})));
    QString image = platform::PathToQString(fixture.home.home() / "stick.img");
    QString mount_point = platform::PathToQString(fixture.home.home() / "stick");
    std::filesystem::create_directories(fixture.home.home() / "stick");
    // -F lets mkfs format a plain file; the image is 8 MB and labelled CLASS.
    QCOMPARE(QProcess::execute(QStringLiteral("mkfs.ext4"),
                               {QStringLiteral("-q"), QStringLiteral("-F"), QStringLiteral("-L"),
                                QStringLiteral("CLASS"), QStringLiteral("-d"),
                                platform::PathToQString(content), image, QStringLiteral("8M")}),
             0);

    // allow_images makes the monitor report the loop-mounted image as a drive.
    platform::SystemMountMonitor drives(/*allow_images=*/true);
    ui::TallyServices services{fixture.messages, fixture.urls,    fixture.programs, drives,
                               fixture.files,    fixture.printer, nullptr};
    ui::TallyStartup startup;
    startup.program_path = QApplication::applicationFilePath();
    startup.folders = {fixture.data_folder(), fixture.home.desktop() / "Dropbox" / "MX"};
    ui::TallyWindow window(std::move(startup), services);
    window.show();

    // If a failed check leaves the test early while the image is mounted, the destructor unmounts
    // it; mounted is set only after mount succeeds and cleared after the explicit umount, so the
    // image is never unmounted twice.
    struct Unmount {
      QString folder;
      bool mounted = false;
      ~Unmount() {
        if (mounted) QProcess::execute(QStringLiteral("umount"), {folder});
      }
    } unmount{mount_point};
    if (QProcess::execute(QStringLiteral("mount"), {QStringLiteral("-o"), QStringLiteral("loop"),
                                                    image, mount_point}) != 0) {
      QSKIP("this machine cannot mount a loop image");
    }
    unmount.mounted = true;
    // Gives the monitor up to 5 s to notice the mount.
    QTRY_VERIFY_WITH_TIMEOUT(window.controls().drives->count() == 1, 5000);
    QVERIFY(
        window.controls().drives->item(0)->text().startsWith(mount_point + QStringLiteral(" - ")));

    window.controls().autorecord->click();
    // Autorecord reads Score.mx from the drive and writes Lee Ann's entry into Data.mxo.
    QTRY_VERIFY_WITH_TIMEOUT(Contains(fixture.ReadData("Data.mxo"), "Lee Ann="), 5000);
    // Waits until the drive entry's text equals its lowercase form.
    QTRY_VERIFY(window.controls().drives->item(0)->text() ==
                window.controls().drives->item(0)->text().toLower());

    // The explicit unmount must succeed, and the list must then empty.
    QCOMPARE(QProcess::execute(QStringLiteral("umount"), {mount_point}), 0);
    unmount.mounted = false;
    QTRY_VERIFY_WITH_TIMEOUT(window.controls().drives->count() == 0, 5000);
    window.close();
  }
};

}  // namespace mx::testing

QTEST_MAIN(mx::testing::TallyDevicesTest)
#include "tally_devices_test.moc"
