#pragma once

#include <QObject>
#include <QTimer>

#include "platform/mount_monitor.h"
#include "reports/score_processor.h"

// The score processor's intake on the window's side: the 500 ms timer that checks the clipboard
// for an e-mailed score block and then runs autorecord, and the flash drives the mount monitor
// reports.
namespace mx::ui {

class CollectingController : public QObject {
  Q_OBJECT
 public:
  CollectingController(ScoreProcessor& processor, platform::MountMonitor& drives,
                       QObject* parent = nullptr);

  // Starts the timer and the mount monitor.
  void Start();
  void Stop();
  QTimer& timer() { return timer_; }

  // One tick: the clipboard first (when it may have changed); when it held no block, the
  // model's tick (a collection changed elsewhere, autorecord).
  void Tick();
  // The clipboard check of the start-up: a block already there is taken off, unrecorded.
  void DiscardBlockAtStartup();

 private:
  bool CheckClipboard(bool window_exists);

  ScoreProcessor& processor_;
  platform::MountMonitor& drives_;
  QTimer timer_;
  // The clipboard is read only after it changed or the program came to the front (some desktops
  // hide clipboard changes from a program in the background until then).
  bool clipboard_changed_ = true;
};

}  // namespace mx::ui
