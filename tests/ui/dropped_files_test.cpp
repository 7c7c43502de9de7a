// Files dropped on the tutor's window: a set, a single-item file in test mode, text to read
// (with a zero byte, or missing), and the recent files in the File menu.
#include <QAction>
#include <QMenu>
#include <fstream>

#include "common/command_ids.h"
#include "common/text.h"
#include "shell/text_view.h"
#include "tutor_fixture.h"

namespace mx {

using testing::TutorFixture;

namespace {

// Writes in binary mode, so no newline is translated. The temporary stream is flushed and closed
// at the end of the statement, so the file is complete before the path is returned.
QString WriteFile(const std::filesystem::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary) << bytes;
  return QString::fromStdString(file.string());
}

// The recent files as the File menu shows them when it opens.
QStringList RecentFiles(TutorFixture& fixture) {
  // Emitting aboutToShow by hand makes the menu rebuild its entries without opening on screen.
  QMenu* menu = fixture.Action(command::kRecentFiles)->menu();
  emit menu->aboutToShow();
  QStringList texts;
  for (QAction* action : menu->actions()) texts << action->text();
  return texts;
}

constexpr char kItem[] =
    "Which premise is missing?\r\n. The conclusion\r\nNo: that is what it supports.\r\n"
    ", The moral premise\r\nYes.\r\n. Nothing\r\nLook again.\r\n\x1A";

}  // namespace

// Each slot drops files on a freshly opened window owned by its own fixture.
class DroppedFilesTest : public QObject {
  Q_OBJECT

 private slots:
  void ASingleItemFileIsTriedOutAndNeverScored() {
    TutorFixture fixture;
    fixture.OpenReady();
    QString item = WriteFile(fixture.base_folder() / "Rac-1.mcp", kItem);
    QVERIFY(fixture.Drop({item}));
    // The title shows the dropped item's file name in lower case.
    QCOMPARE(fixture.Title(), std::string("MC test - rac-1.mcp"));
    QVERIFY(StartsWith(fixture.ScreenText(), "Which premise is missing?"));
    // The option's number is read off the screen rather than fixed.
    int right = fixture.ActionShowing("The moral premise");
    QVERIFY(right > 0);
    fixture.Type(std::to_string(right));
    QVERIFY(Contains(fixture.ScreenText(), "Yes."));
    QVERIFY(fixture.OffersNext());
    fixture.Type("0");
    QTRY_VERIFY(!Contains(fixture.ScreenText(), "Which premise"));
    // A tried-out item writes no score file and raises no message.
    QVERIFY(!std::filesystem::exists(fixture.data_folder() / "Score.mx"));
    QVERIFY(fixture.messages.messages.empty());
  }

  void TextIsShownToReadWithItsTitle() {
    TutorFixture fixture;
    fixture.OpenReady();
    std::filesystem::path binary = fixture.base_folder() / "a.dat";
    // The length 13 is given explicitly so the zero byte is kept. On screen the zero shows as a
    // space, and the view is read-only.
    QVERIFY(fixture.Drop({WriteFile(binary, std::string("one\0two\nthree", 13))}));
    QCOMPARE(fixture.ScreenText(), std::string("one two\nthree"));
    QCOMPARE(fixture.Title(), ViewedTextTitle(binary.string(), true));
    QVERIFY(EndsWith(fixture.Title(), "a.dat [Read only]"));
    QVERIFY(fixture.window().screen_view()->isReadOnly());

    std::filesystem::path notes = fixture.base_folder() / "notes.txt";
    QVERIFY(fixture.Drop({WriteFile(notes, "one\ntwo\n")}));
    // The LF endings of a text file are shown as CRLF, and the view stays editable.
    QCOMPARE(fixture.ScreenText(), std::string("one\r\ntwo\r\n"));
    QVERIFY(!EndsWith(fixture.Title(), "[Read only]"));

    // A file that cannot be read leaves the screen as it was.
    QString gone = QString::fromStdString((fixture.base_folder() / "gone.txt").string());
    // Drop accepts a missing file, reports one read error and leaves the screen as it was.
    QVERIFY(fixture.Drop({gone}));
    QCOMPARE(fixture.messages.messages.size(), std::size_t(1));
    QCOMPARE(fixture.messages.messages[0], "Error reading file: " + gone.toStdString());
    QCOMPARE(fixture.ScreenText(), std::string("one\r\ntwo\r\n"));
  }

  void TheRecentFilesReopenFromTheFileMenu() {
    TutorFixture fixture;
    fixture.OpenReady();
    QCOMPARE(RecentFiles(fixture).size(), 1);  // the note that there are none yet
    // The single entry is the disabled notice.
    QVERIFY(!fixture.Action(command::kRecentFiles)->menu()->actions()[0]->isEnabled());
    QString set = fixture.WriteSet("SMALL", testing::kSmallSet);
    QString notes = WriteFile(fixture.base_folder() / "notes.txt", "Notes");
    QVERIFY(fixture.Drop({set}));
    QVERIFY(fixture.Drop({notes}));
    QVERIFY(fixture.Drop({set}));  // the same file again moves up
    // Each file is listed once, numbered with accelerator marks, and the newest drop comes first.
    QCOMPARE(RecentFiles(fixture), (QStringList{"&1  " + set, "&2  " + notes}));
    QVERIFY(Contains(fixture.ReadDataFile("MX.ini"), "File2=" + notes.toStdString() + "\r\n"));

    QMenu* menu = fixture.Action(command::kRecentFiles)->menu();
    // Entry two reopens the notes, which then move to the top.
    menu->actions()[1]->trigger();
    QCOMPARE(fixture.ScreenText(), std::string("Notes"));
    QCOMPARE(RecentFiles(fixture).front(), "&1  " + notes);
  }
};

}  // namespace mx

// Generates main() for the DroppedFilesTest slots.
QTEST_MAIN(mx::DroppedFilesTest)
#include "dropped_files_test.moc"
