/*
 * A dialog with a chart view, a choice between two chart kinds, a status line and a menu of
 * commands. Charts come from the make_chart_ callback for the current kind_. The radio buttons
 * rebuild the chart at once; ViewChanged follows the main window's one-student setting and queues
 * a single rebuild. The Dark palette command only emits darkPaletteToggled, while SetDark
 * recolours the frame and the chart. Print and the two save commands pass the shown chart to the
 * chart output functions, and failures are shown through services_.messages.
 */
#include "ui/moratally/chart_window.h"

#include <QAction>
#include <QButtonGroup>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include "platform/paths.h"
#include "platform/text.h"
#include "reports/chart_palette.h"
#include "reports/moratally_commands.h"
#include "reports/report_printing.h"
#include "ui/common/palette.h"
#include "ui/moratally/chart_output.h"
#include "ui/moratally/chart_view.h"
#include "ui/moratally/dialog_commands.h"

namespace mx::ui {

namespace {

// A saved picture is at least this wide, however narrow the window.
constexpr int kSavedPictureWidth = 900;

const QColor kNavy(0, 0, 128);
const QColor kLightBlue(221, 238, 255);
const QColor kDarkFrame(43, 45, 49);

// Only the Active and Inactive groups are changed; Disabled keeps the colours of the palette
// passed in.
QPalette FramePalette(bool dark, QPalette base) {
  const ChartPalette chart = ChartColours(dark);
  const QColor window = dark ? kDarkFrame : kLightBlue;
  const QColor text = dark ? ToQColor(chart.text) : kNavy;
  for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
    base.setColor(group, QPalette::Window, window);
    base.setColor(group, QPalette::WindowText, text);
    base.setColor(group, QPalette::Button, window);
    base.setColor(group, QPalette::ButtonText, text);
    // The radio buttons' circles: white, or a grey that stands out from the dark frame.
    base.setColor(group, QPalette::Base, dark ? QColor(70, 74, 80) : QColor(Qt::white));
    base.setColor(group, QPalette::Text, text);
  }
  return base;
}

}  // namespace

ChartWindow::ChartWindow(ChartMaker make_chart, const TallyServices& services,
                         std::filesystem::path data_folder, int font_pixels, QWidget* owner)
    : QDialog(owner),
      make_chart_(std::move(make_chart)),
      services_(services),
      data_folder_(std::move(data_folder)) {
  setWindowTitle(QString::fromLatin1(kChartWindowTitle));
  setAccessibleName(windowTitle());
  setAutoFillBackground(true);

  auto* menu = new QMenuBar(this);
  menu->setAccessibleName(QStringLiteral("Chart commands"));
  using namespace chart_command;
  // The returned actions are keyed by command id. Each action calls RunCommand with its own id.
  actions_ = AddDialogCommands(menu,
                               {{kPrint, "&Print..."},
                                {kSavePng, "Save as P&NG..."},
                                {kSavePdf, "Save as P&DF..."},
                                {kDarkPalette, "Dar&k palette"},
                                {kClose, "&Close"}},
                               [this](int command) { RunCommand(command); });
  actions_[kDarkPalette]->setCheckable(true);
  actions_[kPrint]->setShortcut(QKeySequence::Print);

  distribution_ = new QRadioButton(QStringLiteral("&Scores per exercise"), this);
  distribution_->setAccessibleName(QStringLiteral("Scores per exercise"));
  distribution_->setToolTip(
      QStringLiteral("How many students scored in each band of 10 points, and how many did not "
                     "do the exercise"));
  student_ = new QRadioButton(QStringLiteral("&One student against the class"), this);
  student_->setAccessibleName(QStringLiteral("One student against the class"));
  student_->setToolTip(QStringLiteral(
      "The scores of the student shown in the main window, with the class average of each "
      "exercise"));
  auto* kinds = new QButtonGroup(this);
  kinds->addButton(distribution_);
  kinds->addButton(student_);
  connect(distribution_, &QRadioButton::clicked, this,
          [this] { SetKind(ChartKind::kDistribution); });
  connect(student_, &QRadioButton::clicked, this, [this] { SetKind(ChartKind::kStudent); });

  view_ = new ChartView(this);
  view_->setAccessibleName(QStringLiteral("Chart"));
  view_->SetFontPixels(font_pixels);
  status_ = new QLabel(this);
  status_->setWordWrap(true);
  // Two lines always, so that the chart does not jump when a long sentence wraps.
  status_->setMinimumHeight(2 * status_->fontMetrics().lineSpacing() + 4);
  status_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  status_->setAccessibleName(QStringLiteral("Highlighted exercise"));
  status_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  status_->setFocusPolicy(Qt::NoFocus);
  // The status line shows the sentence of the row the view highlights.
  connect(view_, &ChartView::currentRowChanged, this, &ChartWindow::ShowDescription);

  auto* choice = new QHBoxLayout;
  choice->addWidget(distribution_);
  choice->addWidget(student_);
  choice->addStretch();
  auto* layout = new QVBoxLayout(this);
  layout->setMenuBar(menu);
  layout->setContentsMargins(6, 4, 6, 6);
  layout->addLayout(choice);
  layout->addWidget(view_, 1);
  layout->addWidget(status_);
  setTabOrder(view_, distribution_);
  setTabOrder(distribution_, student_);

  // SetDark needs both actions_ and view_, so it has to run after both exist.
  SetDark(false);
  // An empty description shows the help text instead.
  ShowDescription({});
  // The window takes 70% of the screen's free width and 80% of its height, centred on the owner's
  // screen or on the primary screen. Without a screen it keeps its default size.
  if (QScreen* screen = owner != nullptr ? owner->screen() : QGuiApplication::primaryScreen()) {
    const QRect area = screen->availableGeometry();
    const QSize size(area.width() * 7 / 10, area.height() * 4 / 5);
    resize(size);
    move(area.center() - QPoint(size.width() / 2, size.height() / 2));
  }
  view_->setFocus(Qt::OtherFocusReason);
}

QRadioButton* ChartWindow::kind_button(ChartKind kind) const {
  // Any kind other than kStudent selects the distribution button.
  return kind == ChartKind::kStudent ? student_ : distribution_;
}

// Unlike actions_[command], this returns nullptr for an unknown command and adds nothing to the
// map.
QAction* ChartWindow::action(int command) const {
  auto found = actions_.find(command);
  return found == actions_.end() ? nullptr : found->second;
}

void ChartWindow::ViewChanged(bool one_student) {
  // kind_ follows the setting only on the first call or when the setting changes, so a kind picked
  // with a radio button survives repeated calls with the same setting.
  if (!one_student_ || *one_student_ != one_student) {
    one_student_ = one_student;
    kind_ = one_student ? ChartKind::kStudent : ChartKind::kDistribution;
  }
  // Several calls in one event-loop turn lead to one Rebuild. A SetKind in between clears the
  // flag, and then the queued call does nothing.
  if (rebuild_pending_) return;
  rebuild_pending_ = true;
  QTimer::singleShot(0, this, [this] {
    if (rebuild_pending_) Rebuild();
  });
}

void ChartWindow::Rebuild() {
  rebuild_pending_ = false;
  // setChecked does not emit clicked, so this does not call SetKind again.
  kind_button(kind_)->setChecked(true);
  view_->SetChart(make_chart_(kind_));
}

void ChartWindow::SetKind(ChartKind kind) {
  kind_ = kind;
  Rebuild();
}

void ChartWindow::SetDark(bool dark) {
  dark_ = dark;
  actions_[chart_command::kDarkPalette]->setChecked(dark);
  actions_[chart_command::kDarkPalette]->setText(platform::ToQString(DarkPaletteToggleText(dark)));
  setPalette(FramePalette(dark, palette()));
  view_->SetPalette(ChartColours(dark));
}

void ChartWindow::ShowDescription(const QString& description) {
  status_->setText(description.isEmpty()
                       ? QStringLiteral("Up and Down go through the exercises; the pointer on a "
                                        "bar tells its numbers.")
                       : description);
}

void ChartWindow::Tell(const std::string& text) {
  services_.messages.ShowMessage(this, text);
}

void ChartWindow::RunCommand(int command) {
  switch (command) {
    case chart_command::kPrint:
      Print();
      break;
    case chart_command::kSavePng:
    case chart_command::kSavePdf:
      SaveAs(command);
      break;
    case chart_command::kDarkPalette:
      emit darkPaletteToggled();
      break;
    case chart_command::kClose:
      close();
      break;
    default:
      break;
  }
}

void ChartWindow::Print() {
  // Paper gets the light palette whatever the screen shows.
  switch (PrintChart(view_->chart(), ChartColours(false), services_.printers, this)) {
    case PrintOutcome::kPrinted:
    case PrintOutcome::kCancelled:
      break;
    // Only no printer and a failure are reported; a cancel is silent.
    case PrintOutcome::kNoPrinter:
    case PrintOutcome::kFailed:
      Tell(kPrintingErrorMessage);
      break;
  }
}

void ChartWindow::SaveAs(int command) {
  const bool png = command == chart_command::kSavePng;
  // The suggested name lies in the data folder. An empty path means the user cancelled.
  QString path = services_.files.SaveFile(
      this, png ? QStringLiteral("Save the chart as PNG") : QStringLiteral("Save the chart as PDF"),
      platform::PathToQString(data_folder_ / (png ? "Chart.png" : "Chart.pdf")),
      png ? QStringLiteral("PNG pictures (*.png)") : QStringLiteral("PDF files (*.pdf)"));
  if (path.isEmpty()) return;
  const FileResult saved =
      png ? SaveChartPng(view_->chart(), view_->chart_palette(), view_->font_pixels(),
                         std::max(kSavedPictureWidth, view_->painter().width()), path)
          : SaveChartPdf(view_->chart(), view_->chart_palette(), path, this);
  if (!saved) Tell(NotWrittenMessage(path, saved));
}

}  // namespace mx::ui
