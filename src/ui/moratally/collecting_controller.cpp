/*
 * Feeds the score processor from two sources: a 500 ms timer and the mount monitor's drive
 * arrivals and removals. The clipboard is read only after it changed or after the program came to
 * the front. Each tick tries the clipboard first. It runs the processor's own tick only when no
 * block was taken, and it does nothing while the screen is recording.
 */
#include "ui/moratally/collecting_controller.h"

#include <QClipboard>
#include <QGuiApplication>

#include "platform/clipboard.h"
#include "platform/paths.h"
#include "platform/text.h"

namespace mx::ui {

namespace {

constexpr int kTickMilliseconds = 500;

}  // namespace

CollectingController::CollectingController(ScoreProcessor& processor,
                                           platform::MountMonitor& drives, QObject* parent)
    : QObject(parent), processor_(processor), drives_(drives) {
  timer_.setInterval(kTickMilliseconds);
  connect(&timer_, &QTimer::timeout, this, &CollectingController::Tick);
  connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this,
          [this] { clipboard_changed_ = true; });
  connect(qApp, &QGuiApplication::applicationStateChanged, this,
          [this](Qt::ApplicationState state) {
            // Coming to the front counts as a possible clipboard change, so the next tick reads it
            // again.
            if (state == Qt::ApplicationActive) clipboard_changed_ = true;
          });
  connect(&drives_, &platform::MountMonitor::arrived, this,
          [this](const QString& mount_point, const QString& label) {
            // The label is turned into Windows-1252, with '?' in place of characters it lacks.
            processor_.VolumeArrived(
                {platform::ToPath(mount_point).string(), platform::ToCp1252Lossy(label, '?')});
          });
  connect(&drives_, &platform::MountMonitor::removed, this, [this](const QString& mount_point) {
    processor_.VolumeRemoved(platform::ToPath(mount_point).string());
  });
}

void CollectingController::Start() {
  drives_.Start();
  timer_.start();
}

void CollectingController::Stop() {
  timer_.stop();
}

bool CollectingController::CheckClipboard(bool window_exists) {
  if (!clipboard_changed_) return false;
  clipboard_changed_ = false;
  platform::ClipboardText clipboard = platform::ReadClipboard();
  // An empty clipboard counts as no block, so the caller's tick goes on to the processor.
  if (clipboard.text.isEmpty()) return false;
  return processor_.CheckClipboard(platform::ToCp1252Lossy(clipboard.text, '?'),
                                   clipboard.from_tutor, window_exists);
}

void CollectingController::DiscardBlockAtStartup() {
  // With window_exists false, the processor is told that a block found now is the start-up one.
  CheckClipboard(false);
  // CheckClipboard cleared the flag, so it is set again to make the first tick read the clipboard
  // once more, this time with window_exists true.
  clipboard_changed_ = true;
}

void CollectingController::Tick() {
  if (processor_.screen().recording) return;
  if (CheckClipboard(true)) return;
  processor_.Tick();
}

}  // namespace mx::ui
