/*
 * Builds the frameless start-up question with its YES, NO and Quit buttons; each button, like its
 * letter key, records an answer and accepts the dialog. The answer stays kYes until a button or
 * key sets it. Escape is swallowed, so the dialog can only be left with one of the answers. The
 * spoken form of the question is handed to the host while the dialog is built.
 */
#include "ui/moralix/last_user_dialog.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/text.h"
#include "ui/common/program_fonts.h"

namespace mx::ui {

LastUserDialog::LastUserDialog(DialogHost& host, const Identity& identity, QWidget* parent)
    : TutorDialog(host, parent) {
  // The object name differs with whether a name is stored, that is with whether NO is shown.
  setObjectName(identity.known() ? QStringLiteral("YNQ") : QStringLiteral("YQ"));
  setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
  QFont font(kVeraSerifFamily);
  font.setPointSize(14);
  setFont(font);

  auto* text = new QLabel(platform::ToQString(LastUserText(identity)), this);
  text->setWordWrap(true);
  text->setAlignment(Qt::AlignCenter);
  text->setMinimumWidth(420);
  yes_ = NamedButton(QStringLiteral("&YES"), this);
  // no_ stays nullptr without a known identity, and every later use of it checks for that.
  if (identity.known()) no_ = NamedButton(QStringLiteral("&NO"), this);
  quit_ = NamedButton(QStringLiteral("&Quit MX"), this);
  yes_->setDefault(true);
  connect(yes_, &QPushButton::clicked, this, [this] { Answered(Answer::kYes); });
  if (no_ != nullptr) connect(no_, &QPushButton::clicked, this, [this] { Answered(Answer::kNo); });
  connect(quit_, &QPushButton::clicked, this, [this] { Answered(Answer::kQuit); });

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  // A null no_ in the list is skipped, and the buttons are centred between the two stretches.
  for (QPushButton* button : {yes_, no_, quit_}) {
    if (button != nullptr) buttons->addWidget(button);
  }
  buttons->addStretch();
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(24, 20, 24, 18);
  layout->addWidget(text);
  layout->addLayout(buttons);
  host_.RememberSpoken(LastUserSpoken(identity));
}

void LastUserDialog::keyPressEvent(QKeyEvent* event) {
  // Without a title bar the buttons answer to their letters alone, too.
  if (!(event->modifiers() & (Qt::AltModifier | Qt::ControlModifier))) {
    switch (event->key()) {
      case Qt::Key_Y:
        Answered(Answer::kYes);
        return;
      case Qt::Key_N:
        // N without a NO button is still consumed, so it never reaches the base class.
        if (no_ != nullptr) Answered(Answer::kNo);
        return;
      case Qt::Key_Q:
        Answered(Answer::kQuit);
        return;
      case Qt::Key_Escape:
        return;  // one of the three answers is needed
      default:
        break;
    }
  }
  // Keys with Alt or Control, and every other key, get the base class's handling.
  TutorDialog::keyPressEvent(event);
}

void LastUserDialog::paintEvent(QPaintEvent* event) {
  TutorDialog::paintEvent(event);
  // Without a title bar, a frame in the text colour sets the window off from the screen.
  QPainter painter(this);
  painter.setPen(QPen(palette().color(QPalette::WindowText), 2));
  // The rectangle is pulled in by one pixel so the two-pixel pen stays inside the widget.
  painter.drawRect(rect().adjusted(1, 1, -1, -1));
}

void LastUserDialog::Answered(Answer answer) {
  answer_ = answer;
  // answer_ is set before accept(), so whoever reads answer() after the dialog closes sees the
  // chosen one.
  accept();
}

}  // namespace mx::ui
