#pragma once

#include <QObject>
#include <QSize>
#include <string>
#include <string_view>

#include "preferences/font_choice.h"
#include "preferences/font_size.h"
#include "shell/tutor_session.h"
#include "ui/moralix/screen_view.h"

class QMainWindow;

namespace mx::platform {
class Speech;
}

// What the main window shows: the screen in its two modes, the title bar, the colours, the main
// font and the drawn title, and the picture window. Everything it shows comes from the engine's
// and the session's effects; it decides nothing about what comes next.
namespace mx::ui {

class PictureWindow;

class ScreenPresenter : public QObject {
  Q_OBJECT
 public:
  ScreenPresenter(QMainWindow& window, TutorSession& session, platform::Speech& speech);
  ~ScreenPresenter() override;

  ScreenView* screen_view() const { return screen_; }
  PictureWindow* picture_window() const { return picture_window_; }

  // The title text; the window title is one blank followed by it.
  const std::string& title_text() const { return title_text_; }
  void SetTitleText(const std::string& text);
  // A passing title (menu help) until RestoreTitle.
  void ShowTransientTitle(const std::string& text);
  void RestoreTitle();

  void ClearScreen();
  // A reading or problem, scrolling mode.
  void ShowScreen(const Screen& screen);
  // A centred start-up text.
  void ShowStartScreen(const std::string& text);
  // A file's text to read, in the screen's current mode, as it is (no actions, no quotes).
  void ShowText(const std::string& text);
  // The program's name drawn across the screen.
  void DrawTitle();
  bool showing_title() const { return showing_title_; }
  // The text with the quotation marks the options ask for.
  std::string Quoted(std::string_view text) const;
  // The screen's text put through the quotes conversion again (after the quotes option changed;
  // the marks come from the text's context, so fancy, plain and fancy again gives the first
  // text back).
  void RefreshMainText();

  // The main font: the stored height against the automatic one, then applied; applied again
  // (after the drawn title, or when the window or the options changed).
  void LoadFontSettings();
  void ApplyMainFont();
  int font_height() const { return font_height_; }
  // The face and height to use (the face and the automatic switch go to the session's options),
  // applied at once.
  void SetMainFont(const FontChoice& font);
  FontChoice main_font() const;
  // The automatic height for the screen as it is now, and the screen's pixels per inch.
  AutomaticHeight AutomaticFontHeight() { return ComputeAutomatic(); }
  int pixels_per_inch() const;

  // The session's colours on the screen; inverted for the completion display.
  void ApplyColours();
  void InvertColours();
  void RestoreFont();

  void ShowWrongCursor();
  void SetBusy(bool busy);
  void ShowPicture(const QString& path);
  // An item that names a picture folder: the window makes room for the pictures beside it.
  void PlaceBesidePictures();
  void FocusScreen();
  // The actions that count follow the engine (after every screen).
  void UpdateActionRange();

 signals:
  // The colours changed (the menu bar follows a dark scheme).
  void coloursApplied();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void PlaceScreen();
  void SetScreenMode(ScreenView::Mode mode);
  AutomaticHeight ComputeAutomatic();

  QMainWindow& window_;
  TutorSession& session_;
  platform::Speech& speech_;
  QWidget* screen_area_;
  ScreenView* screen_;
  PictureWindow* picture_window_ = nullptr;
  std::string title_text_;
  int font_height_ = -14;
  bool inverted_ = false;
  bool showing_title_ = false;
  bool busy_ = false;
  std::string sample_face_;  // the face the automatic-height sample was measured in
  QSize sample_size_;
};

}  // namespace mx::ui
