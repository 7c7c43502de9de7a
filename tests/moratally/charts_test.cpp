// The score processor's charts: drawn offscreen where the data puts them, in both palettes; the
// charts window following the main window's view and the keyboard; the dark palette kept in the
// settings; printing and saving as PNG and PDF, read back with poppler's tools.
#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QProcess>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "common/profile_file.h"
#include "common/text.h"
#include "platform/text.h"
#include "reports/moratally_commands.h"
#include "tally_fixture.h"
#include "ui/common/palette.h"
#include "ui/moratally/chart_output.h"
#include "ui/moratally/chart_view.h"

namespace mx::testing {

namespace {

std::string ScoreChar(int score) {
  return std::string(1, static_cast<char>(score + 50));
}

// Four students on Logic, Ethics and Kant: Ann 100, 0, 55; Bob 0, 99 and no Kant; Cy 9 on Logic
// only; Dee nothing.
const std::string kFour =
    "[Misc]\r\nNumber of sets=3\r\nNumber of people=4\r\n"
    "[Sets]\r\nLogic=1\r\nEthics=2\r\nKant=3\r\n"
    "[Nums]\r\n1=Logic\r\n2=Ethics\r\n3=Kant\r\n"
    "[Names]\r\nLee Ann=" +
    ScoreChar(100) + ScoreChar(0) + ScoreChar(55) + "\r\nBrown Bob=" + ScoreChar(0) +
    ScoreChar(99) + "!\r\nCruz Cy=" + ScoreChar(9) + "\r\nDay Dee=!!!\r\n" +
    "[SS]\r\n1=Lee Ann\r\n2=Brown Bob\r\n3=Cruz Cy\r\n4=Day Dee\r\n";

// A class of `students` over `exercises` exercises "Exercise 001" ..., every fifth score missing.
std::string Collection(int students, int exercises) {
  std::string text = "[Misc]\r\nNumber of sets=" + std::to_string(exercises) +
                     "\r\nNumber of people=" + std::to_string(students) + "\r\n[Sets]\r\n";
  auto title = [](int i) {
    std::string number = std::to_string(i + 1);
    return "Exercise " + std::string(3 - number.size(), '0') + number;
  };
  for (int i = 0; i < exercises; ++i) text += title(i) + "=" + std::to_string(i + 1) + "\r\n";
  text += "[Nums]\r\n";
  for (int i = 0; i < exercises; ++i) text += std::to_string(i + 1) + "=" + title(i) + "\r\n";
  text += "[Names]\r\n";
  for (int s = 0; s < students; ++s) {
    text += "Pupil" + std::to_string(s) + " Ann=";
    for (int e = 0; e < exercises; ++e) {
      text += (s + e) % 5 == 0 ? std::string("!") : ScoreChar((s * 13 + e * 7) % 101);
    }
    text += "\r\n";
  }
  return text;
}

QColor Colour(const Rgb& rgb) {
  return ui::ToQColor(rgb);
}

// The colour just inside the top left corner of the part of row `row` that starts at `from`.
QColor BarColour(const QImage& image, const ui::ChartPainter& painter, int row_top, double from) {
  return image.pixelColor(painter.XAt(from) + 3, row_top + 5);
}

bool HaveTool(const char* name) {
  return !QStandardPaths::findExecutable(QString::fromLatin1(name)).isEmpty();
}

QString PdfText(const QString& pdf) {
  QProcess process;
  process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
  process.waitForFinished(30000);
  return QString::fromUtf8(process.readAllStandardOutput());
}

// The first page of a PDF as a picture.
QImage PdfPage(const QString& pdf) {
  QTemporaryDir folder;
  QProcess::execute(QStringLiteral("pdftoppm"),
                    {QStringLiteral("-r"), QStringLiteral("30"), QStringLiteral("-f"),
                     QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"),
                     QStringLiteral("-png"), pdf, folder.filePath(QStringLiteral("page"))});
  QDir dir(folder.path());
  QStringList pages = dir.entryList({QStringLiteral("page*.png")});
  return pages.isEmpty() ? QImage() : QImage(dir.filePath(pages.front()));
}

ui::ChartWindow& OpenCharts(ui::TallyWindow& window) {
  QTest::keyClick(&window, Qt::Key_G, Qt::ControlModifier);
  ui::ChartWindow* charts = window.charts().window();
  if (charts == nullptr) qFatal("Ctrl+G opened no charts window");
  if (!QTest::qWaitForWindowExposed(charts)) qWarning("the charts window is not shown");
  charts->activateWindow();
  if (!QTest::qWaitForWindowActive(charts)) qWarning("the charts window is not active");
  return *charts;
}

// A click on a radio button's indicator.
void Click(QAbstractButton* button) {
  QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
}

void ClickItem(QListWidget* list, const QString& text) {
  QList<QListWidgetItem*> found = list->findItems(text, Qt::MatchExactly);
  QVERIFY2(!found.isEmpty(), qPrintable(text));
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                    list->visualItemRect(found.front()).center());
}

std::string Setting(TallyFixture& fixture, const std::string& key) {
  return ProfileFile(fixture.data_folder() / "Moratally.ini").ReadString("Moratally", key, "-");
}

}  // namespace

class ChartsTest : public QObject {
  Q_OBJECT

 private slots:
  void BarsAppearWhereTheDataSays() {
    ChartRequest request;
    request.exercises = {"Logic", "Ethics", "Kant"};
    request.students = {"Brown Bob", "Cruz Cy", "Day Dee", "Lee Ann"};
    const ProfileDocument source = ProfileDocument::Parse(kFour);
    for (bool dark : {false, true}) {
      const ChartPalette palette = ChartColours(dark);
      const Chart chart = BuildChart(request, source);
      const ui::ChartPainter painter(chart, palette, ui::ChartFont(13), 800);
      const QImage image = painter.Render();
      QCOMPARE(image.height(), painter.full_height());
      QCOMPARE(image.pixelColor(2, 2), Colour(palette.background));
      // Logic: two students in 0-9 (half the bar), one in 90-100, one who did not do it.
      const int logic = painter.header_height();
      QCOMPARE(BarColour(image, painter, logic, 0.0), Colour(palette.bands[0]));
      QCOMPARE(BarColour(image, painter, logic, 0.5), Colour(palette.bands[9]));
      QCOMPARE(BarColour(image, painter, logic, 0.75), Colour(palette.not_done));
      // Kant: one in 50-59, then three who did not do it.
      const int kant = logic + 2 * painter.row_height();
      QCOMPARE(BarColour(image, painter, kant, 0.0), Colour(palette.bands[5]));
      QCOMPARE(BarColour(image, painter, kant, 0.25), Colour(palette.not_done));
      // The legend's first box is the lowest band.
      QVERIFY(painter.XAt(1.0) < 800);
    }

    // One student: Bob's 99 on Ethics as a bar to 99 with the class's 49.50 marked on it; his
    // missing Kant leaves the bar area empty but for the class mark at 55.
    request.kind = ChartKind::kStudent;
    request.student = "Brown Bob";
    const ChartPalette light = ChartColours(false);
    const Chart chart = BuildChart(request, source);
    const ui::ChartPainter painter(chart, light, ui::ChartFont(13), 800);
    const QImage image = painter.Render();
    const int ethics = painter.header_height() + painter.row_height();
    const int middle = ethics + painter.row_height() / 2;
    QCOMPARE(image.pixelColor(painter.XAt(0.95), middle), Colour(light.bands[9]));
    QCOMPARE(image.pixelColor(painter.XAt(0.4950), middle), Colour(light.average));
    // His 0 on Logic: a sliver in the lowest band's colour, then nothing.
    const int logic = painter.header_height() + painter.row_height() / 2;
    QCOMPARE(image.pixelColor(painter.XAt(0.0) + 1, logic), Colour(light.bands[0]));
    QCOMPARE(image.pixelColor(painter.XAt(0.05), logic), Colour(light.background));
    const int kant = ethics + painter.row_height() + painter.row_height() / 2;
    QCOMPARE(image.pixelColor(painter.XAt(0.55), kant), Colour(light.average));
    QCOMPARE(image.pixelColor(painter.XAt(0.95), kant), Colour(light.background));
  }

  void TheChartsWindowFollowsTheViewAndTheKeyboard() {
    TallyFixture fixture;
    QVERIFY(WriteFileAtomically(fixture.data_folder() / "Data.mxo", kFour));
    ui::TallyWindow& window = fixture.Open();
    const ui::TallyControls& c = window.controls();
    QAction* item = window.menus().action(tally_command::kCharts);
    QCOMPARE(item->text(), QStringLiteral("&Charts...\tCtrl+G"));
    QCOMPARE(item->shortcut(), QKeySequence(QStringLiteral("Ctrl+G")));

    ui::ChartWindow& charts = OpenCharts(window);
    QVERIFY(QTest::qWaitForWindowExposed(&charts));
    ui::ChartView* view = charts.view();
    QCOMPARE(charts.kind(), ChartKind::kDistribution);
    QVERIFY(charts.kind_button(ChartKind::kDistribution)->isChecked());
    QCOMPARE(view->chart().rows.size(), std::size_t(3));
    QCOMPARE(view->chart().rows[0].label, std::string("Ethics"));  // the list's order
    for (QWidget* control : charts.findChildren<QWidget*>()) {
      if (control->focusPolicy() != Qt::NoFocus && !control->inherits("QScrollBar")) {
        QVERIFY2(!control->accessibleName().isEmpty(), control->metaObject()->className());
      }
    }

    // The keyboard goes through the rows; each row's sentence is shown.
    QTRY_VERIFY(view->hasFocus());
    QCOMPARE(view->current_row(), 0);
    QTest::keyClick(view, Qt::Key_Down);
    QCOMPARE(view->current_row(), 1);
    QCOMPARE(charts.status()->text(),
             QStringLiteral("Kant: 1 of 4 students did it, average 55.00; 50\u201359: 1; 3 did "
                            "not."));
    QTest::keyClick(view, Qt::Key_End);
    QCOMPARE(view->current_row(), 2);
    QCOMPARE(view->accessibleDescription().left(6), QStringLiteral("Logic:"));

    // A click on a student in the main window: that student against the class.
    ClickItem(c.students, QStringLiteral("Brown Bob"));
    QTRY_COMPARE(charts.kind(), ChartKind::kStudent);
    QTRY_COMPARE(view->chart().title, std::string("Brown Bob against the class"));
    // His list holds "Ethics = 99" only (a 0 is listed only when selected).
    QCOMPARE(view->chart().rows.size(), std::size_t(1));
    QCOMPARE(view->chart().rows[0].value, std::string("99 (49.50)"));
    // The teacher may still look at the spread of the same exercises.
    charts.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&charts));
    QTest::keyClick(&charts, Qt::Key_S, Qt::AltModifier);
    QTRY_COMPARE(charts.kind(), ChartKind::kDistribution);
    QCOMPARE(view->chart().rows.size(), std::size_t(1));

    // Every student again, then only the selected exercise.
    Click(c.every_student);
    QTRY_COMPARE(view->chart().rows.size(), std::size_t(3));
    c.exercises->findItems(QStringLiteral("Kant"), Qt::MatchExactly).front()->setSelected(true);
    Click(c.selected);
    QTRY_COMPARE(view->chart().rows.size(), std::size_t(1));
    QCOMPARE(view->chart().rows[0].label, std::string("Kant"));
    QVERIFY(Contains(view->chart().subtitle, "1 selected exercise"));

    // The report preview offers the charts too.
    charts.close();
    QTRY_VERIFY(window.charts().window() == nullptr);
    window.RunCommand(tally_command::kPrint);
    QTRY_VERIFY(window.preview() != nullptr);
    window.preview()->RunCommand(ui::preview_command::kCharts);
    QTRY_VERIFY(window.charts().window() != nullptr && window.charts().window()->isVisible());
    QTRY_VERIFY(window.preview() == nullptr);
  }

  void TheDarkPaletteIsAToggleKeptInTheSettings() {
    TallyFixture fixture;
    QVERIFY(WriteFileAtomically(fixture.data_folder() / "Data.mxo", kFour));
    ui::TallyWindow& window = fixture.Open();
    QAction* toggle = window.menus().action(tally_command::kDarkPalette);
    QCOMPARE(toggle->text(), QStringLiteral("Dar&k palette: off"));
    ui::ChartWindow& charts = OpenCharts(window);
    const QColor light = charts.view()->grab().toImage().pixelColor(3, 3);
    QCOMPARE(light, QColor(Qt::white));

    QTest::keyClick(&charts, Qt::Key_K, Qt::AltModifier);  // the charts window's own toggle
    QTRY_COMPARE(Setting(fixture, "DarkPalette"), std::string("1"));
    QCOMPARE(toggle->text(), QStringLiteral("Dar&k palette: on"));
    QVERIFY(toggle->isChecked());
    QCOMPARE(charts.action(ui::chart_command::kDarkPalette)->text(),
             QStringLiteral("Dar&k palette: on"));
    QCOMPARE(charts.view()->grab().toImage().pixelColor(3, 3),
             Colour(ChartColours(true).background));

    // Kept for the next start; the main menu's toggle switches it back.
    ui::TallyWindow& again = fixture.Open();
    ui::ChartWindow& dark = OpenCharts(again);
    QVERIFY(dark.dark());
    again.menus().action(tally_command::kDarkPalette)->trigger();
    QVERIFY(!dark.dark());
    QCOMPARE(Setting(fixture, "DarkPalette"), std::string("0"));
  }

  void ChartsArePrintedAndSavedAsPngAndPdf() {
    if (!HaveTool("pdftotext") || !HaveTool("pdftoppm")) QSKIP("poppler-utils is not installed");
    TallyFixture fixture;
    fixture.WriteSettings({"DarkPalette=1"});
    QVERIFY(WriteFileAtomically(fixture.data_folder() / "Data.mxo", Collection(30, 60)));
    ui::TallyWindow& window = fixture.Open();
    ui::ChartWindow& charts = OpenCharts(window);
    QCOMPARE(charts.view()->chart().rows.size(), std::size_t(60));
    const std::filesystem::path home = fixture.home.home();

    // PNG: the whole chart, all 60 rows, in the palette shown.
    const QString png = platform::PathToQString(home / "chart.png");
    fixture.files.saves = {png};
    charts.RunCommand(ui::chart_command::kSavePng);
    QImage picture(png);
    QVERIFY(!picture.isNull());
    QVERIFY(picture.width() >= 900);
    const ui::ChartPainter painter(charts.view()->chart(), ChartColours(true),
                                   ui::ChartFont(charts.view()->font_pixels()), picture.width());
    QCOMPARE(picture.height(), painter.full_height());
    QCOMPARE(picture.pixelColor(2, 2), Colour(ChartColours(true).background));

    // PDF: the rows over pages that repeat the header, in the dark palette.
    const QString pdf = platform::PathToQString(home / "chart.pdf");
    fixture.files.saves = {pdf};
    charts.RunCommand(ui::chart_command::kSavePdf);
    const QString text = PdfText(pdf);
    QVERIFY2(text.count(QStringLiteral("Scores per exercise")) >= 2, qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("Exercise 001")));
    QVERIFY(text.contains(QStringLiteral("Exercise 060")));
    QVERIFY(text.contains(QStringLiteral("Page 1 of ")));
    const QImage dark_page = PdfPage(pdf);
    QVERIFY(!dark_page.isNull());
    QVERIFY(qGray(dark_page.pixel(2, 2)) < 60);  // the margin too
    QVERIFY(qGray(dark_page.pixel(dark_page.width() / 2, dark_page.height() - 10)) < 60);

    // Printing uses the light palette whatever the screen shows.
    charts.RunCommand(ui::chart_command::kPrint);
    const QImage paper = PdfPage(fixture.pdf_path());
    QVERIFY(!paper.isNull());
    QVERIFY(qGray(paper.pixel(2, 2)) > 240);
    QVERIFY(PdfText(fixture.pdf_path()).contains(QStringLiteral("Exercise 060")));

    // A file that cannot be written is told, with the cause.
    fixture.files.saves = {platform::PathToQString(home / "missing" / "chart.png")};
    charts.RunCommand(ui::chart_command::kSavePng);
    QVERIFY(StartsWith(fixture.messages.messages.back(), "Sorry, but I couldn't write "));
    QVERIFY(EndsWith(fixture.messages.messages.back(), "chart.png (its folder does not exist)."));
  }
};

}  // namespace mx::testing

QTEST_MAIN(mx::testing::ChartsTest)
#include "charts_test.moc"
