#include "ui/moralix/screen_layout.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <climits>
#include <cmath>

#include "platform/text.h"
#include "tutoring/answer_selection.h"

namespace mx::ui {

namespace {

// The answer's text starts after the mark, a tab, " {k} " and a second tab.
constexpr int kActionTextStart = 8;

bool IsAnswerLine(const QTextBlock& block) {
  QString start = block.text().left(kActionTextStart);
  std::string ascii = start.toLatin1().toStdString();
  return ascii.size() == kActionTextStart && ascii[7] == '\t' && IsActionLine(ascii);
}

}  // namespace

ScreenLayout::ScreenLayout(QTextDocument* document) : QPlainTextDocumentLayout(document) {}

QRectF ScreenLayout::blockBoundingRect(const QTextBlock& block) const {
  // Every block is laid out here first, so the plain layout finds it done.
  if (block.isValid() && block.layout()->lineCount() == 0) {
    const_cast<ScreenLayout*>(this)->LayOut(block);
  }
  return QPlainTextDocumentLayout::blockBoundingRect(block);
}

void ScreenLayout::documentChanged(int from, int chars_removed, int chars_added) {
  QPlainTextDocumentLayout::documentChanged(from, chars_removed, chars_added);
  // A block changed in place has been laid out plainly: lay it out again.
  QTextDocument* doc = document();
  QTextBlock block = doc->findBlock(from);
  QTextBlock last = doc->findBlock(std::max(0, from + chars_removed + chars_added - 1));
  while (block.isValid()) {
    if (block.layout()->lineCount() > 0) LayOut(block);
    if (block == last) break;
    block = block.next();
  }
}

void ScreenLayout::LayOut(const QTextBlock& block) {
  QTextDocument* doc = document();
  qreal margin = doc->documentMargin();
  qreal available = width_ > 0 ? width_ - 2 * margin : qreal(INT_MAX);
  bool answer = IsAnswerLine(block);
  QTextLayout* layout = block.layout();
  layout->setTextOption(doc->defaultTextOption());
  layout->beginLayout();
  qreal height = 0;
  qreal indent = 0;
  for (int i = 0;; ++i) {
    QTextLine line = layout->createLine();
    if (!line.isValid()) break;
    line.setLeadingIncluded(true);
    line.setLineWidth(available - indent);
    line.setPosition(QPointF(margin + indent, height));
    height += line.height();
    if (line.leading() < 0) height += std::ceil(line.leading());
    // Further lines of an answer start where its text starts on the first, unless that leaves
    // less than half of the width.
    if (i == 0 && answer && line.textLength() > kActionTextStart) {
      qreal start = line.cursorToX(kActionTextStart) - margin;
      if (start > 0 && start < available / 2) indent = start;
    }
  }
  layout->endLayout();
  int lines_before = doc->lineCount();
  const_cast<QTextBlock&>(block).setLineCount(block.isVisible() ? layout->lineCount() : 0);
  if (doc->lineCount() != lines_before) emit documentSizeChanged(documentSize());
}

}  // namespace mx::ui
