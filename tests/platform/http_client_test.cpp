// The web client against real servers on the loopback address: plain HTTP and TLS, redirects,
// silence, size caps, cancelling and downloads to a file.
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include "platform/network_http_client.h"
#include "test_web_server.h"

namespace mx::platform {

using testing::TestWebServer;
using Outcome = Fetch::Outcome;

namespace {

// Runs one fetch to its end.
std::unique_ptr<Fetch> Run(HttpClient& client, const FetchRequest& request) {
  bool finished = false;
  std::unique_ptr<Fetch> fetch = client.Start(request, {nullptr, [&finished] { finished = true; }});
  if (!QTest::qWaitFor([&finished] { return finished; }, 10000)) {
    qWarning("the fetch did not finish");
  }
  return fetch;
}

FetchRequest Get(const QString& address, qint64 max_bytes = 1 << 20, bool stop = false) {
  FetchRequest request;
  request.address = address;
  request.max_bytes = max_bytes;
  request.stop_at_limit = stop;
  return request;
}

}  // namespace

class HttpClientTest : public QObject {
  Q_OBJECT

 private slots:
  void FetchesOverPlainHttpOnLoopbackAndTls() {
    TestWebServer plain;
    TestWebServer secure(true);
    QVERIFY(plain.listening() && secure.listening());
    plain.Route(QStringLiteral("/mx/mxver.txt"), {200, "20190326\r\n", {}, false, 0});
    secure.Route(QStringLiteral("/mx/mxver.txt"), {200, "20190327", {}, false, 0});
    NetworkHttpClient client(15000, {TestWebServer::Certificate()});

    auto fetch = Run(client, Get(plain.root() + QStringLiteral("/mx/mxver.txt"), 8, true));
    QCOMPARE(fetch->outcome(), Outcome::kDone);
    QCOMPARE(fetch->body(), QByteArray("20190326"));

    fetch = Run(client, Get(secure.root() + QStringLiteral("/mx/mxver.txt"), 8, true));
    QCOMPARE(fetch->outcome(), Outcome::kDone);
    QCOMPARE(fetch->body(), QByteArray("20190327"));

    // Certificate checks stay on: a client that does not trust the test certificate refuses.
    NetworkHttpClient untrusting;
    fetch = Run(untrusting, Get(secure.root() + QStringLiteral("/mx/mxver.txt"), 8, true));
    QCOMPARE(fetch->outcome(), Outcome::kFailed);
  }

  void RefusesUnsafeAddressesAndRedirects() {
    TestWebServer secure(true);
    TestWebServer plain;
    NetworkHttpClient client(15000, {TestWebServer::Certificate()});
    plain.Route(QStringLiteral("/mx/mxsetup"), {200, QByteArray(500, 'x'), {}, false, 0});
    secure.Route(QStringLiteral("/mx/mxsetup"),
                 {302, {}, (plain.root() + QStringLiteral("/mx/mxsetup")).toLatin1(), false, 0});
    secure.Route(QStringLiteral("/mx/moved"), {301, {}, "/mx/here", false, 0});
    secure.Route(QStringLiteral("/mx/here"), {200, "found", {}, false, 0});

    auto fetch = Run(client, Get(QStringLiteral("http://example.org/mx/mxver.txt")));
    QCOMPARE(fetch->outcome(), Outcome::kRefused);
    QVERIFY(secure.requests().isEmpty() && plain.requests().isEmpty());

    // From HTTPS to plain HTTP: refused before anything is fetched there.
    fetch = Run(client, Get(secure.root() + QStringLiteral("/mx/mxsetup")));
    QCOMPARE(fetch->outcome(), Outcome::kRefused);
    QVERIFY(plain.requests().isEmpty());

    // A redirect within the secure site is followed.
    fetch = Run(client, Get(secure.root() + QStringLiteral("/mx/moved")));
    QCOMPARE(fetch->outcome(), Outcome::kDone);
    QCOMPARE(fetch->body(), QByteArray("found"));
  }

  void EndsSilenceHugeAnswersAndCancelled() {
    TestWebServer server;
    server.Route(QStringLiteral("/silent"), {200, {}, {}, true, 0});
    server.Route(QStringLiteral("/endless"), {200, {}, {}, false, 8 << 20});
    server.Route(QStringLiteral("/error"), {404, "<html>gone</html>", {}, false, 0});
    // Only the silent server meets the short idle time; a loaded machine may pause the others.
    NetworkHttpClient impatient(300);
    NetworkHttpClient client;

    auto fetch = Run(impatient, Get(server.root() + QStringLiteral("/silent")));
    QCOMPARE(fetch->outcome(), Outcome::kTimeout);

    // A version file's first bytes are enough; a download that outgrows its cap fails.
    fetch = Run(client, Get(server.root() + QStringLiteral("/endless"), 8, true));
    QCOMPARE(fetch->outcome(), Outcome::kDone);
    QCOMPARE(fetch->body(), QByteArray("77777777"));
    fetch = Run(client, Get(server.root() + QStringLiteral("/endless"), 100000));
    QCOMPARE(fetch->outcome(), Outcome::kTooLarge);

    fetch = Run(client, Get(server.root() + QStringLiteral("/error")));
    QCOMPARE(fetch->outcome(), Outcome::kHttpError);
    QCOMPARE(fetch->body(), QByteArray("<html>gone</html>"));

    int reports = 0;
    std::unique_ptr<Fetch> cancelled = client.Start(Get(server.root() + QStringLiteral("/silent")),
                                                    {nullptr, [&reports] { ++reports; }});
    cancelled->Cancel();
    QCOMPARE(reports, 0);  // reported from the event loop, never inside the call
    QTRY_COMPARE(reports, 1);
    QCOMPARE(cancelled->outcome(), Outcome::kCancelled);
  }

  void TheProgramsLoadTheClientOnTheirFirstFetch() {
    TestWebServer server;
    server.Route(QStringLiteral("/mx/mxver.txt"), {200, "20190326", {}, false, 0});
    LoadableHttpClient client;  // the module beside this test, as beside the programs
    auto fetch = Run(client, Get(server.root() + QStringLiteral("/mx/mxver.txt"), 8, true));
    QCOMPARE(fetch->outcome(), Outcome::kDone);
    QCOMPARE(fetch->body(), QByteArray("20190326"));

    LoadableHttpClient missing(QDir::temp().filePath(QStringLiteral("no-such-module")));
    fetch = Run(missing, Get(server.root() + QStringLiteral("/mx/mxver.txt"), 8, true));
    QCOMPARE(fetch->outcome(), Outcome::kFailed);
    QVERIFY(fetch->error_text().contains(QStringLiteral("network module")));
    QCOMPARE(server.requests().size(), 1);
  }

  void DownloadsToAFileOnlyWhenComplete() {
    TestWebServer server;
    QByteArray setup = "#!/bin/sh\n" + QByteArray(4000, '#') + "\n";
    server.Route(QStringLiteral("/mx/mxsetup"), {200, setup, {}, false, 0});
    server.Route(QStringLiteral("/mx/huge"), {200, {}, {}, false, 4 << 20});
    NetworkHttpClient client;
    QTemporaryDir folder;
    QString file = folder.filePath(QStringLiteral("MX/mxsetup"));

    FetchRequest request = Get(server.root() + QStringLiteral("/mx/mxsetup"));
    request.file = file;
    auto fetch = Run(client, request);
    QCOMPARE(fetch->outcome(), Outcome::kDone);
    QFile written(file);
    QVERIFY(written.open(QIODevice::ReadOnly));
    QCOMPARE(written.readAll(), setup);
    written.close();

    // A failed download leaves the file that was there, and no partial file beside it.
    request = Get(server.root() + QStringLiteral("/mx/huge"), 100000);
    request.file = file;
    fetch = Run(client, request);
    QCOMPARE(fetch->outcome(), Outcome::kTooLarge);
    QVERIFY(written.open(QIODevice::ReadOnly));
    QCOMPARE(written.readAll(), setup);
    QCOMPARE(QDir(folder.filePath(QStringLiteral("MX"))).entryList(QDir::Files),
             QStringList{QStringLiteral("mxsetup")});
  }
};

}  // namespace mx::platform

QTEST_GUILESS_MAIN(mx::platform::HttpClientTest)
#include "http_client_test.moc"
