#pragma once

#include <QPlainTextDocumentLayout>

// The screen's text layout: plain text as QPlainTextEdit lays it out, except that an action line
// (an answer, "{1} ...") that wraps continues under its text instead of at the left margin, so a
// long answer reads as one indented paragraph. The text itself and its offsets are untouched.
namespace mx::ui {

class ScreenLayout : public QPlainTextDocumentLayout {
  Q_OBJECT
 public:
  explicit ScreenLayout(QTextDocument* document);

  QRectF blockBoundingRect(const QTextBlock& block) const override;

  // The width lines are broken at: the view's viewport width (as the plain layout is told it),
  // set before each resize of the view is handled.
  void SetWidth(qreal width) { width_ = width; }

 protected:
  void documentChanged(int from, int chars_removed, int chars_added) override;

 private:
  void LayOut(const QTextBlock& block);

  qreal width_ = 0;
};

}  // namespace mx::ui
