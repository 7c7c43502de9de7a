/*
 * Asks for the student's first and last name in two length-limited fields. An on-screen keyboard
 * helps; its keys never take the focus and instead send real key events to whichever field had the
 * focus last. Every change to a field goes through FilterNameField, which may rewrite the text,
 * change the title or flash the dialog, and then the field's prompt is spoken. A one-second timer
 * pulls the focus back to the remembered field when it has stayed elsewhere for a while. OK hands
 * both fields and the stored identity to DecideNameEntry; on failure the dialog stays open, and it
 * stores the identity only when that decision says so.
 */
#include "ui/moralix/name_dialog.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/text.h"
#include "ui/common/palette.h"

namespace mx::ui {

namespace {

// Row 2 also gets the cap key in front; rows 0 to 2 end with <del, <- and -> in turn.
constexpr const char* kKeyRows[] = {"QWERTYUIOP", "ASDFGHJKL", "ZXCVBNM"};

// What a screen reader calls an on-screen key.
QString KeyName(const QString& caption) {
  if (caption == QStringLiteral("<del")) return QStringLiteral("Delete");
  if (caption == QStringLiteral("<-")) return QStringLiteral("Left");
  if (caption == QStringLiteral("->")) return QStringLiteral("Right");
  if (caption == QStringLiteral("cap")) return QStringLiteral("Capitals");
  return QStringLiteral("Letter %1").arg(caption);
}

}  // namespace

NameField::NameField(QWidget* parent) : QLineEdit(parent) {
  setMaxLength(static_cast<int>(kMaxNameLength));
}

void NameField::keyPressEvent(QKeyEvent* event) {
  QString typed = event->text();
  // Only a single printable character without Control or Alt counts as typing.
  bool printable = typed.size() == 1 && typed.at(0).isPrint() &&
                   !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
  // overflowed marks a typed character that would be dropped, because the field is full and no
  // selection is there to be replaced.
  if (printable && !hasSelectedText() && text().size() >= maxLength()) emit overflowed();
  QLineEdit::keyPressEvent(event);
}

NameDialog::NameDialog(DialogHost& host, Identity stored,
                       std::function<void(const Identity&)> store, QWidget* parent)
    : TutorDialog(host, parent), stored_(std::move(stored)), store_(std::move(store)) {
  setObjectName(QStringLiteral("Namet"));
  setWindowTitle(platform::ToQString(kNameDialogTitle));
  first_ = new NameField(this);
  last_ = new NameField(this);
  first_->setObjectName(QStringLiteral("first"));
  last_->setObjectName(QStringLiteral("last"));
  // remembered_ starts on the first field, so on-screen keys type there until another field gets
  // the focus.
  remembered_ = first_;
  first_->setAccessibleName(QStringLiteral("First name"));
  last_->setAccessibleName(QStringLiteral("Last name"));
  first_->setAccessibleDescription(QStringLiteral("Up to ten letters; Tab goes to the last name"));
  last_->setAccessibleDescription(QStringLiteral("Up to ten letters; Enter finishes"));

  auto* fields = new QGridLayout;
  fields->addWidget(new QLabel(QStringLiteral("First name:"), this), 0, 0);
  fields->addWidget(first_, 0, 1);
  fields->addWidget(new QLabel(QStringLiteral("Last name:"), this), 1, 0);
  fields->addWidget(last_, 1, 1);

  auto* note = new QLabel(platform::ToQString(kNameNote), this);
  note->setWordWrap(true);
  note->setFixedWidth(440);

  auto make_key = [this](const QString& caption) {
    auto* button = new QPushButton(caption, this);
    button->setAccessibleName(KeyName(caption));
    button->setFocusPolicy(Qt::NoFocus);  // typing always goes to a name field
    button->setFlat(true);
    button->setAutoDefault(false);
    // Keys with longer captions, such as "<del", are 48 pixels wide and the letters 34.
    button->setFixedSize(caption.size() > 1 ? 48 : 34, 30);
    connect(button, &QPushButton::clicked, this, [this, button] { PressKey(button->text()); });
    keys_.push_back(button);
    return button;
  };
  auto* keyboard = new QVBoxLayout;
  for (int row = 0; row < 3; ++row) {
    auto* line = new QHBoxLayout;
    // Each row is indented 14 pixels more than the one above.
    line->addSpacing(row * 14);
    if (row == 2) line->addWidget(make_key(QStringLiteral("cap")));
    for (const char* c = kKeyRows[row]; *c != '\0'; ++c) {
      QPushButton* button = make_key(QString(QChar::fromLatin1(*c)));
      letter_keys_.push_back(button);
      line->addWidget(button);
    }
    if (row == 0) line->addWidget(make_key(QStringLiteral("<del")));
    if (row == 1) line->addWidget(make_key(QStringLiteral("<-")));
    if (row == 2) line->addWidget(make_key(QStringLiteral("->")));
    line->addStretch();
    keyboard->addLayout(line);
  }
  // The caption of the cap key itself never changes; the letters show the case.
  ok_ = NamedButton(QStringLiteral("OK"), this);
  cancel_ = NamedButton(QStringLiteral("Cancel"), this);
  for (QPushButton* button : {ok_, cancel_}) button->setFocusPolicy(Qt::NoFocus);
  ok_->setDefault(true);
  connect(ok_, &QPushButton::clicked, this, &NameDialog::accept);
  connect(cancel_, &QPushButton::clicked, this, &NameDialog::reject);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ok_);
  buttons->addWidget(cancel_);

  auto* layout = new QVBoxLayout(this);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  layout->addLayout(fields);
  layout->addWidget(note);
  layout->addLayout(keyboard);
  layout->addLayout(buttons);

  // The stored name is set before textChanged is connected, so it is neither filtered nor spoken
  // at the start.
  first_->setText(platform::ToQString(stored_.first));
  last_->setText(platform::ToQString(stored_.last));
  connect(first_, &QLineEdit::textChanged, this, [this] { FilterField(first_); });
  connect(last_, &QLineEdit::textChanged, this, [this] { FilterField(last_); });
  for (NameField* field : {first_, last_}) {
    connect(field, &NameField::overflowed, this, [this] {
      setWindowTitle(platform::ToQString(kNameTenCharactersTitle));
      Flash();
    });
  }

  first_->installEventFilter(this);
  last_->installEventFilter(this);
  timer_.setInterval(1000);
  connect(&timer_, &QTimer::timeout, this, &NameDialog::TimerTick);
  timer_.start();
  // Starting at 10 means the first tick away from the field already refocuses, since 11 > 4.
  away_count_ = 10;
  // Queued, so it runs from the event loop once construction is over.
  QMetaObject::invokeMethod(this, &NameDialog::Refocus, Qt::QueuedConnection);
}

QPushButton* NameDialog::key(const QString& caption) const {
  for (QPushButton* button : keys_) {
    if (button->text() == caption) return button;
  }
  return nullptr;
}

std::string NameDialog::FieldText(const NameField* field) const {
  // Characters that CP1252 cannot hold become '?'.
  return platform::ToCp1252Lossy(field->text(), '?');
}

bool NameDialog::eventFilter(QObject* watched, QEvent* event) {
  // The remembered field is the one that had the focus last.
  if (event->type() == QEvent::FocusIn && (watched == first_ || watched == last_)) {
    remembered_ = static_cast<NameField*>(watched);
  }
  return TutorDialog::eventFilter(watched, event);
}

void NameDialog::Refocus() {
  QWidget* focus = QApplication::focusWidget();
  if (focus == first_ || focus == last_) {
    remembered_ = static_cast<NameField*>(focus);
  } else {
    remembered_->setFocus();
  }
}

void NameDialog::TimerTick() {
  // A tick with the focus on the remembered field leaves the count as it is; after each refocus,
  // five more ticks away are needed.
  if (QApplication::focusWidget() == remembered_) return;
  if (++away_count_ > 4) {
    away_count_ = 0;
    QMetaObject::invokeMethod(this, &NameDialog::Refocus, Qt::QueuedConnection);
  }
}

void NameDialog::PressKey(const QString& caption) {
  if (caption == QStringLiteral("cap")) {
    ToggleCaps();
    return;
  }
  NameField* field = remembered_;
  int key = 0;
  QString text;
  if (caption == QStringLiteral("<del")) {
    key = Qt::Key_Backspace;
  } else if (caption == QStringLiteral("<-")) {
    key = Qt::Key_Left;
  } else if (caption == QStringLiteral("->")) {
    key = Qt::Key_Right;
  } else {
    text = caps_ ? caption.toUpper() : caption.toLower();
    // The key code follows from the letter: for "c", Key_A + ('C' - 'A') gives Key_C.
    key = Qt::Key_A + (caption.toUpper().at(0).unicode() - 'A');
  }
  // Delivered as the key itself, so the field treats it exactly like typing.
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  // sendEvent delivers at once, to the remembered field even while it has no focus.
  QApplication::sendEvent(field, &press);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
  QApplication::sendEvent(field, &release);
  QMetaObject::invokeMethod(this, &NameDialog::Refocus, Qt::QueuedConnection);
}

void NameDialog::ToggleCaps() {
  caps_ = !caps_;
  for (QPushButton* button : letter_keys_) {
    // Only the letter keys change case; PressKey takes the case from caps_ alone.
    button->setText(caps_ ? button->text().toUpper() : button->text().toLower());
  }
}

void NameDialog::FilterField(NameField* field) {
  NameFilterResult result = FilterNameField(FieldText(field));
  // A text the filter leaves alone is only spoken.
  if (!result.rewrite) {
    SpeakFieldPrompt(field);
    return;
  }
  if (result.title) setWindowTitle(platform::ToQString(*result.title));
  field->setText(platform::ToQString(result.text));  // runs the filter again on the result
  // The cursor goes to the end of the rewritten text.
  field->setCursorPosition(field->text().size());
  if (result.flash) Flash();
  SpeakFieldPrompt(field);
}

void NameDialog::SpeakFieldPrompt(NameField* field) {
  host_.SpeakPrompt(SpokenNamePrompt(FieldText(field), field == last_));
}

void NameDialog::Flash() {
  // Two flashes 500 ms apart: the dialog shows its highlight colours until the second one.
  QApplication::alert(this, 500);
  // Each flash gets a new generation, so only the timer of the latest flash restores the palette.
  int generation = ++flash_generation_;
  QPalette flashed = palette();
  flashed.setColor(QPalette::Window, ToQColor(host_.colours().dialog).darker(125));
  setPalette(flashed);
  QTimer::singleShot(500, this, [this, generation] {
    if (generation == flash_generation_) setPalette(DialogPalette(host_.colours(), palette()));
  });
}

void NameDialog::accept() {
  NameEntry entry = DecideNameEntry(FieldText(first_), FieldText(last_), stored_);
  if (entry.outcome == NameEntry::Outcome::kFail) {
    if (!host_.automatic_reading()) {
      host_.ShowMessage(this, std::string(kTypeYourNamesMessage));
    }
    // The focus goes to the first field when it is empty, otherwise to the last.
    NameField* field = first_->text().isEmpty() ? first_ : last_;
    field->setFocus();
    remembered_ = field;
    SpeakFieldPrompt(field);
    return;
  }
  // Other successful outcomes close the dialog without storing, as does a missing store_.
  if (entry.outcome == NameEntry::Outcome::kStore && store_) store_(entry.identity);
  TutorDialog::accept();
}

void NameDialog::done(int result) {
  // The timer is stopped at every close, so no refocus is queued after the dialog is done.
  timer_.stop();
  TutorDialog::done(result);
}

}  // namespace mx::ui
