// The file types a start writes for the user, from the desktop files compiled into the program,
// as the desktop then sees them.
#include <QFile>
#include <QMimeDatabase>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "platform/file_types.h"
#include "platform/paths.h"

namespace mx::platform {

class FileTypesTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QVERIFY(data_.isValid());
    // Before the first look-up: the MIME database reads the user's folder from here.
    qputenv("XDG_DATA_HOME", data_.path().toUtf8());
  }

  void TheDesktopKnowsTheFileTypesAfterAStart() {
    std::vector<DesktopFile> files = DesktopFilesIn();
    QVERIFY(files.size() >= 5);
    FileTypeFolders folders{ToPath(data_.path()), {}};
    QString tutor = QStringLiteral("/home/ann/My Moralix/moralix");
    FileTypeRegistration done =
        RegisterFileTypes(DesktopProgram::kTutor, tutor, files, folders, DatabaseUpdate::kWait);
    QVERIFY(done.mime_changed && done.entries_changed);
    RegisterFileTypes(DesktopProgram::kScoreProcessor,
                      QStringLiteral("/home/ann/My Moralix/moratally"), files, folders,
                      DatabaseUpdate::kWait);

    QFile set(data_.filePath(QStringLiteral("Chapter.MC2")));
    QVERIFY(set.open(QIODevice::WriteOnly));
    set.write(
        "MC 1.4\x01"
        "3\0Title\r\n",
        16);
    set.close();
    QMimeDatabase mime;
    QCOMPARE(mime.mimeTypeForFile(set.fileName()).name(),
             QStringLiteral("application/x-moralix-set"));
    QCOMPARE(mime.mimeTypeForFile(QStringLiteral("/media/usb/MX/Score.mx")).name(),
             QStringLiteral("application/x-moralix-score"));
    QCOMPARE(mime.mimeTypeForFile(QStringLiteral("/home/t/class1.mxo")).name(),
             QStringLiteral("application/x-moralix-collection"));

    if (!QStandardPaths::findExecutable(QStringLiteral("update-desktop-database")).isEmpty()) {
      QFile cache(data_.filePath(QStringLiteral("applications/mimeinfo.cache")));
      QVERIFY(cache.open(QIODevice::ReadOnly));
      QByteArray text = cache.readAll();
      QVERIFY(text.contains("application/x-moralix-set=moralix.desktop;"));
      QVERIFY(text.contains("application/x-moralix-collection=moratally.desktop;"));
    }
    QFile entry(data_.filePath(QStringLiteral("applications/moralix.desktop")));
    QVERIFY(entry.open(QIODevice::ReadOnly));
    QVERIFY(entry.readAll().contains("\nExec=\"/home/ann/My Moralix/moralix\" %f\n"));

    // A second start has nothing to do.
    QVERIFY(RegisterFileTypes(DesktopProgram::kTutor, tutor, files, folders, DatabaseUpdate::kWait)
                .empty());
  }

 private:
  QTemporaryDir data_;
};

}  // namespace mx::platform

QTEST_GUILESS_MAIN(mx::platform::FileTypesTest)
#include "file_types_test.moc"
