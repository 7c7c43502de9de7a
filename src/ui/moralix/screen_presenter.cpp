/*
 * Owns the main window's central area and the ScreenView inside it, and keeps both in step with
 * the session. The screen's mode decides where it is placed. Screens and start texts go through
 * the quotes conversion before they are shown. The main font is applied again after the drawn
 * title, and, with auto size on, whenever the area resizes or the mode changes. Colours go to both
 * the screen and the area, and coloursApplied is emitted afterwards.
 */
#include "ui/moralix/screen_presenter.h"

#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QScrollBar>
#include <algorithm>

#include "platform/services.h"
#include "platform/text.h"
#include "preferences/font_size.h"
#include "preferences/quotes.h"
#include "ui/common/geometry.h"
#include "ui/common/palette.h"
#include "ui/common/program_fonts.h"
#include "ui/moralix/picture_window.h"

namespace mx::ui {

namespace {

// The screen's place in the client area: centred mode starts lower, both a little in from the
// left edge.
constexpr int kCentredTop = 40;
constexpr int kScreenLeft = 4;
// How long the wrong-answer cursor stays (without sound effects it marks the pause).
constexpr int kWrongAnswerPause = 500;
// The size the automatic-height sample is measured at.
constexpr int kSampleHeight = 100;

// The program name as a QString. Both the drawn title and the automatic-height sample are measured
// on this text.
QString ProgramName() {
  return QString::fromLatin1(kProgramName.data(), static_cast<qsizetype>(kProgramName.size()));
}

}  // namespace

ScreenPresenter::ScreenPresenter(QMainWindow& window, TutorSession& session,
                                 platform::Speech& speech)
    : QObject(&window), window_(window), session_(session), speech_(speech) {
  screen_area_ = new QWidget(&window_);
  screen_area_->setAutoFillBackground(true);
  screen_area_->installEventFilter(this);
  window_.setCentralWidget(screen_area_);
  screen_ = new ScreenView(screen_area_);
  // The pointer parks at the window's horizontal middle, 2 pixels below the menu bar's top, in
  // global coordinates.
  screen_->SetPointerParking([this] {
    return window_.mapToGlobal(
        QPoint(window_.width() / 2, window_.menuBar()->geometry().top() + 2));
  });
  SetTitleText(std::string(kWelcomeTitle));
}

ScreenPresenter::~ScreenPresenter() {
  // An override cursor pushed by SetBusy(true) is still active while busy_ is set, so it is popped
  // here.
  if (busy_) QApplication::restoreOverrideCursor();
}

// ---------------------------------------------------------------------------------------------
// The title bar

void ScreenPresenter::SetTitleText(const std::string& text) {
  title_text_ = text;
  RestoreTitle();
}

void ScreenPresenter::ShowTransientTitle(const std::string& text) {
  // The leading blank is added only here, so title_text_ never holds it.
  window_.setWindowTitle(QStringLiteral(" ") + platform::ToQString(text));
}

void ScreenPresenter::RestoreTitle() {
  ShowTransientTitle(title_text_);
}

// ---------------------------------------------------------------------------------------------
// The screen

void ScreenPresenter::PlaceScreen() {
  int top = screen_->mode() == ScreenView::Mode::kCentred ? kCentredTop : 0;
  // Width and height are clamped at zero. For example, in centred mode an area 30 pixels high
  // gives a top of 40 and a height of 0.
  screen_->setGeometry(kScreenLeft, top, std::max(0, screen_area_->width() - kScreenLeft),
                       std::max(0, screen_area_->height() - top));
}

void ScreenPresenter::SetScreenMode(ScreenView::Mode mode) {
  // When the mode actually changes, the screen is placed again. With auto size on, the font then
  // follows the new size, unless the title is drawn.
  if (screen_->mode() == mode) return;
  screen_->SetMode(mode);
  PlaceScreen();
  if (session_.options().auto_size && !showing_title_) ApplyMainFont();
}

void ScreenPresenter::ClearScreen() {
  screen_->SetScreen(Screen());
}

void ScreenPresenter::ShowScreen(const Screen& screen) {
  // Screens always use normal colours, so any inversion left from the completion display is undone
  // first.
  if (inverted_) {
    inverted_ = false;
    ApplyColours();
  }
  SetScreenMode(ScreenView::Mode::kScrolling);
  // Leaving the drawn title needs the main font back, because the title font replaced it.
  if (showing_title_) ApplyMainFont();
  Screen shown = screen;
  shown.text = Quoted(screen.text);
  screen_->SetScreen(shown);
  UpdateActionRange();
}

void ScreenPresenter::ShowStartScreen(const std::string& text) {
  SetScreenMode(ScreenView::Mode::kCentred);
  if (showing_title_) ApplyMainFont();
  Screen shown;
  shown.text = Quoted(text);
  screen_->SetScreen(shown);
  UpdateActionRange();
}

void ScreenPresenter::ShowText(const std::string& text) {
  if (inverted_) {
    inverted_ = false;
    ApplyColours();
  }
  if (showing_title_) ApplyMainFont();
  Screen shown;
  // Unlike the other screens, this text skips the quotes conversion and the action-range update,
  // and the mode is left as it is.
  shown.text = text;
  screen_->SetScreen(shown);
}

void ScreenPresenter::DrawTitle() {
  RegisterTitleFont();
  SetScreenMode(ScreenView::Mode::kCentred);
  int width = screen_area_->width();
  QFont font(kTitleFamily);
  // Sizing takes two passes. A measuring height gives the name's width, and TitleFontHeight turns
  // that width into the final height. Both sizes are at least 1 pixel.
  font.setPixelSize(std::max(1, TitleMeasureHeight(width)));
  int measured = QFontMetrics(font).horizontalAdvance(ProgramName());
  font.setPixelSize(std::max(1, TitleFontHeight(width, measured)));
  screen_->ApplyTextFont(font);
  showing_title_ = true;
  Screen title;
  title.text = Quoted(kProgramName);
  screen_->SetScreen(title);
  // With automatic reading on, a single blank is spoken for the title.
  if (session_.auditory().automatic_reading) speech_.Speak(" ");
}

std::string ScreenPresenter::Quoted(std::string_view text) const {
  return ConvertQuotes(text, session_.options().fancy_quotes);
}

void ScreenPresenter::RefreshMainText() {
  Screen shown = screen_->screen();
  shown.text = Quoted(shown.text);
  // The scroll position is saved and restored, so setting the text again does not move the view.
  int scrolled = screen_->verticalScrollBar()->value();
  screen_->SetScreen(shown);
  screen_->verticalScrollBar()->setValue(scrolled);
}

void ScreenPresenter::UpdateActionRange() {
  screen_->SetActionRange(session_.run().action_floor(), session_.run().answer_count());
}

void ScreenPresenter::FocusScreen() {
  screen_->setFocus(Qt::OtherFocusReason);
}

void ScreenPresenter::ShowWrongCursor() {
  screen_->ShowWrongCursor(kWrongAnswerPause);
}

// ---------------------------------------------------------------------------------------------
// Fonts and colours

AutomaticHeight ScreenPresenter::ComputeAutomatic() {
  // The sample depends on the face only; it is measured once per face.
  const std::string& face = session_.options().main_font;
  if (sample_face_ != face) {
    QFont sample(platform::ToQString(face));
    sample.setPixelSize(kSampleHeight);
    QFontMetrics metrics(sample);
    sample_size_ = QSize(metrics.horizontalAdvance(ProgramName()), metrics.height());
    sample_face_ = face;
  }
  // The window's size counts in device pixels and the result is a height in the widget's own
  // units: with a scale factor the text then grows as the menus and dialogs do, rather than
  // filling the same share of the window.
  qreal scale = screen_->devicePixelRatioF();
  // For example, at a device pixel ratio of 1.5, a screen widget of 800 by 600 is passed as 1200
  // by 900.
  return ComputeAutomaticHeight(static_cast<int>(screen_->width() * scale),
                                static_cast<int>(screen_->height() * scale), sample_size_.width(),
                                sample_size_.height(), pixels_per_inch());
}

int ScreenPresenter::pixels_per_inch() const {
  return window_.logicalDpiY();
}

void ScreenPresenter::ApplyMainFont() {
  const TutorSettings& options = session_.options();
  // With no face set, nothing is applied, and showing_title_ keeps its value.
  if (options.main_font.empty()) return;
  if (options.auto_size) font_height_ = ComputeAutomatic().height;
  QFont font(platform::ToQString(options.main_font));
  // font_height_ can be negative (it starts at -14), so its magnitude is used, and the pixel size
  // is at least 1.
  font.setPixelSize(std::max(1, std::abs(font_height_)));
  // The font is applied whenever the title was showing, since the title font must be replaced.
  // Otherwise it is applied only when it differs from the screen's current font.
  if (showing_title_ || font != screen_->font()) screen_->ApplyTextFont(font);
  showing_title_ = false;
}

void ScreenPresenter::SetMainFont(const FontChoice& font) {
  // The session takes the face and the automatic switch first, so that ApplyMainFont reads the new
  // values. With auto size on, the height given here is replaced by the computed one.
  session_.SetMainFont(font);
  font_height_ = font.height;
  ApplyMainFont();
}

FontChoice ScreenPresenter::main_font() const {
  const TutorSettings& options = session_.options();
  return {options.main_font, font_height_, options.auto_size};
}

void ScreenPresenter::LoadFontSettings() {
  // The automatic height is computed first so that it can be passed to ReadFontHeight.
  font_height_ = ReadFontHeight(session_.settings(), ComputeAutomatic().height);
  ApplyMainFont();
}

void ScreenPresenter::ApplyColours() {
  const ColourPair& colours = session_.colours();
  screen_->setPalette(ScreenPalette(colours, inverted_, screen_->palette()));
  screen_area_->setPalette(ScreenPalette(colours, inverted_, screen_area_->palette()));
  // Answer marks get their own colours only in the normal display; when inverted, nullopt is
  // passed.
  screen_->SetAnswerMarkColours(inverted_ ? std::nullopt
                                          : std::optional<AnswerMarkColours>(MarkColours(colours)));
  window_.update();
  emit coloursApplied();
}

void ScreenPresenter::InvertColours() {
  inverted_ = true;
  ApplyColours();
}

void ScreenPresenter::RestoreFont() {
  inverted_ = false;
  ApplyColours();
  ApplyMainFont();
}

// ---------------------------------------------------------------------------------------------
// The window around the screen

void ScreenPresenter::SetBusy(bool busy) {
  if (busy == busy_) return;
  busy_ = busy;
  if (busy) {
    // The busy_ check makes each setOverrideCursor pair with exactly one restoreOverrideCursor on
    // Qt's cursor stack.
    QApplication::setOverrideCursor(Qt::WaitCursor);
  } else {
    QApplication::restoreOverrideCursor();
  }
}

void ScreenPresenter::ShowPicture(const QString& path) {
  // The picture window is created on first use. On every call it is placed again, from the
  // available screen area and the main window's frame.
  if (picture_window_ == nullptr) picture_window_ = new PictureWindow(&window_);
  QRect screen = window_.screen()->availableGeometry();
  picture_window_->setGeometry(
      ToQRect(PictureWindowPlacement(ToRect(screen), ToRect(window_.frameGeometry()))));
  picture_window_->ShowPicture(path);
}

void ScreenPresenter::PlaceBesidePictures() {
  QRect screen = window_.screen()->availableGeometry();
  window_.setGeometry(ToQRect(MainWindowBesidePictures(ToRect(screen))));
}

bool ScreenPresenter::eventFilter(QObject* watched, QEvent* event) {
  // On resize, the screen is placed again. With auto size on, the main font follows the new size,
  // unless the drawn title is showing.
  if (watched == screen_area_ && event->type() == QEvent::Resize) {
    PlaceScreen();
    if (session_.options().auto_size && !showing_title_) ApplyMainFont();
  }
  // The event is never consumed here; it always passes on to the base filter.
  return QObject::eventFilter(watched, event);
}

}  // namespace mx::ui
