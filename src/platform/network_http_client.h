#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QSaveFile>
#include <QSslCertificate>
#include <QTimer>
#include <QUrl>
#include <memory>

#include "platform/http_client.h"

class QNetworkAccessManager;
class QNetworkReply;

// The web client on Qt Network (see http_client.h). The programs load it as a module; tests
// link it directly.
namespace mx::platform {

class NetworkHttpClient : public HttpClient {
 public:
  // idle_timeout_ms: the fetch fails when nothing arrives for this long. extra_roots: further
  // certificate authorities to trust besides the system's (tests).
  explicit NetworkHttpClient(int idle_timeout_ms = 15000, QList<QSslCertificate> extra_roots = {});
  ~NetworkHttpClient() override;
  std::unique_ptr<Fetch> Start(const FetchRequest& request, FetchReport report) override;

 private:
  std::unique_ptr<QNetworkAccessManager> manager_;
  int idle_timeout_ms_;
  QList<QSslCertificate> extra_roots_;
};

class NetworkFetch : public QObject, public Fetch {
  Q_OBJECT
 public:
  NetworkFetch(QNetworkAccessManager& manager, const FetchRequest& request, FetchReport report,
               int idle_timeout_ms, const QList<QSslCertificate>& extra_roots);
  ~NetworkFetch() override;
  void Cancel() override;

 private:
  void OnReadyRead();
  void OnFinished();
  void Finish(Outcome outcome, const QString& error = {});
  bool Store(const QByteArray& bytes);

  FetchRequest request_;
  FetchReport report_;
  QPointer<QNetworkReply> reply_;
  std::unique_ptr<QSaveFile> file_;
  QTimer idle_;
  QUrl current_;
};

}  // namespace mx::platform
