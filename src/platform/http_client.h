#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSaveFile>
#include <QSslCertificate>
#include <QString>
#include <QTimer>
#include <QUrl>
#include <memory>

class QNetworkAccessManager;
class QNetworkReply;

// Fetching files from the web sites: asynchronous, cancellable, with a time limit on silence and
// a cap on size. Only HTTPS addresses are fetched (plain HTTP only from loopback addresses), a
// redirect never leads from HTTPS to HTTP, and server certificates are always checked.
namespace mx::platform {

struct FetchRequest {
  QString address;
  // The most bytes accepted. With stop_at_limit the fetch ends successfully once that many
  // bytes have arrived (a version file's first bytes); otherwise a longer answer fails.
  qint64 max_bytes = 1024 * 1024;
  bool stop_at_limit = false;
  // When set, the answer is written to this file: to a temporary file beside it first, renamed
  // over it only once the whole answer has arrived. Otherwise it is kept in memory (body()).
  QString file;
};

class Fetch : public QObject {
  Q_OBJECT
 public:
  enum class Outcome {
    kRunning,
    kDone,       // the whole answer (or the first max_bytes with stop_at_limit) arrived
    kRefused,    // the address or a redirect is not allowed
    kHttpError,  // the server answered with an error status; body() holds its page
    kTimeout,    // nothing arrived for the idle time
    kTooLarge,   // more than max_bytes
    kFailed,     // no connection, a certificate error, a file that could not be written ...
    kCancelled,
  };

  using QObject::QObject;
  virtual void Cancel() = 0;
  Outcome outcome() const { return outcome_; }
  const QByteArray& body() const { return body_; }
  qint64 received() const { return received_; }
  const QString& error_text() const { return error_text_; }

 signals:
  void progress(qint64 received, qint64 total);
  // Emitted once, always after the call that started the fetch has returned.
  void finished();

 protected:
  Outcome outcome_ = Outcome::kRunning;
  QByteArray body_;
  qint64 received_ = 0;
  QString error_text_;
};

class HttpClient {
 public:
  virtual ~HttpClient() = default;
  // Starts a fetch owned by parent; it reports finished() exactly once.
  virtual Fetch* Start(const FetchRequest& request, QObject* parent) = 0;
};

// The client on Qt Network.
class NetworkHttpClient : public HttpClient {
 public:
  // idle_timeout_ms: the fetch fails when nothing arrives for this long. extra_roots: further
  // certificate authorities to trust besides the system's (tests).
  explicit NetworkHttpClient(int idle_timeout_ms = 15000, QList<QSslCertificate> extra_roots = {});
  ~NetworkHttpClient() override;
  Fetch* Start(const FetchRequest& request, QObject* parent) override;

 private:
  std::unique_ptr<QNetworkAccessManager> manager_;
  int idle_timeout_ms_;
  QList<QSslCertificate> extra_roots_;
};

// The client's fetch (public so that the client can make it).
class NetworkFetch : public Fetch {
  Q_OBJECT
 public:
  NetworkFetch(QNetworkAccessManager& manager, const FetchRequest& request, int idle_timeout_ms,
               const QList<QSslCertificate>& extra_roots, QObject* parent);
  ~NetworkFetch() override;
  void Cancel() override;

 private:
  void OnReadyRead();
  void OnFinished();
  void Finish(Outcome outcome, const QString& error = {});
  bool Store(const QByteArray& bytes);

  FetchRequest request_;
  QPointer<QNetworkReply> reply_;
  std::unique_ptr<QSaveFile> file_;
  QTimer idle_;
  QUrl current_;
};

}  // namespace mx::platform
