#include "platform/other_copies.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QUuid>

namespace mx::platform {

namespace {

constexpr char kCloseCommand[] = "close\n";

}  // namespace

RunningCopies::RunningCopies(QString folder, std::function<void()> on_close_request,
                             QObject* parent)
    : QObject(parent), folder_(std::move(folder)), on_close_request_(std::move(on_close_request)) {
  QDir().mkpath(folder_);
  name_ = QStringLiteral("moralix-%1-%2")
              .arg(QCoreApplication::applicationPid())
              .arg(QUuid::createUuid().toString(QUuid::Id128).left(8));
  server_ = new QLocalServer(this);
  server_->setSocketOptions(QLocalServer::UserAccessOption);
  if (!server_->listen(name_)) return;
  connect(server_, &QLocalServer::newConnection, this, &RunningCopies::OnConnection);
  marker_ = QDir(folder_).filePath(name_);
  QFile marker(marker_);
  if (marker.open(QIODevice::WriteOnly)) marker.close();
}

RunningCopies::~RunningCopies() {
  if (!marker_.isEmpty()) QFile::remove(marker_);
}

QString RunningCopies::DefaultFolder(const QString& program) {
  QString base = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  if (base.isEmpty()) base = QDir::tempPath();
  return QDir(base).filePath(program + QStringLiteral("-copies"));
}

int RunningCopies::CloseOthers() {
  int asked = 0;
  const QStringList names = QDir(folder_).entryList(QDir::Files);
  for (const QString& other : names) {
    if (other == name_) continue;
    QLocalSocket socket;
    socket.connectToServer(other);
    if (!socket.waitForConnected(500)) {
      QFile::remove(QDir(folder_).filePath(other));  // that copy has ended
      continue;
    }
    socket.write(kCloseCommand);
    socket.waitForBytesWritten(500);
    socket.disconnectFromServer();
    ++asked;
  }
  return asked;
}

void RunningCopies::OnConnection() {
  while (QLocalSocket* socket = server_->nextPendingConnection()) {
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
      if (socket->readAll().startsWith("close") && on_close_request_) {
        // Posted, like a close command sent to a window: the request runs from the event loop.
        QMetaObject::invokeMethod(
            this, [this] { on_close_request_(); }, Qt::QueuedConnection);
      }
    });
  }
}

}  // namespace mx::platform
