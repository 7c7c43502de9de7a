#include "platform/network_http_client.h"

#include <QDir>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslConfiguration>

#include "online/sites.h"

namespace mx::platform {

NetworkHttpClient::NetworkHttpClient(int idle_timeout_ms, QList<QSslCertificate> extra_roots)
    : idle_timeout_ms_(idle_timeout_ms), extra_roots_(std::move(extra_roots)) {}

NetworkHttpClient::~NetworkHttpClient() = default;

std::unique_ptr<Fetch> NetworkHttpClient::Start(const FetchRequest& request, FetchReport report) {
  // Made on first use: a program that never goes online never sets up the network stack.
  if (manager_ == nullptr) {
    manager_ = std::make_unique<QNetworkAccessManager>();
    manager_->setStrictTransportSecurityEnabled(true);
  }
  return std::make_unique<NetworkFetch>(*manager_, request, std::move(report), idle_timeout_ms_,
                                        extra_roots_);
}

NetworkFetch::NetworkFetch(QNetworkAccessManager& manager, const FetchRequest& request,
                           FetchReport report, int idle_timeout_ms,
                           const QList<QSslCertificate>& extra_roots)
    : request_(request), report_(std::move(report)), current_(request.address) {
  idle_.setSingleShot(true);
  idle_.setInterval(idle_timeout_ms);
  connect(&idle_, &QTimer::timeout, this,
          [this] { Finish(Outcome::kTimeout, QStringLiteral("no answer in time")); });

  if (!IsFetchAllowed(request.address.toStdString()) || !current_.isValid()) {
    QMetaObject::invokeMethod(
        this, [this] { Finish(Outcome::kRefused, QStringLiteral("address not allowed")); },
        Qt::QueuedConnection);
    return;
  }
  if (!request.file.isEmpty()) {
    QDir().mkpath(QFileInfo(request.file).absolutePath());
    file_ = std::make_unique<QSaveFile>(request.file);
    if (!file_->open(QIODevice::WriteOnly)) {
      QString error = file_->errorString();
      QMetaObject::invokeMethod(
          this, [this, error] { Finish(Outcome::kFailed, error); }, Qt::QueuedConnection);
      return;
    }
  }

  QNetworkRequest network_request(current_);
  network_request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                               QNetworkRequest::UserVerifiedRedirectPolicy);
  network_request.setMaximumRedirectsAllowed(5);
  network_request.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("Moralix"));
  if (!extra_roots.isEmpty()) {
    QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
    ssl.addCaCertificates(extra_roots);
    network_request.setSslConfiguration(ssl);
  }
  reply_ = manager.get(network_request);
  connect(reply_, &QNetworkReply::readyRead, this, &NetworkFetch::OnReadyRead);
  connect(reply_, &QNetworkReply::finished, this, &NetworkFetch::OnFinished);
  connect(reply_, &QNetworkReply::redirected, this, [this](const QUrl& target) {
    QUrl resolved = current_.resolved(target);
    if (!IsRedirectAllowed(current_.toString().toStdString(), resolved.toString().toStdString())) {
      Finish(Outcome::kRefused, QStringLiteral("redirect not allowed: ") + resolved.toString());
      return;
    }
    current_ = resolved;
    idle_.start();
    emit reply_->redirectAllowed();
  });
  connect(reply_, &QNetworkReply::downloadProgress, this, [this](qint64, qint64 total) {
    idle_.start();
    if (total > request_.max_bytes && !request_.stop_at_limit) {
      Finish(Outcome::kTooLarge, QStringLiteral("the file is too large"));
    }
  });
  connect(reply_, &QNetworkReply::metaDataChanged, this, [this] { idle_.start(); });
  idle_.start();
}

NetworkFetch::~NetworkFetch() {
  if (reply_ != nullptr) {
    reply_->disconnect(this);
    reply_->abort();
    reply_->deleteLater();
  }
}

void NetworkFetch::Cancel() {
  Finish(Outcome::kCancelled, QStringLiteral("cancelled"));
}

bool NetworkFetch::Store(const QByteArray& bytes) {
  received_ += bytes.size();
  if (file_ != nullptr) return file_->write(bytes) == bytes.size();
  body_.append(bytes);
  return true;
}

void NetworkFetch::OnReadyRead() {
  if (outcome_ != Outcome::kRunning || reply_ == nullptr) return;
  idle_.start();
  int status = reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  if (status >= 300 && status < 400) return;  // the body of a redirect is not the answer
  QByteArray bytes = reply_->readAll();
  qint64 room = request_.max_bytes - received_;
  if (bytes.size() > room) {
    if (!request_.stop_at_limit) {
      Finish(Outcome::kTooLarge, QStringLiteral("the file is too large"));
      return;
    }
    bytes.truncate(static_cast<int>(room));
  }
  if (!Store(bytes)) {
    Finish(Outcome::kFailed, file_ != nullptr ? file_->errorString() : QString());
    return;
  }
  if (report_.progress) {
    report_.progress(received_, reply_->header(QNetworkRequest::ContentLengthHeader).toLongLong());
  }
  if (request_.stop_at_limit && received_ >= request_.max_bytes) Finish(Outcome::kDone);
}

void NetworkFetch::OnFinished() {
  if (outcome_ != Outcome::kRunning || reply_ == nullptr) return;
  OnReadyRead();
  if (outcome_ != Outcome::kRunning) return;
  int status = reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  if (reply_->error() == QNetworkReply::NoError && status >= 200 && status < 300) {
    // An answer shorter than the length its header announced was cut off on the way.
    QVariant length = reply_->header(QNetworkRequest::ContentLengthHeader);
    if (length.isValid() && length.toLongLong() != received_) {
      Finish(Outcome::kFailed, QStringLiteral("the answer ended early"));
    } else {
      Finish(Outcome::kDone);
    }
  } else if (status >= 400) {
    Finish(Outcome::kHttpError, QStringLiteral("HTTP status %1").arg(status));
  } else {
    Finish(Outcome::kFailed, reply_->errorString());
  }
}

void NetworkFetch::Finish(Outcome outcome, const QString& error) {
  if (outcome_ != Outcome::kRunning) return;
  outcome_ = outcome;
  error_text_ = error;
  idle_.stop();
  if (file_ != nullptr) {
    if (outcome == Outcome::kDone) {
      if (!file_->commit()) {
        outcome_ = Outcome::kFailed;
        error_text_ = file_->errorString();
      }
    } else {
      file_->cancelWriting();
      file_->commit();
    }
    file_.reset();
  }
  if (reply_ != nullptr) {
    reply_->disconnect(this);
    reply_->abort();
    reply_->deleteLater();
    reply_ = nullptr;
  }
  // Report from the event loop, so that a caller never sees the report inside its own call.
  QMetaObject::invokeMethod(
      this,
      [this] {
        if (report_.finished) report_.finished();
      },
      Qt::QueuedConnection);
}

}  // namespace mx::platform
