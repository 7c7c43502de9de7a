#pragma once

#include <QDialog>
#include <filesystem>
#include <functional>
#include <map>

#include "reports/score_chart.h"
#include "ui/moratally/tally_services.h"

class QAction;
class QLabel;
class QRadioButton;

// The charts window: the chart of what the main window shows, kept up to date while the teacher
// changes the view (all or selected exercises, every student or one), with Print, Save as PNG,
// Save as PDF, the dark palette and Close. It stays open beside the main window.
namespace mx::ui {

class ChartView;

namespace chart_command {
inline constexpr int kPrint = 1;
inline constexpr int kSavePng = 2;
inline constexpr int kSavePdf = 3;
inline constexpr int kDarkPalette = 4;
inline constexpr int kClose = 5;
}  // namespace chart_command

inline constexpr char kChartWindowTitle[] = "Score charts";

class ChartWindow : public QDialog {
  Q_OBJECT
 public:
  using ChartMaker = std::function<Chart(ChartKind kind)>;

  ChartWindow(ChartMaker make_chart, const TallyServices& services,
              std::filesystem::path data_folder, int font_pixels, QWidget* owner);

  // The main window's view may have changed: the chart is made again (once, when the events of
  // the change have run). A change between every student and one student also switches between
  // the two charts.
  void ViewChanged(bool one_student);
  // Makes the chart again at once.
  void Rebuild();
  void SetDark(bool dark);

  ChartKind kind() const { return kind_; }
  void SetKind(ChartKind kind);
  bool dark() const { return dark_; }
  ChartView* view() const { return view_; }
  QLabel* status() const { return status_; }
  QRadioButton* kind_button(ChartKind kind) const;
  QAction* action(int command) const;
  void RunCommand(int command);

 signals:
  // The teacher switched the palette here (the score processor keeps the setting).
  void darkPaletteToggled();

 private:
  void Print();
  void SaveAs(int command);
  void Tell(const std::string& text);
  void ShowDescription(const QString& description);

  ChartMaker make_chart_;
  const TallyServices& services_;
  std::filesystem::path data_folder_;
  ChartKind kind_ = ChartKind::kDistribution;
  std::optional<bool> one_student_;
  bool dark_ = false;
  bool rebuild_pending_ = false;
  ChartView* view_ = nullptr;
  QLabel* status_ = nullptr;
  QRadioButton* distribution_ = nullptr;
  QRadioButton* student_ = nullptr;
  std::map<int, QAction*> actions_;
};

}  // namespace mx::ui
