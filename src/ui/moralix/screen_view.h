#pragma once

#include <QPlainTextEdit>
#include <functional>
#include <optional>
#include <string>

#include "preferences/colours.h"
#include "tutoring/screen_text.h"

// The screen: a read-only text view that shows every reading, problem and message, and turns
// the student's keys and clicks into chosen actions and links. It holds the screen text exactly
// as the engine composed it (Windows-1252, CR LF, action offsets) and shows it with one
// character per line break; offsets are translated both ways.
namespace mx::ui {

class ScreenLayout;

class ScreenView : public QPlainTextEdit {
  Q_OBJECT
 public:
  enum class Mode { kCentred, kScrolling };

  explicit ScreenView(QWidget* parent = nullptr);

  // The text and its action offsets; removes the highlight and the hover, scrolls to the top.
  void SetScreen(const Screen& screen);
  const Screen& screen() const { return screen_; }

  void SetMode(Mode mode);
  Mode mode() const { return mode_; }

  // The actions that count: floor..count (floor 1 while the problem is still being scored).
  void SetActionRange(int floor, int count);

  // The action whose five characters are selected, or kNoHighlight.
  int HighlightedAction() const;
  // Selects action k's five characters (k > 98: removes the highlight). With park_pointer (a
  // highlight made with the keyboard) the mouse pointer first moves where it hovers over no text.
  void HighlightAction(int k, bool park_pointer = true);
  // The timer's check: removes a selection that is neither an action nor a link.
  void RemoveStraySelection();

  // " " when nothing is under the mouse, a digit over an action line, or the link text.
  const std::string& hover() const { return hover_; }

  // The colours of answered lines (right ">" and wrong "x"); nullopt: not coloured.
  void SetAnswerMarkColours(std::optional<AnswerMarkColours> colours);

  // The main font: face, pixel height, the margins and tab stops that go with it.
  void ApplyTextFont(const QFont& font);
  int line_height() const { return line_height_; }
  int link_margin() const { return link_margin_; }

  // After a size change of the main window the next click does nothing.
  void SetJustResized() { just_resized_ = true; }
  // Where the mouse pointer goes when the keyboard highlights an action (global position).
  void SetPointerParking(std::function<QPoint()> parking) { parking_ = std::move(parking); }
  // Shows the wrong-answer cursor for the given time.
  void ShowWrongCursor(int milliseconds);

 signals:
  // An action the student chose: a digit key or a click within the action range, or Enter on
  // the highlighted action (the engine ignores an action that does not apply).
  void actionChosen(int digit, bool by_keyboard);
  // A link the student clicked or entered (Windows-1252).
  void linkChosen(const std::string& link);
  // Any left click on the screen (stops the completion music).
  void clicked();
  // Escape: the highlight is removed and the current problem is to be read aloud.
  void readRequested();
  // The right button was released here.
  void contextMenuWanted(const QPoint& global_position);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void MarkAnswers();
  void TrackHover(const QPoint& position);
  void SetHover(std::string hover);
  void UpdateCursorShape();
  void SelectScreenRange(int offset, int length);
  void ClearSelection();
  void ScrollBy(int lines);
  int VisibleLines() const;
  int RemainingLines() const;

  Screen screen_;
  Mode mode_ = Mode::kCentred;
  int floor_ = 0;
  int count_ = 0;
  std::string hover_ = " ";
  bool just_resized_ = false;
  bool ignore_release_ = false;
  bool wrong_cursor_ = false;
  int line_height_ = 16;
  int link_margin_ = 16;
  std::function<QPoint()> parking_;
  std::optional<AnswerMarkColours> mark_colours_;
  ScreenLayout* layout_;
};

}  // namespace mx::ui
