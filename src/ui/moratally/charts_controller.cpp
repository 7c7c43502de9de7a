/*
 * Makes the charts window on the first Open and reuses it while it lives. QPointer turns window_
 * null once the window deletes itself on close, so every later call checks it first. Charts are
 * made by the processor through a lambda. A palette switch in the window reaches the processor
 * through ToggleDarkPalette and then comes back to the window.
 */
#include "ui/moratally/charts_controller.h"

namespace mx::ui {

ChartsController::ChartsController(ScoreProcessor& processor, const TallyServices& services,
                                   int font_pixels, QWidget* owner)
    : QObject(owner),
      processor_(processor),
      services_(services),
      font_pixels_(font_pixels),
      owner_(owner) {}

void ChartsController::Open() {
  if (!window_) {
    window_ = new ChartWindow([this](ChartKind kind) { return processor_.MakeChart(kind); },
                              services_, processor_.folders().data_folder, font_pixels_, owner_);
    window_->setAttribute(Qt::WA_DeleteOnClose);
    window_->SetDark(processor_.settings().dark_palette);
    connect(window_, &ChartWindow::darkPaletteToggled, this, &ChartsController::ToggleDarkPalette);
  }
  // Open always passes the current view on, even while recording, and then rebuilds at once.
  window_->ViewChanged(processor_.screen().one_student());
  window_->Rebuild();
  window_->show();
  window_->raise();
  window_->activateWindow();
}

void ChartsController::ViewChanged() {
  const TallyScreen& screen = processor_.screen();
  // View changes during recording are not passed on.
  if (window_ && !screen.recording) window_->ViewChanged(screen.one_student());
}

void ChartsController::ToggleDarkPalette() {
  processor_.ToggleDarkPalette();
  if (window_) window_->SetDark(processor_.settings().dark_palette);
  emit darkPaletteChanged();
}

void ChartsController::Close() {
  if (window_) window_->close();
}

}  // namespace mx::ui
