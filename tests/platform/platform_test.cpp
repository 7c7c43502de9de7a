// The Qt side of text conversion, and the running copies that find each other through their
// lock files and ask each other to close.
#include <QDir>
#include <QFile>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>

#include "platform/other_copies.h"
#include "platform/single_instance.h"
#include "platform/text.h"

namespace mx::platform {

class PlatformTest : public QObject {
  Q_OBJECT

 private slots:
  void TextKeepsOneCharacterPerByte() {
    std::string bytes = "a\x91q\x92 \x96 \x81\xE9\r\n";
    QString text = ToQString(bytes);
    QCOMPARE(text.size(), qsizetype(bytes.size()));
    QCOMPARE(text.at(1), QChar(0x2018));
    QCOMPARE(text.at(7), QChar(0x81));  // an undefined byte becomes its C1 control
    QCOMPARE(ToCp1252(text), std::optional<std::string>(bytes));
    QCOMPARE(ToCp1252(QStringLiteral("\u4E2D")), std::optional<std::string>());
    QCOMPARE(ToCp1252Lossy(QStringLiteral("a\u4E2Db"), '?'), std::string("a?b"));
  }

  void AsksTheOthersAndNotItself() {
    QTemporaryDir folder;
    int closed_a = 0;
    int closed_b = 0;
    RunningCopies a(folder.path(), [&] { ++closed_a; });
    RunningCopies b(folder.path(), [&] { ++closed_b; });
    QVERIFY(a.name() != b.name());
    QCOMPARE(a.CloseOthers(), 1);
    QTRY_COMPARE(closed_b, 1);
    QTest::qWait(50);
    QCOMPARE(closed_a, 0);
    QVERIFY(!QFile::exists(
        folder.filePath(b.name() + QStringLiteral(".close"))));  // the request is consumed
  }

  void LocksOfEndedCopiesAreRemoved() {
    QTemporaryDir folder;
    {
      RunningCopies ended(folder.path(), nullptr);
      QVERIFY(QFile::exists(folder.filePath(ended.name() + QStringLiteral(".lock"))));
    }
    QVERIFY(QDir(folder.path()).entryList(QDir::Files).isEmpty());  // cleaned up on exit
    // A copy that crashed leaves its lock behind, naming a process that no longer runs.
    QFile stale(folder.filePath(QStringLiteral("999999-dead.lock")));
    QVERIFY(stale.open(QIODevice::WriteOnly));
    stale.write("999999\nmoralix\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    stale.close();
    RunningCopies alive(folder.path(), nullptr);
    QCOMPARE(alive.CloseOthers(), 0);
    QVERIFY(!QFile::exists(folder.filePath(QStringLiteral("999999-dead.lock"))));
  }

  void ASecondCopyBringsTheFirstToTheFront() {
    QTemporaryDir folder;
    SingleInstance first(folder.path());
    int fronts = 0;
    connect(&first, &SingleInstance::frontRequested, [&] { ++fronts; });
    QVERIFY(first.Claim());
    SingleInstance second(folder.path());
    QVERIFY(!second.Claim());
    QTRY_COMPARE(fronts, 1);
    QVERIFY(QDir(folder.path()).entryList({QStringLiteral("*.front")}, QDir::Files).isEmpty());
    first.Release();  // before a restart: the next copy runs
    SingleInstance restarted(folder.path());
    QVERIFY(restarted.Claim());
  }

  void ACrashedCopysLockDoesNotKeepTheProgramFromStarting() {
    QTemporaryDir folder;
    QFile stale(folder.filePath(QStringLiteral("instance.lock")));
    QVERIFY(stale.open(QIODevice::WriteOnly));
    stale.write("999999\nmoratally\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    stale.close();
    SingleInstance instance(folder.path());
    QVERIFY(instance.Claim());
  }
};

}  // namespace mx::platform

QTEST_MAIN(mx::platform::PlatformTest)
#include "platform_test.moc"
