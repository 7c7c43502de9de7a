#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QIcon>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "common/command_ids.h"
#include "common/text.h"
#include "preferences/colours.h"
#include "preferences/font_choice.h"
#include "preferences/quotes.h"
#include "preferences/toolbar.h"
#include "shell/command_table.h"
#include "tutor_fixture.h"
#include "ui/common/palette.h"
#include "ui/common/toolbar_pictures.h"
#include "ui/moralix/colour_dialog.h"
#include "ui/moralix/dialog_buttons.h"
#include "ui/moralix/font_dialog.h"
#include "ui/moralix/quotes_dialog.h"
#include "ui/moralix/screen_presenter.h"
#include "ui/moralix/toolbar_dialog.h"
#include "ui/moralix/tutor_dialog.h"
#include "ui/moralix/tutor_dialog_host.h"

// The Options menu's display dialogs: each choice shows at once, OK keeps it (and writes the
// settings file only when something changed), Cancel puts the first one back.
namespace mx::testing {

namespace {

QColor ScreenColour(TutorFixture& fixture) {
  return fixture.window().screen_view()->palette().color(QPalette::Base);
}

template <typename Dialog>
Dialog* OpenFromMenu(TutorFixture& fixture, int command) {
  QAction* item = fixture.Action(command);
  if (item == nullptr || !item->isEnabled()) return nullptr;
  item->trigger();
  return fixture.WaitForDialog<Dialog>();
}

// Closes the dialog with the button and waits until it is gone.
bool Close(TutorFixture& fixture, QDialog* dialog, const char* caption) {
  if (!TutorFixture::ClickButton(dialog, QString::fromLatin1(caption))) return false;
  return QTest::qWaitFor([&] { return fixture.DialogOnShow() == nullptr; });
}

}  // namespace

class AppearanceTest : public QObject {
  Q_OBJECT
 private slots:
  void ColourDialogTriesKeepsAndRestores() {
    TutorFixture fixture;
    fixture.OpenReady();
    std::string ini = fixture.ReadDataFile("MX.ini");
    QColor first = ScreenColour(fixture);

    auto* dialog = OpenFromMenu<ui::ColourDialog>(fixture, command::kColours);
    QVERIFY(dialog != nullptr);
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Color (previously Pastel Aqua/Rose)"));
    QVERIFY(dialog->scheme_button(1)->isChecked());
    QVERIFY(dialog->saturation_button(1)->isChecked());
    // Tried at once on the screen and on the dialog itself.
    dialog->scheme_button(3)->click();
    dialog->saturation_button(2)->click();
    QCOMPARE(ScreenColour(fixture), QColor(185, 185, 255));
    QCOMPARE(dialog->palette().color(QPalette::Window), QColor(255, 255, 185));
    QVERIFY(Close(fixture, dialog, "Cancel"));
    QCOMPARE(ScreenColour(fixture), first);
    QCOMPARE(fixture.ReadDataFile("MX.ini"), ini);

    // Night, kept: written, in the menu, and on the next dialog of the program.
    dialog = OpenFromMenu<ui::ColourDialog>(fixture, command::kColours);
    QVERIFY(dialog != nullptr);
    dialog->scheme_button(kNightScheme)->click();
    dialog->saturation_button(3)->click();
    QVERIFY(Close(fixture, dialog, "OK"));
    ini = fixture.ReadDataFile("MX.ini");
    QVERIFY(Contains(ini, "Color=11\r\n"));
    QVERIFY(Contains(ini, "Saturation=3\r\n"));
    QCOMPARE(fixture.Action(command::kColours)->text(), QStringLiteral("&Color: Deep Night..."));
    const ColourPair& night = fixture.window().session().colours();
    QVERIFY(IsDark(night.screen));
    QCOMPARE(ScreenColour(fixture), ui::ToQColor(night.screen));
    auto* quotes = OpenFromMenu<ui::QuotesDialog>(fixture, command::kQuotes);
    QVERIFY(quotes != nullptr);
    QCOMPARE(quotes->palette().color(QPalette::Window), ui::ToQColor(night.dialog));
    QCOMPARE(quotes->palette().color(QPalette::WindowText), ui::ToQColor(night.dialog_text));
    QVERIFY(Close(fixture, quotes, "Cancel"));

    // The same choice again: OK writes nothing.
    dialog = OpenFromMenu<ui::ColourDialog>(fixture, command::kColours);
    QVERIFY(dialog != nullptr);
    dialog->scheme_button(kNightScheme)->click();
    QVERIFY(Close(fixture, dialog, "OK"));
    QCOMPARE(fixture.ReadDataFile("MX.ini"), ini);
  }

  void RandomColoursAreDrawnAgainOnEveryClickAndOnCancel() {
    TutorFixture fixture;
    fixture.ready_settings = {"Color=10", "Saturation=3"};
    fixture.OpenReady();
    auto* dialog = OpenFromMenu<ui::ColourDialog>(fixture, command::kColours);
    QVERIFY(dialog != nullptr);
    QVERIFY(dialog->scheme_button(kRandomScheme)->isChecked());
    // Each draw keeps one full component; ten draws in a row are not all the same.
    std::vector<QColor> seen;
    for (int i = 0; i < 10; ++i) {
      dialog->scheme_button(kRandomScheme)->click();
      seen.push_back(ScreenColour(fixture));
      QColor c = seen.back();
      QVERIFY(c.red() == 255 || c.green() == 255 || c.blue() == 255);
    }
    QVERIFY(std::any_of(seen.begin(), seen.end(), [&](const QColor& c) { return c != seen[0]; }));
    dialog->scheme_button(2)->click();
    QVERIFY(Close(fixture, dialog, "Cancel"));
    QCOMPARE(fixture.window().session().options().colour_scheme, kRandomScheme);
    QColor back = ScreenColour(fixture);
    QVERIFY(back.red() == 255 || back.green() == 255 || back.blue() == 255);
    QVERIFY(back != QColor(255, 145, 145));  // not the rose of scheme 2 it was trying
  }

  void FontDialogFacesQuickButtonsAndSizes() {
    TutorFixture fixture;
    fixture.OpenReady();
    std::string ini = fixture.ReadDataFile("MX.ini");
    ui::ScreenView* screen = fixture.window().screen_view();
    int automatic = screen->font().pixelSize();

    auto* dialog = OpenFromMenu<ui::FontDialog>(fixture, command::kFont);
    QVERIFY(dialog != nullptr);
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Font (previously Bitstream Vera Serif)"));
    QListWidget* faces = dialog->face_list();
    QVERIFY(faces->findItems(QStringLiteral("DX0000"), Qt::MatchExactly).isEmpty());
    QCOMPARE(faces->currentItem()->text(), QStringLiteral("Bitstream Vera Serif"));
    QVERIFY(dialog->size_box()->currentText().startsWith(QStringLiteral("Automatic")));

    // A quick button for a face this computer lacks says so and changes nothing.
    QVERIFY(faces->findItems(QStringLiteral("Georgia"), Qt::MatchStartsWith).isEmpty());
    dialog->quick_button(1)->click();
    QCOMPARE(fixture.messages.messages,
             std::vector<std::string>{FontNotInstalledMessage("Georgia")});
    QCOMPARE(faces->currentItem()->text(), QStringLiteral("Bitstream Vera Serif"));

    // A typed size and another face apply at once; Cancel brings the first font back.
    QList<QListWidgetItem*> dejavu =
        faces->findItems(QStringLiteral("DejaVu Sans"), Qt::MatchExactly);
    QVERIFY(!dejavu.isEmpty());
    faces->setCurrentItem(dejavu.front());
    QCOMPARE(screen->font().family(), QStringLiteral("DejaVu Sans"));
    dialog->size_box()->lineEdit()->selectAll();
    QTest::keyClicks(dialog->size_box()->lineEdit(), QStringLiteral("30"));
    int pixels_per_inch = fixture.window().presenter().pixels_per_inch();
    QCOMPARE(screen->font().pixelSize(), (30 * pixels_per_inch + 36) / 72);
    QVERIFY(Close(fixture, dialog, "Cancel"));
    QCOMPARE(screen->font().family(), QStringLiteral("Bitstream Vera Serif"));
    QCOMPARE(screen->font().pixelSize(), automatic);
    QCOMPARE(fixture.ReadDataFile("MX.ini"), ini);

    // Kept on OK: written, in the menu, and a size that is no number means automatic again.
    dialog = OpenFromMenu<ui::FontDialog>(fixture, command::kFont);
    QVERIFY(dialog != nullptr);
    dialog->face_list()->setCurrentItem(
        dialog->face_list()->findItems(QStringLiteral("DejaVu Sans"), Qt::MatchExactly).front());
    dialog->size_box()->lineEdit()->selectAll();
    QTest::keyClicks(dialog->size_box()->lineEdit(), QStringLiteral("x"));
    QVERIFY(fixture.window().presenter().main_font().automatic);
    dialog->size_box()->lineEdit()->selectAll();
    QTest::keyClicks(dialog->size_box()->lineEdit(), QStringLiteral("18"));
    QVERIFY(Close(fixture, dialog, "OK"));
    ini = fixture.ReadDataFile("MX.ini");
    QVERIFY(Contains(ini, "MainFont=DejaVu Sans\r\n"));
    QVERIFY(Contains(ini, "AutoSize=0\r\n"));
    QVERIFY(
        Contains(ini, "FontSize=-" + std::to_string((18 * pixels_per_inch + 36) / 72) + "\r\n"));
    QCOMPARE(fixture.Action(command::kFont)->text(), QStringLiteral("&Font: DejaVu Sans..."));
    // A window resize no longer changes a fixed size.
    int fixed = screen->font().pixelSize();
    fixture.window().resize(fixture.window().size() + QSize(200, 150));
    QTRY_COMPARE(screen->font().pixelSize(), fixed);
  }

  void QuotesDialogRefreshesTheScreen() {
    TutorFixture fixture;
    fixture.OpenReady();
    std::string ini = fixture.ReadDataFile("MX.ini");
    const std::string fancy = fixture.ScreenText();
    QCOMPARE(fancy, ConvertQuotes(kMenuBarOverview, true));

    auto* dialog = OpenFromMenu<ui::QuotesDialog>(fixture, command::kQuotes);
    QVERIFY(dialog != nullptr);
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Quotes"));
    QVERIFY(dialog->fancy());
    dialog->plain_button()->click();
    QCOMPARE(fixture.ScreenText(), ConvertQuotes(kMenuBarOverview, false));
    QVERIFY(Close(fixture, dialog, "Cancel"));
    QCOMPARE(fixture.ScreenText(), fancy);  // from the context rules, not from memory
    QCOMPARE(fixture.ReadDataFile("MX.ini"), ini);

    dialog = OpenFromMenu<ui::QuotesDialog>(fixture, command::kQuotes);
    QVERIFY(dialog != nullptr);
    dialog->plain_button()->click();
    QVERIFY(Close(fixture, dialog, "OK"));
    QVERIFY(Contains(fixture.ReadDataFile("MX.ini"), "Quotes=0\r\n"));
    QCOMPARE(fixture.Action(command::kQuotes)->text(), QStringLiteral("&Quotes: Plain..."));
  }

  void ToolbarDialogRebuildsTheToolbarAtOnce() {
    TutorFixture fixture;
    fixture.OpenReady();
    std::string ini = fixture.ReadDataFile("MX.ini");
    QVERIFY(fixture.ToolbarButton(command::kPrint) == nullptr);
    QVERIFY(fixture.ToolbarButton(command::kToolbar) != nullptr);

    auto* dialog = OpenFromMenu<ui::ToolbarDialog>(fixture, command::kToolbar);
    QVERIFY(dialog != nullptr);
    QCOMPARE(dialog->box(1)->text(), QStringLiteral("Print"));
    QVERIFY(!dialog->box(1)->isChecked());
    dialog->box(1)->click();
    dialog->box(4)->click();
    QVERIFY(fixture.ToolbarButton(command::kPrint) != nullptr);
    QVERIFY(fixture.ToolbarButton(command::kColours) != nullptr);
    QVERIFY(Close(fixture, dialog, "Cancel"));
    QVERIFY(fixture.ToolbarButton(command::kPrint) == nullptr);
    QVERIFY(fixture.ToolbarButton(command::kColours) == nullptr);
    QCOMPARE(fixture.ReadDataFile("MX.ini"), ini);

    // Kept: written; its button works like the menu item and its picture is drawn.
    dialog = OpenFromMenu<ui::ToolbarDialog>(fixture, command::kToolbar);
    QVERIFY(dialog != nullptr);
    dialog->box(4)->click();
    QVERIFY(Close(fixture, dialog, "OK"));
    QVERIFY(Contains(fixture.ReadDataFile("MX.ini"), "ToolBar=1000110011110000"));
    QToolButton* colours = fixture.ToolbarButton(command::kColours);
    QVERIFY(colours != nullptr);
    QVERIFY(colours->isEnabled());
    QVERIFY(!colours->icon().pixmap(QSize(40, 20)).isNull());
    colours->click();
    auto* colour_dialog = fixture.WaitForDialog<ui::ColourDialog>();
    QVERIFY(colour_dialog != nullptr);
    QVERIFY(Close(fixture, colour_dialog, "Cancel"));
  }

  void ADialogTallerThanTheScreenKeepsItsButtonsOnIt() {
    TutorFixture fixture;
    ui::MainWindow& window = fixture.OpenReady();
    QRect room = window.screen()->availableGeometry();
    auto* dialog = new ui::TutorDialog(window.dialogs(), &window);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    auto* list = new QListWidget(dialog);
    for (int i = 0; i < 200; ++i) list->addItem(QString::number(i));
    list->setMinimumSize(room.width() + 200, room.height() * 3);
    auto* layout = new QVBoxLayout(dialog);
    layout->addWidget(list);
    QPushButton* ok = nullptr;
    layout->addWidget(ui::OkCancelButtons(dialog, &ok));
    dialog->open();
    QVERIFY(TutorFixture::WaitActive(dialog));
    QVERIFY(room.contains(dialog->geometry()));
    QVERIFY(ok->isVisible());
    QRect button(ok->mapTo(dialog, QPoint(0, 0)), ok->size());
    QVERIFY(dialog->rect().contains(button));
    QVERIFY(list->height() >= list->fontMetrics().height() * 3);
    dialog->reject();
  }

  void EveryPictureIsDrawnSharpAtAnyScaleAndInBothInks() {
    std::vector<std::string_view> pictures;
    for (const ToolbarButton& button : kToolbarButtons) pictures.push_back(button.picture);
    for (int command : {command::kExit, command::kInstallDeductix, command::kBooks}) {
      pictures.push_back(MenuPicture(command));
    }
    for (std::string_view name : pictures) {
      QVERIFY2(ui::HasToolbarPicture(name), std::string(name).c_str());
      for (bool dark : {false, true}) {
        QIcon icon = ui::ToolbarPicture(name, 20, dark);
        for (qreal scale : {1.0, 1.5, 2.0, 3.0}) {
          // Drawn afresh at the device size, not a small bitmap blown up.
          QPixmap pixmap = icon.pixmap(QSize(40, 20), scale);
          QCOMPARE(pixmap.size(), (QSizeF(40, 20) * scale).toSize());
          QImage image = pixmap.toImage();
          int inked = 0;
          for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) inked += qAlpha(image.pixel(x, y)) > 0;
          }
          QVERIFY2(inked > image.width() * image.height() / 20, std::string(name).c_str());
        }
      }
    }
  }

  void ChoicesAreRememberedAcrossStarts() {
    TutorFixture fixture;
    fixture.ready_settings = {
        "Color=11",  "Saturation=2", "Quotes=0", "ToolBar=0100000000000000", "MainFont=DejaVu Sans",
        "AutoSize=1"};
    fixture.OpenReady();
    QCOMPARE(fixture.Action(command::kColours)->text(),
             QStringLiteral("&Color: Moderate Night..."));
    QCOMPARE(fixture.Action(command::kQuotes)->text(), QStringLiteral("&Quotes: Plain..."));
    QCOMPARE(fixture.Action(command::kFont)->text(), QStringLiteral("&Font: DejaVu Sans..."));
    QCOMPARE(fixture.window().screen_view()->font().family(), QStringLiteral("DejaVu Sans"));
    QVERIFY(IsDark(fixture.window().session().colours().screen));
    QCOMPARE(fixture.ScreenText(), ConvertQuotes(kMenuBarOverview, false));
    QVERIFY(fixture.ToolbarButton(command::kPrint) != nullptr);
    QVERIFY(fixture.ToolbarButton(command::kLoadSet) == nullptr);
  }
};

}  // namespace mx::testing

QTEST_MAIN(mx::testing::AppearanceTest)
#include "appearance_test.moc"
