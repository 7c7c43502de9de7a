#pragma once

#include <QFileSystemWatcher>
#include <QLockFile>
#include <QObject>
#include <QString>
#include <memory>

// One copy of a program per desktop. The copy that runs holds a lock file in a folder below the
// user's runtime folder; a second copy finds the lock held, leaves a request there for the first
// to come to the front, and ends. A lock left by a copy that crashed names a process that is
// gone and is taken over.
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

  QString folder_;
  std::unique_ptr<QLockFile> lock_;
  QFileSystemWatcher watcher_;
};

}  // namespace mx::platform
