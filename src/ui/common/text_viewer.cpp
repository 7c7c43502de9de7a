#include "ui/common/text_viewer.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>
#include <QVBoxLayout>

#include "online/viewer_links.h"
#include "platform/text.h"
#include "ui/common/palette.h"

namespace mx::ui {

LinkTextField::LinkTextField(platform::UrlOpener& urls, QWidget* parent)
    : QPlainTextEdit(parent), urls_(urls) {
  setReadOnly(true);
  setMouseTracking(true);
  viewport()->setMouseTracking(true);
  setTextInteractionFlags(Qt::TextSelectableByKeyboard);
  setCursorWidth(0);
  setAccessibleName(QStringLiteral("Text"));
}

void LinkTextField::TrackPointer(QPoint point) {
  int line_height = fontMetrics().lineSpacing();
  int first_visible = firstVisibleBlock().isValid() ? verticalScrollBar()->value() : 0;
  std::optional<int> line = LineUnderPointer(first_visible, point.y(), 0, line_height);
  link_.reset();
  if (line) {
    // Lines are the field's visual lines: a wrapped paragraph has several.
    QTextCursor cursor = cursorForPosition(QPoint(0, point.y()));
    QTextBlock block = cursor.block();
    if (block.isValid()) {
      QTextLine text_line = block.layout()->lineForTextPosition(cursor.positionInBlock());
      QString text = text_line.isValid()
                         ? block.text().mid(text_line.textStart(), text_line.textLength())
                         : block.text();
      link_ = LinkOnLine(platform::ToCp1252Lossy(text, '?'));
    }
  }
  UpdateCursor();
}

void LinkTextField::UpdateCursor() {
  viewport()->setCursor(link_ && hasFocus() ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void LinkTextField::mouseMoveEvent(QMouseEvent* event) {
  TrackPointer(event->position().toPoint());
}

void LinkTextField::mousePressEvent(QMouseEvent* event) {
  // Swallowed: the viewer's text is not for selecting with the mouse.
  setFocus(Qt::MouseFocusReason);
  event->accept();
}

void LinkTextField::mouseReleaseEvent(QMouseEvent* event) {
  event->accept();
  if (event->button() != Qt::LeftButton) return;
  TrackPointer(event->position().toPoint());
  if (!link_) return;
  std::string link = *link_;
  link_.reset();
  viewport()->setCursor(Qt::WaitCursor);
  urls_.Open(QUrl(platform::ToQString(link)));
}

void LinkTextField::focusInEvent(QFocusEvent* event) {
  QPlainTextEdit::focusInEvent(event);
  link_.reset();
  viewport()->setCursor(Qt::ArrowCursor);
}

TextViewer::TextViewer(DialogHost& host, platform::UrlOpener& urls, const ViewerText& text,
                       QWidget* parent)
    : ProgramDialog(host, parent) {
  setWindowTitle(platform::ToQString(text.title));
  setSizeGripEnabled(true);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(4, 0, 0, 0);
  field_ = new LinkTextField(urls, this);
  field_->setAccessibleName(platform::ToQString(text.title));
  field_->setPlainText(platform::ToQString(text.text));
  QPalette palette = field_->palette();
  if (text.dialog_colours) {
    palette = DialogPalette(host.colours(), palette);
    palette.setColor(QPalette::Base, ToQColor(host.colours().dialog));
    palette.setColor(QPalette::Text, ToQColor(kDialogTextColour));
  } else {
    palette.setColor(QPalette::Base, ToQColor(host.colours().dialog));
    palette.setColor(QPalette::Text, Qt::black);
  }
  field_->setPalette(palette);
  field_->setFrameShape(QFrame::NoFrame);
  layout->addWidget(field_);
  field_->moveCursor(QTextCursor::Start);
  field_->setFocus();
  host.SpeakPrompt(text.spoken + " " + text.text);
}

void TextViewer::SizeToWorkArea() {
  QScreen* screen = host_.host_window() != nullptr ? host_.host_window()->screen()
                                                   : QGuiApplication::primaryScreen();
  if (screen != nullptr) {
    QRect area = screen->availableGeometry();
    resize(area.width() * 7 / 10, area.height() * 7 / 10);
  }
  PlaceOverMainWindow();
}

void TextViewer::showEvent(QShowEvent* event) {
  ProgramDialog::showEvent(event);
  if (!sized_) {
    sized_ = true;
    SizeToWorkArea();
  }
}

}  // namespace mx::ui
