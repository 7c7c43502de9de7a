// Question banks (.gift files) in the tutor: a bank named on the command line starts directly,
// and a dropped bank is loaded as a set; what cannot be asked or read is reported.
#include <QPushButton>

#include "common/file_io.h"
#include "common/text.h"
#include "platform/paths.h"
#include "tutor_fixture.h"
#include "ui/moralix/choice_dialog.h"

namespace mx::testing {

namespace {

constexpr char kBank[] =
    "// A bank from a learning platform\n"
    "$CATEGORY: $course$/top/Ethics/Kant\n"
    "\n"
    "::Q1:: Which imperative holds whatever one wants? {\n"
    "  =The categorical imperative#Right: it binds every rational agent.\n"
    "  ~A hypothetical imperative#No: it binds only those who want its end.\n"
    "  ~A maxim#No: a maxim is one's own rule of action.\n"
    "}\n"
    "\n"
    "::Born:: In which year was Kant born? {#1724}\n";

}  // namespace

class QuestionBankTest : public QObject {
  Q_OBJECT

  static QString WriteBank(const TutorFixture& fixture, const std::string& name,
                           const std::string& text) {
    std::filesystem::path path = fixture.data_folder() / name;
    if (!WriteFileAtomically(path, text)) qWarning("the bank was not written");
    return platform::PathToQString(path);
  }

  // Goes through the readings to the problem and answers it right.
  static void AnswerTheBank(TutorFixture& fixture) {
    QVERIFY(StartsWith(fixture.ScreenText(), "kant-bank\r\n"));
    fixture.Type("0");
    QVERIFY(StartsWith(fixture.ScreenText(), "Kant\r\n"));
    fixture.Type("0");
    int right = fixture.ActionShowing("The categorical imperative");
    QVERIFY(right > 0);
    fixture.Type(std::to_string(right));
    QVERIFY(Contains(fixture.ScreenText(), "Right: it binds every rational agent."));
  }

 private slots:
  void ABankOnTheCommandLineStartsDirectly() {
    TutorFixture fixture;
    QString bank = WriteBank(fixture, "kant-bank.gift", kBank);
    fixture.WriteSettings({"First name=Ann", "Last name=Smith"});
    fixture.Open({bank.toStdString()});
    QTRY_VERIFY(fixture.StartupFinished());
    QVERIFY(fixture.DialogOnShow() == nullptr);  // no last-user question
    QCOMPARE(fixture.Title(), std::string("kant-bank"));
    QCOMPARE(fixture.messages.messages.size(), std::size_t(1));
    QVERIFY(Contains(fixture.messages.messages[0], "line 10: a numerical question was left out"));
    AnswerTheBank(fixture);
  }

  void ADroppedBankIsLoadedAsASet() {
    TutorFixture fixture;
    fixture.OpenReady();
    QVERIFY(fixture.Drop({WriteBank(fixture, "kant-bank.gift", kBank)}));
    QCOMPARE(fixture.Title(), std::string("kant-bank"));
    AnswerTheBank(fixture);

    // A malformed bank: the message names the line; nothing of the bank is shown.
    fixture.messages.messages.clear();
    QVERIFY(fixture.Drop({WriteBank(fixture, "bad.GIFT", "Q {=a ~b}\n\nR {=a ~b\n")}));
    // The bank's exercise is under way: it is left first.
    auto* leave = fixture.WaitForDialog<ui::ChoiceDialog>();
    QVERIFY(leave != nullptr);
    leave->button(1)->click();  // Leave it
    QTRY_COMPARE(fixture.messages.messages.size(), std::size_t(1));
    QVERIFY(Contains(fixture.messages.messages[0], "bad.GIFT\" could not be read: line 3: "));
    QVERIFY(!Contains(fixture.ScreenText(), "categorical"));
  }
};

}  // namespace mx::testing

QTEST_MAIN(mx::testing::QuestionBankTest)
#include "question_bank_test.moc"
