#pragma once

#include <QDialog>
#include <QString>
#include <filesystem>
#include <map>
#include <string>

#include "ui/moratally/tally_services.h"

class QAction;
class QPlainTextEdit;

// The report preview ("Score Report preview - on temp.txt file"): the report in a read-only box,
// with Print, View temp.txt file, Save as CSV..., Save as PDF..., Charts... and Close.
namespace mx::ui {

namespace preview_command {
inline constexpr int kClose = 2;
inline constexpr int kPrint = 202;
inline constexpr int kViewTempFile = 203;
inline constexpr int kSaveCsv = 204;
inline constexpr int kSavePdf = 205;
inline constexpr int kCharts = 206;
}  // namespace preview_command

// Prints a report text (lines ended by CR LF) where the chooser sends it: laid out in Bitstream
// Vera Sans Mono at 10 points or smaller, under the document name "Moratally".
PrintOutcome PrintReportText(const std::string& text, PrinterChooser& chooser, QWidget* owner);

class ReportPreview : public QDialog {
  Q_OBJECT
 public:
  // text: the report (Windows-1252); csv: the same grid as CSV (UTF-8).
  ReportPreview(std::string text, std::string csv, const TallyServices& services,
                std::filesystem::path data_folder, QWidget* owner);

  QPlainTextEdit* text_box() const { return box_; }
  QAction* action(int command) const;
  void RunCommand(int command);

 signals:
  // Charts...: the preview closes and the charts of the same view open.
  void chartsRequested();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void Print();
  void SaveCsv();
  void SavePdf();
  void Tell(const std::string& text);

  std::string text_;
  std::string csv_;
  const TallyServices& services_;
  std::filesystem::path data_folder_;
  QPlainTextEdit* box_ = nullptr;
  std::map<int, QAction*> actions_;
};

}  // namespace mx::ui
