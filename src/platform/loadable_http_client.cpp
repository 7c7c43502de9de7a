#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <QMetaObject>
#include <QTimer>

#include "platform/http_client.h"
#include "platform/program_modules.h"

namespace mx::platform {

namespace {

// A fetch that could not start: it reports its failure from the event loop.
class FailedFetch : public Fetch {
 public:
  FailedFetch(const QString& error, FetchReport report) {
    outcome_ = Outcome::kFailed;
    error_text_ = error;
    QTimer::singleShot(0, &guard_, [report = std::move(report)] {
      if (report.finished) report.finished();
    });
  }
  void Cancel() override {}

 private:
  QObject guard_;  // no report once the fetch is gone
};

}  // namespace

void DeleteLater(std::unique_ptr<Fetch> fetch) {
  std::shared_ptr<Fetch> held(std::move(fetch));
  QMetaObject::invokeMethod(
      QCoreApplication::instance(), [held] {}, Qt::QueuedConnection);
}

LoadableHttpClient::LoadableHttpClient(QString module_path)
    : module_path_(std::move(module_path)) {}

LoadableHttpClient::~LoadableHttpClient() = default;

std::unique_ptr<Fetch> LoadableHttpClient::Start(const FetchRequest& request, FetchReport report) {
  if (!tried_) {
    tried_ = true;
    // An empty path: the installed module, found as the other modules of the program are.
    QString error;
    QFunctionPointer found;
    if (module_path_.isEmpty()) {
      found = LoadProgramModule(QStringLiteral("mx_http"), kCreateHttpClientSymbol, &error);
    } else {
      QLibrary module(module_path_);
      found = module.resolve(kCreateHttpClientSymbol);
      error = module.errorString();
    }
    auto create = reinterpret_cast<CreateHttpClientFunction>(found);
    if (create != nullptr) {
      loaded_.reset(create());
    } else {
      load_error_ = QStringLiteral(
                        "This copy cannot go on the Web: its network module could not "
                        "be loaded (%1).")
                        .arg(error);
    }
  }
  if (loaded_ == nullptr) return std::make_unique<FailedFetch>(load_error_, std::move(report));
  return loaded_->Start(request, std::move(report));
}

}  // namespace mx::platform
