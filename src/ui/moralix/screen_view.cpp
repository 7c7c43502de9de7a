/*
 * Shows the tutoring engine's screen text in a read-only QPlainTextEdit and turns keys, clicks and
 * pointer moves into chosen actions and links. The widget keeps the engine's Screen unchanged and
 * converts offsets both ways: ScreenOffset turns a display position into a screen offset, and
 * DisplayPosition turns a screen offset back. The text selection is the only highlight. Keyboard
 * handlers, TrackHover and SetScreen all set or clear it through SelectScreenRange and
 * ClearSelection, and HighlightedAction reads it back. The hover_ string is the shared state
 * between pointer tracking and clicking: TrackHover writes it, and the release and Enter handlers
 * read it.
 */
#include "ui/moralix/screen_view.h"

#include <QAbstractTextDocumentLayout>
#include <QAccessible>
#include <QCursor>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>
#include <QTimer>
#include <climits>

#include "common/window_layout.h"
#include "platform/text.h"
#include "tutoring/answer_selection.h"
#include "tutoring/screen_display.h"
#include "tutoring/selection_check.h"
#include "ui/common/palette.h"
#include "ui/moralix/screen_layout.h"

namespace mx::ui {

namespace {

// The wrong-answer cursor: a red cross.
QCursor WrongCursor() {
  // Built once, on the first call, and shared by every later call.
  static const QCursor cursor = [] {
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // A wide white stroke goes under the narrower red one, so the cross keeps an outline on dark
    // and red backgrounds alike.
    painter.setPen(QPen(QColor(255, 255, 255), 7, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(6, 6, 26, 26);
    painter.drawLine(26, 6, 6, 26);
    painter.setPen(QPen(QColor(200, 0, 0), 4, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(6, 6, 26, 26);
    painter.drawLine(26, 6, 6, 26);
    painter.end();
    // The hotspot is the centre of the 32 by 32 pixmap.
    return QCursor(pixmap, 16, 16);
  }();
  return cursor;
}

}  // namespace

ScreenView::ScreenView(QWidget* parent) : QPlainTextEdit(parent) {
  auto* text = new QTextDocument(this);
  // The custom layout must be installed before the document is handed to the view, so the first
  // layout pass already uses it.
  layout_ = new ScreenLayout(text);
  text->setDocumentLayout(layout_);
  setDocument(text);
  setReadOnly(true);
  setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  // A zero-width caret hides the insertion point, while the selection still shows as the
  // highlight.
  setCursorWidth(0);
  setFrameShape(QFrame::NoFrame);
  setUndoRedoEnabled(false);
  setMouseTracking(true);
  // Tracking on the viewport is what delivers move events with no button held, which TrackHover
  // depends on.
  viewport()->setMouseTracking(true);
  setContextMenuPolicy(Qt::NoContextMenu);
  setAutoFillBackground(true);
  // Centred is the starting mode; this also sets the alignment and wrap options on the new
  // document.
  SetMode(Mode::kCentred);
  UpdateCursorShape();
  setAccessibleName(QStringLiteral("Moralix screen"));
  setAccessibleDescription(
      QStringLiteral("The current reading or problem. Type the number of an answer, or move to "
                     "it with the arrow keys and press Enter; Escape reads it again"));
}

void ScreenView::SetScreen(const Screen& screen) {
  screen_ = screen;
  setPlainText(platform::ToQString(DisplayText(screen_.text)));
  // Scrolling to the top comes before ClearSelection, so the caret lands on the first block.
  verticalScrollBar()->setValue(0);
  hover_ = " ";
  // A new screen also drops a pending click suppression from an earlier resize.
  just_resized_ = false;
  ignore_release_ = false;
  ClearSelection();
  UpdateCursorShape();
  // A screen reader reads from the caret: a new screen puts it at the start, so the reader
  // announces the new problem or the feedback after an answer.
  if (QAccessible::isActive()) {
    QAccessibleTextCursorEvent moved(this, 0);
    QAccessible::updateAccessibility(&moved);
  }
  // The extra selections hold cursors into the replaced text, so they are rebuilt after
  // setPlainText.
  MarkAnswers();
}

void ScreenView::SetAnswerMarkColours(std::optional<AnswerMarkColours> colours) {
  mark_colours_ = colours;
  MarkAnswers();
}

// For each line that starts with ">" or "x" and then a tab, two extra selections are added: a
// full-width background for the whole line and a heavy, coloured mark character. For example,
// ">\tYes" gets the right_line background and a right_mark ">". An empty list is still applied
// when colours are off, so earlier marks are removed.
void ScreenView::MarkAnswers() {
  QList<QTextEdit::ExtraSelection> marks;
  if (mark_colours_) {
    for (QTextBlock block = document()->firstBlock(); block.isValid(); block = block.next()) {
      QString line = block.text();
      // Lines shorter than two characters are skipped before line.at(1) is read.
      if (line.size() < 2 || line.at(1) != QLatin1Char('\t')) continue;
      bool right = line.at(0) == QLatin1Char('>');
      if (!right && line.at(0) != QLatin1Char('x')) continue;
      QTextEdit::ExtraSelection whole;
      whole.cursor = QTextCursor(block);
      whole.cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
      whole.format.setBackground(
          ToQColor(right ? mark_colours_->right_line : mark_colours_->wrong_line));
      whole.format.setProperty(QTextFormat::FullWidthSelection, true);
      marks.append(whole);
      QTextEdit::ExtraSelection mark;
      mark.cursor = QTextCursor(block);
      mark.cursor.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
      mark.format.setForeground(
          ToQColor(right ? mark_colours_->right_mark : mark_colours_->wrong_mark));
      mark.format.setFontWeight(QFont::Black);
      marks.append(mark);
    }
  }
  setExtraSelections(marks);
}

void ScreenView::SetMode(Mode mode) {
  mode_ = mode;
  QTextOption option = document()->defaultTextOption();
  option.setAlignment(mode == Mode::kCentred ? Qt::AlignHCenter : Qt::AlignLeft);
  // Wrapping anywhere keeps a long unbroken word from widening the line past the viewport.
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  document()->setDefaultTextOption(option);
  // A centred screen never scrolls; a scrolling screen shows the bar only when the text overflows.
  setVerticalScrollBarPolicy(mode == Mode::kCentred ? Qt::ScrollBarAlwaysOff
                                                    : Qt::ScrollBarAsNeeded);
}

void ScreenView::SetActionRange(int floor, int count) {
  floor_ = floor;
  count_ = count;
}

void ScreenView::ApplyTextFont(const QFont& font) {
  setFont(font);
  document()->setDefaultFont(font);
  setViewportMargins(10, 0, 10, 0);
  QFontMetrics metrics(font);
  // At least 1, because VisibleLines divides by it.
  line_height_ = std::max(1, metrics.height());
  // The pointer's tolerance around a link is the width of two characters of this font.
  link_margin_ = metrics.horizontalAdvance(QStringLiteral("aa"));
  setTabStopDistance(2.0 * metrics.averageCharWidth());
}

int ScreenView::HighlightedAction() const {
  QTextCursor cursor = textCursor();
  if (!cursor.hasSelection()) return kNoHighlight;
  // The selection is in display positions and must be turned into screen offsets before the
  // engine's action offsets can be compared with it.
  int start = ScreenOffset(screen_.text, cursor.selectionStart());
  int end = ScreenOffset(screen_.text, cursor.selectionEnd());
  return mx::HighlightedAction(screen_.text, start, end - start);
}

void ScreenView::HighlightAction(int k, bool park_pointer) {
  // The pointer is moved off the text so the next move event does not reselect whatever lies under
  // it. hover_ is reset so that Enter does not choose a stale link.
  if (park_pointer && parking_) {
    hover_ = " ";
    QCursor::setPos(parking_());
  }
  // Any k outside 0..9, or one whose offset is kNoAction, removes the highlight.
  if (k > 98 || k < 0 || k > 9 || screen_.action_offsets[k] == kNoAction) {
    ClearSelection();
  } else {
    SelectScreenRange(screen_.action_offsets[k], 5);
  }
  UpdateCursorShape();
}

void ScreenView::RemoveStraySelection() {
  QTextCursor cursor = textCursor();
  if (!cursor.hasSelection()) return;
  int start = ScreenOffset(screen_.text, cursor.selectionStart());
  int end = ScreenOffset(screen_.text, cursor.selectionEnd());
  if (IsStraySelection(screen_.text, start, end - start)) ClearSelection();
}

void ScreenView::SelectScreenRange(int offset, int length) {
  QTextCursor cursor(document());
  // The anchor goes to the start and the caret to the end, both converted from screen offsets.
  cursor.setPosition(DisplayPosition(screen_.text, offset));
  cursor.setPosition(DisplayPosition(screen_.text, offset + length), QTextCursor::KeepAnchor);
  setTextCursor(cursor);
}

void ScreenView::ClearSelection() {
  // The caret goes to the start of the first visible line, so nothing scrolls.
  QTextCursor cursor(document());
  cursor.setPosition(firstVisibleBlock().isValid() ? firstVisibleBlock().position() : 0);
  setTextCursor(cursor);
}

void ScreenView::SetHover(std::string hover) {
  hover_ = std::move(hover);
  UpdateCursorShape();
}

void ScreenView::UpdateCursorShape() {
  // While the wrong-answer cross shows, hover changes leave it in place; the timer in
  // ShowWrongCursor restores the usual shape.
  if (wrong_cursor_) return;
  viewport()->setCursor(hover_ != " " ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void ScreenView::ShowWrongCursor(int milliseconds) {
  wrong_cursor_ = true;
  viewport()->setCursor(WrongCursor());
  // The timer's lambda has this as its context object, so it does not run after the view is
  // destroyed.
  QTimer::singleShot(milliseconds, this, [this] {
    wrong_cursor_ = false;
    UpdateCursorShape();
  });
}

int ScreenView::VisibleLines() const {
  // Counts whole lines only: a 200-pixel viewport with 16-pixel lines gives 12.
  return viewport()->height() / line_height_;
}

int ScreenView::RemainingLines() const {
  // Lines not yet scrolled past, counted from the scroll bar's current value.
  return document()->lineCount() - verticalScrollBar()->value();
}

void ScreenView::ScrollBy(int lines) {
  QScrollBar* bar = verticalScrollBar();
  bar->setValue(bar->value() + lines);
}

void ScreenView::keyPressEvent(QKeyEvent* event) {
  // The base class never receives keys, so its own caret and selection movement never runs. Every
  // key is either handled here or ignored.
  switch (event->key()) {
    case Qt::Key_PageUp:
      verticalScrollBar()->triggerAction(QAbstractSlider::SliderPageStepSub);
      return;
    case Qt::Key_PageDown:
      ScrollBy(ScrollLines(ScrollKey::kPageDown, VisibleLines(), RemainingLines()));
      return;
    case Qt::Key_End:
      ScrollBy(ScrollLines(ScrollKey::kEnd, VisibleLines(), RemainingLines()));
      return;
    case Qt::Key_Home:
      ScrollBy(ScrollLines(ScrollKey::kHome, VisibleLines(), RemainingLines()));
      return;
    // Left and Right scroll by one line rather than moving a caret.
    case Qt::Key_Left:
      ScrollBy(ScrollLines(ScrollKey::kLineUp, VisibleLines(), RemainingLines()));
      return;
    case Qt::Key_Right:
      ScrollBy(ScrollLines(ScrollKey::kLineDown, VisibleLines(), RemainingLines()));
      return;
    case Qt::Key_Up:
      HighlightAction(HighlightUp(HighlightedAction(), floor_, count_));
      return;
    // Space steps through the actions the same way Down does.
    case Qt::Key_Down:
    case Qt::Key_Space:
      HighlightAction(HighlightDown(HighlightedAction(), floor_, count_));
      return;
    case Qt::Key_Escape:
      HighlightAction(kRemoveHighlight);
      emit readRequested();
      return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      // A link under the pointer takes precedence over a highlighted action. A hover of two or
      // more characters is a link.
      if (hover_.size() >= 2) {
        emit linkChosen(hover_);
      } else if (int h = HighlightedAction(); h >= 0) {
        emit actionChosen(h, true);
      }
      return;
    default:
      break;
  }
  if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) {
    // Ignoring the event passes it to the parent window.
    event->ignore();  // menu shortcuts and accelerators
    return;
  }
  QString text = event->text();
  // Only keys that produce exactly one character can name an action.
  if (text.size() != 1) return;
  std::optional<int> digit = DigitOfKey(static_cast<char>(text.at(0).toLatin1()));
  // A digit outside floor..count does nothing, not even a highlight.
  if (!digit || !ActionInRange(*digit, floor_, count_)) return;
  HighlightAction(*digit);
  emit actionChosen(*digit, true);
}

void ScreenView::mousePressEvent(QMouseEvent* event) {
  // The mouse never selects text; a press only ends the suppression after a resize, and the
  // click it begins is the one that is ignored.
  if (event->button() == Qt::LeftButton) {
    ignore_release_ = just_resized_;
    just_resized_ = false;
  }
  // Not calling the base class is what keeps the mouse from selecting text.
  event->accept();
}

void ScreenView::mouseReleaseEvent(QMouseEvent* event) {
  event->accept();
  // The context menu is requested from the release here, because contextMenuEvent swallows the
  // usual route.
  if (event->button() == Qt::RightButton) {
    emit contextMenuWanted(event->globalPosition().toPoint());
    return;
  }
  if (event->button() != Qt::LeftButton) return;
  // Both flags are checked because a resize may be reported between the press and the release. The
  // click is dropped and the suppression ends.
  if (ignore_release_ || just_resized_) {
    ignore_release_ = false;
    just_resized_ = false;
    return;
  }
  // clicked is emitted for every left click that is not suppressed, before any choice.
  emit clicked();
  if (hover_.size() >= 2) {
    emit linkChosen(hover_);
  } else if (hover_ != " ") {
    // A one-character hover other than " " is an action digit; it is chosen only inside
    // floor..count.
    int digit = hover_[0] - '0';
    if (ActionInRange(digit, floor_, count_)) emit actionChosen(digit, false);
  }
}

void ScreenView::mouseDoubleClickEvent(QMouseEvent* event) {
  // A double click counts as a second press, so its release acts like a click, and the base
  // class's word selection never runs.
  mousePressEvent(event);
}

void ScreenView::mouseMoveEvent(QMouseEvent* event) {
  event->accept();
  // Without focus the pointer highlights nothing.
  if (hasFocus()) TrackHover(event->position().toPoint());
}

void ScreenView::TrackHover(const QPoint& position) {
  if (position.y() < 0) return;
  QTextBlock block = cursorForPosition(position).block();
  QRectF rect = blockBoundingGeometry(block).translated(contentOffset());
  // A pointer inside the viewport but not over a block, for example below the last line, counts as
  // hovering over nothing.
  if (!block.isValid() || position.y() < rect.top() || position.y() >= rect.bottom()) {
    SetHover(" ");
    if (textCursor().hasSelection()) ClearSelection();
    return;
  }
  int line_start = 0;
  // The block number indexes the screen text's lines; line_start receives that line's screen
  // offset, used below to turn the result back into a selection.
  std::string_view line = LineNumber(screen_.text, block.blockNumber(), &line_start);
  QTextLayout* layout = block.layout();
  QPointF local = QPointF(position) - rect.topLeft();
  int mouse_line = 0;
  // Picks the last visual line whose top is at or above the pointer. With lines at y 0, 16 and 32
  // and a local y of 20, mouse_line is 1.
  for (int i = 0; i < layout->lineCount(); ++i) {
    if (local.y() >= layout->lineAt(i).y()) mouse_line = i;
  }
  // Widths are measured where the link starts; a link that starts on an earlier visual line of
  // a wrapped line lies wholly to the left of the mouse, one on a later line to its right.
  auto measure = [layout, mouse_line](std::string_view prefix) {
    int at = static_cast<int>(prefix.size());
    QTextLine text_line = layout->lineForTextPosition(at);
    // A position with no layout line counts as lying to the right of the pointer.
    if (!text_line.isValid()) return INT_MAX / 4;
    if (text_line.lineNumber() < mouse_line) return INT_MIN / 4;
    if (text_line.lineNumber() > mouse_line) return INT_MAX / 4;
    return static_cast<int>(text_line.cursorToX(at));
  };
  HoverResult result = HoverOnLine(line, static_cast<int>(local.x()), measure, link_margin_);
  if (result.hover.size() >= 2) {
    SetHover(result.hover);
    // The link text is selected from its start within the line.
    SelectScreenRange(line_start + result.link_start, static_cast<int>(result.hover.size()));
  } else if (result.hover != " ") {
    SetHover(result.hover);
    int k = result.hover[0] - '0';
    // Reselecting only on a change avoids resetting the cursor on every move over the same action.
    // The range starts after the line's first two characters.
    if (HighlightedAction() != k) SelectScreenRange(line_start + 2, 5);
  } else {
    SetHover(" ");
    if (textCursor().hasSelection()) ClearSelection();
  }
}

void ScreenView::focusInEvent(QFocusEvent* event) {
  // Gaining or losing focus leaves no hover and no highlight, so a later Enter chooses nothing
  // stale.
  QPlainTextEdit::focusInEvent(event);
  SetHover(" ");
  ClearSelection();
}

void ScreenView::focusOutEvent(QFocusEvent* event) {
  QPlainTextEdit::focusOutEvent(event);
  SetHover(" ");
  ClearSelection();
}

void ScreenView::contextMenuEvent(QContextMenuEvent* event) {
  // Accepted without a menu; the menu is requested from mouseReleaseEvent instead.
  event->accept();
}

void ScreenView::resizeEvent(QResizeEvent* event) {
  // The layout's width is set before the base class relayouts, so the new wrapping uses the new
  // width.
  layout_->SetWidth(viewport()->width());
  QPlainTextEdit::resizeEvent(event);
}

void ScreenView::wheelEvent(QWheelEvent* event) {
  // Ctrl with the wheel belongs to the volume, never to zooming the text.
  if (event->modifiers() & Qt::ControlModifier) {
    // Ignored, the event goes on to the parent.
    event->ignore();
    return;
  }
  QPlainTextEdit::wheelEvent(event);
}

}  // namespace mx::ui
