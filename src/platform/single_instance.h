#pragma once

#include <QFileSystemWatcher>
#include <QLockFile>
#include <QObject>
#include <QString>
#include <memory>

// One copy of a program per desktop. The copy that runs holds a lock on a file in a folder below
// the user's runtime folder; a second copy finds the lock held, leaves a request there for the
// first to come to the front, and ends. The lock is the kernel's, so it ends with the process
// that holds it, also when that process crashes: a crashed copy's leftovers never keep the
// program from starting.
namespace mx::platform {

class SingleInstance : public QObject {
  Q_OBJECT
 public:
  explicit SingleInstance(QString folder, QObject* parent = nullptr);
  ~SingleInstance() override;

  // True when no other copy runs: this one now holds the lock. False when another copy holds it;
  // that copy has been asked to come to the front.
  bool Claim();
  // Gives the lock up (before the program starts itself again).
  void Release();

  // The folder for a program on this desktop (the runtime folder, the program, the display).
  static QString DefaultFolder(const QString& program);

 signals:
  void frontRequested();

 private:
  void CheckRequests();
  void AskForFront();

  QString folder_;
  bool held_ = false;
  int fd_ = -1;                      // the locked file (Unix)
  std::unique_ptr<QLockFile> lock_;  // the lock file (other systems)
  QFileSystemWatcher watcher_;
};

}  // namespace mx::platform
