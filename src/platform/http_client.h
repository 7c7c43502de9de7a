#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>

// Fetching files from the web sites: asynchronous, cancellable, with a time limit on silence and
// a cap on size. Only HTTPS addresses are fetched (plain HTTP only from loopback addresses), a
// redirect never leads from HTTPS to HTTP, and server certificates are always checked.
//
// This header needs Qt Core only: the client on Qt Network lives in a module that the programs
// load the first time they fetch something (LoadableHttpClient), so that starting a program
// never pays for loading the network libraries.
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

// What a fetch reports, always from the event loop (never inside the call that started it).
struct FetchReport {
  std::function<void(qint64 received, qint64 total)> progress;
  // Once, when the fetch has ended (outcome() tells how). Do not destroy the fetch inside this
  // call: hand it to DeleteLater.
  std::function<void()> finished;
};

class Fetch {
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

  virtual ~Fetch() = default;  // destroying a running fetch ends it without a report
  // Ends the fetch; finished reports kCancelled.
  virtual void Cancel() = 0;
  Outcome outcome() const { return outcome_; }
  const QByteArray& body() const { return body_; }
  qint64 received() const { return received_; }
  const QString& error_text() const { return error_text_; }

 protected:
  Outcome outcome_ = Outcome::kRunning;
  QByteArray body_;
  qint64 received_ = 0;
  QString error_text_;
};

// Destroys the fetch once the event loop runs again (safe inside its finished report).
void DeleteLater(std::unique_ptr<Fetch> fetch);

class HttpClient {
 public:
  virtual ~HttpClient() = default;
  virtual std::unique_ptr<Fetch> Start(const FetchRequest& request, FetchReport report) = 0;
};

// The programs' client: loads the network module ("mx_http", beside the program or in its library
// folder) on the first fetch and hands every fetch to it. Without the module every fetch fails
// with a message.
class LoadableHttpClient : public HttpClient {
 public:
  // module_path: a module file to load in place of the program's own.
  explicit LoadableHttpClient(QString module_path = {});
  ~LoadableHttpClient() override;
  std::unique_ptr<Fetch> Start(const FetchRequest& request, FetchReport report) override;
 private:
  QString module_path_;
  bool tried_ = false;
  std::unique_ptr<HttpClient> loaded_;
  QString load_error_;
};

// The module's entry point: a new client on Qt Network with the default idle time.
using CreateHttpClientFunction = HttpClient* (*)();
inline constexpr char kCreateHttpClientSymbol[] = "mx_create_http_client";

}  // namespace mx::platform
