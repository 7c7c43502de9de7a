#pragma once

#include <QObject>
#include <QString>
#include <functional>

class QLocalServer;

// The running copies of a program find each other through local sockets: each copy listens on
// its own name and leaves a small marker file with that name in a shared folder, so that one
// copy can ask all the others to close.
namespace mx::platform {

class RunningCopies : public QObject {
  Q_OBJECT
 public:
  // folder: where the markers of this program's copies live (created when missing).
  // on_close_request: called when another copy asks this one to close.
  RunningCopies(QString folder, std::function<void()> on_close_request, QObject* parent = nullptr);
  ~RunningCopies() override;

  // Asks every other running copy to close; returns how many were asked. Markers of copies that
  // no longer run are removed.
  int CloseOthers();

  const QString& name() const { return name_; }

  // The default folder for a program's markers (below the user's runtime folder).
  static QString DefaultFolder(const QString& program);

 private:
  void OnConnection();

  QString folder_;
  QString name_;
  QString marker_;
  std::function<void()> on_close_request_;
  QLocalServer* server_ = nullptr;
};

}  // namespace mx::platform
