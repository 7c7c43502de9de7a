#pragma once

#include <QString>

#include "common/file_result.h"
#include "reports/chart_palette.h"
#include "reports/score_chart.h"
#include "ui/common/print_back_end.h"

class QWidget;

// A chart on paper, in a PDF file or in a PNG picture. Printed pages repeat the chart's header
// and carry as many rows as fit, with the page number at the foot.
namespace mx::ui {

inline constexpr char kChartDocumentName[] = "Moratally chart";
// The chart's text size on paper (pixels of a 96-dpi screen: 12 is 9 points).
inline constexpr int kPrintedChartFontPixels = 12;

PrintOutcome PrintChart(const Chart& chart, const ChartPalette& palette, PrinterChooser& chooser,
                        QWidget* owner);

// Both write a new file and put it in place of the old one only when it is complete; a failure
// says why.
FileResult SaveChartPdf(const Chart& chart, const ChartPalette& palette, const QString& path,
                        QWidget* owner);
FileResult SaveChartPng(const Chart& chart, const ChartPalette& palette, int font_pixels, int width,
                        const QString& path);

}  // namespace mx::ui
