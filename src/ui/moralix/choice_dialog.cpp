/*
 * Shows a wrapped question, an optional check box and one button per answer in a right-aligned
 * row. A button click records that button's index and accepts the dialog, while reject records
 * escape_answer, and answer_ holds escape_answer until either happens. The question is passed to
 * the host's RememberSpoken once the dialog is built.
 */
#include "ui/moralix/choice_dialog.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/text.h"

namespace mx::ui {

namespace {

// A control's name for screen readers: its text without the "&" that marks its key.
QString Spoken(std::string_view text) {
  // For example, "&Yes" becomes "Yes".
  return platform::ToQString(text).remove(QLatin1Char('&'));
}

}  // namespace

ChoiceDialog::ChoiceDialog(DialogHost& host, const std::string& question,
                           const std::vector<std::string_view>& answers, int escape_answer,
                           std::string_view check_box, QWidget* parent)
    : TutorDialog(host, parent),
      question_(question),
      escape_answer_(escape_answer),
      answer_(escape_answer) {
  setWindowTitle(QStringLiteral("Moralix"));
  auto* text = new QLabel(platform::ToQString(question), this);
  text->setWordWrap(true);
  text->setMinimumWidth(420);
  text->setAccessibleName(Spoken(question));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(20, 18, 20, 16);
  layout->addWidget(text);
  // An empty check_box text leaves check_box_ null, and checked() then returns false.
  if (!check_box.empty()) {
    check_box_ = new QCheckBox(platform::ToQString(check_box), this);
    check_box_->setAccessibleName(Spoken(check_box));
    layout->addWidget(check_box_);
  }
  auto* row = new QHBoxLayout;
  row->addStretch();
  for (std::size_t i = 0; i < answers.size(); ++i) {
    auto* button = new QPushButton(platform::ToQString(answers[i]), this);
    button->setAccessibleName(Spoken(answers[i]));
    int index = static_cast<int>(i);
    // index is captured by value, so each button reports its own position in answers.
    connect(button, &QPushButton::clicked, this, [this, index] {
      answer_ = index;
      accept();
    });
    row->addWidget(button);
    buttons_.push_back(button);
  }
  // The first answer becomes the default button that Enter presses; with no answers there is no
  // default.
  if (!buttons_.empty()) buttons_.front()->setDefault(true);
  layout->addLayout(row);
  host_.RememberSpoken(question);
}

bool ChoiceDialog::checked() const {
  return check_box_ != nullptr && check_box_->isChecked();
}

void ChoiceDialog::reject() {
  // Escape and the close box both come here, so they report escape_answer_ whatever was recorded
  // before.
  answer_ = escape_answer_;
  TutorDialog::reject();
}

}  // namespace mx::ui
