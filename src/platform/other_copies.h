#pragma once

#include <QFileSystemWatcher>
#include <QLockFile>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>

// The running copies of a program find each other in a shared folder: each copy holds a lock
// file there for as long as it runs, and one copy asks another to close by leaving a request
// file with that copy's name, which the other notices through a watch on the folder. Locks left
// by copies that ended without cleaning up are recognised (their process is gone) and removed.
// Only Qt Core is needed, so the tutor links no network library and starts faster.
namespace mx::platform {

class RunningCopies : public QObject {
  Q_OBJECT
 public:
  // folder: where this program's copies meet (created when missing).
  // on_close_request: called, from the event loop, when another copy asks this one to close.
  RunningCopies(QString folder, std::function<void()> on_close_request, QObject* parent = nullptr);
  ~RunningCopies() override;

  // Asks every other running copy to close; returns how many were asked.
  int CloseOthers();

  const QString& name() const { return name_; }

  // The default folder for a program's copies (below the user's runtime folder).
  static QString DefaultFolder(const QString& program);

 private:
  void CheckRequests();
  QString PathOf(const QString& name, const char* suffix) const;

  QString folder_;
  QString name_;
  std::unique_ptr<QLockFile> lock_;
  QFileSystemWatcher watcher_;
  std::function<void()> on_close_request_;
};

}  // namespace mx::platform
