#pragma once

#include <QObject>
#include <QPointer>
#include <filesystem>

#include "reports/score_processor.h"
#include "ui/moratally/chart_window.h"
#include "ui/moratally/tally_services.h"

class QWidget;

// The charts on the main window's side: the one charts window, opened from the menu (or the
// report preview), kept on the view as it changes, and the dark palette the score processor
// remembers for it.
namespace mx::ui {

class ChartsController : public QObject {
  Q_OBJECT
 public:
  ChartsController(ScoreProcessor& processor, const TallyServices& services, int font_pixels,
                   QWidget* owner);

  // Opens the charts window (or brings it to the front) on the current view.
  void Open();
  // The main window's screen changed.
  void ViewChanged();
  // Switches the palette and keeps the setting.
  void ToggleDarkPalette();
  void Close();
  ChartWindow* window() const { return window_; }

 signals:
  void darkPaletteChanged();

 private:
  ScoreProcessor& processor_;
  const TallyServices& services_;
  int font_pixels_;
  QWidget* owner_;
  QPointer<ChartWindow> window_;
};

}  // namespace mx::ui
