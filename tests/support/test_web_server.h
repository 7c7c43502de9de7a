#pragma once

// A small web server on 127.0.0.1 for the tests of the web client and the update check: plain
// HTTP on a QTcpServer, or HTTPS on a QSslServer with the test certificate of tests/data/tls.
// Each test starts its own and it stops when destroyed.
#include <QFile>
#include <QMap>
#include <QPointer>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>
#include <memory>

namespace mx::testing {

class TestWebServer : public QObject {
 public:
  struct Response {
    int status = 200;
    QByteArray body;
    QByteArray location;        // a redirect's target
    bool never_answer = false;  // keep the connection open and say nothing
    qint64 endless = 0;         // stream this many bytes with no length announced
  };

  explicit TestWebServer(bool tls = false) : tls_(tls) {
    if (tls_) {
      auto* server = new QSslServer(this);
      QSslConfiguration config = QSslConfiguration::defaultConfiguration();
      config.setLocalCertificate(Certificate());
      QFile key(QStringLiteral(MX_TEST_DATA "/tls/server.key"));
      key.open(QIODevice::ReadOnly);
      config.setPrivateKey(QSslKey(key.readAll(), QSsl::Rsa));
      config.setPeerVerifyMode(QSslSocket::VerifyNone);
      server->setSslConfiguration(config);
      server_ = server;
    } else {
      server_ = new QTcpServer(this);
    }
    connect(server_, &QTcpServer::pendingConnectionAvailable, this, [this] {
      while (QTcpSocket* socket = server_->nextPendingConnection()) Accept(socket);
    });
    listening_ = server_->listen(QHostAddress(QStringLiteral("127.0.0.1")), 0);
  }

  static QSslCertificate Certificate() {
    QFile file(QStringLiteral(MX_TEST_DATA "/tls/server.crt"));
    file.open(QIODevice::ReadOnly);
    return QSslCertificate(file.readAll());
  }

  bool listening() const { return listening_; }
  QString root() const {
    return QStringLiteral("%1://127.0.0.1:%2")
        .arg(tls_ ? QStringLiteral("https") : QStringLiteral("http"))
        .arg(server_->serverPort());
  }
  void Route(const QString& path, Response response) { routes_[path] = std::move(response); }
  const QStringList& requests() const { return requests_; }

 private:
  void Accept(QTcpSocket* socket) {
    socket->setParent(this);
    auto buffer = std::make_shared<QByteArray>();
    connect(socket, &QTcpSocket::readyRead, socket, [this, socket, buffer] {
      buffer->append(socket->readAll());
      if (!buffer->contains("\r\n\r\n") || socket->property("answered").toBool()) return;
      socket->setProperty("answered", true);
      QList<QByteArray> words = buffer->left(buffer->indexOf("\r\n")).split(' ');
      QString path = words.size() > 1 ? QString::fromLatin1(words[1]) : QString();
      requests_ << path;
      Answer(socket, routes_.value(path, Response{404, "not found", {}, false, 0}));
    });
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
  }

  void Answer(QTcpSocket* socket, const Response& response) {
    if (response.never_answer) return;
    QByteArray head = "HTTP/1.1 " + QByteArray::number(response.status) + " X\r\n";
    if (!response.location.isEmpty()) head += "Location: " + response.location + "\r\n";
    if (response.endless > 0) {
      head += "Content-Type: text/plain\r\nConnection: close\r\n\r\n";
      socket->write(head);
      auto left = std::make_shared<qint64>(response.endless);
      auto more = [socket, left] {
        if (*left <= 0 || socket->bytesToWrite() > 65536) return;
        QByteArray chunk(16384, '7');
        *left -= chunk.size();
        socket->write(chunk);
        if (*left <= 0) socket->disconnectFromHost();
      };
      connect(socket, &QTcpSocket::bytesWritten, socket, more);
      more();
      return;
    }
    head += "Content-Length: " + QByteArray::number(response.body.size()) +
            "\r\nConnection: close\r\n\r\n";
    socket->write(head + response.body);
    socket->disconnectFromHost();
  }

  bool tls_;
  bool listening_ = false;
  QTcpServer* server_ = nullptr;
  QMap<QString, Response> routes_;
  QStringList requests_;
};

}  // namespace mx::testing
