#include "ui/moralix/picker_dialog.h"

#include <QDialogButtonBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include "platform/text.h"

namespace mx::ui {

namespace {

constexpr char kPickerTitle[] = "Load exercise set";

}  // namespace

PickerDialog::PickerDialog(DialogHost& host, const Catalogue& catalogue, int& book_value,
                           std::string current_exercise, QWidget* parent)
    : TutorDialog(host, parent),
      catalogue_(catalogue),
      book_value_(book_value),
      current_exercise_(std::move(current_exercise)),
      spoken_prefix_(kPickerSpokenPrefix) {
  setObjectName(QStringLiteral("Sets"));
  setWindowTitle(QString::fromLatin1(kPickerTitle));
  books_ = new QListWidget(this);
  exercises_ = new QListWidget(this);
  books_->setObjectName(QStringLiteral("books"));
  exercises_->setObjectName(QStringLiteral("exercises"));
  books_->setAccessibleName(QStringLiteral("Pick book"));
  exercises_->setAccessibleName(QStringLiteral("Pick exercise"));
  exercises_->setAccessibleDescription(QStringLiteral("Enter loads the exercise set"));
  auto* buttons = new QDialogButtonBox(this);
  ok_ = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
  buttons->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole);
  ok_->setDefault(true);
  connect(buttons, &QDialogButtonBox::accepted, this, &PickerDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &PickerDialog::reject);

  auto* layout = new QGridLayout(this);
  layout->addWidget(new QLabel(QStringLiteral("Pick\nbook"), this), 0, 0, Qt::AlignTop);
  layout->addWidget(books_, 0, 1);
  layout->addWidget(new QLabel(QStringLiteral("Pick\nexercise"), this), 1, 0, Qt::AlignTop);
  layout->addWidget(exercises_, 1, 1);
  layout->addWidget(buttons, 2, 0, 1, 2);
  layout->setRowStretch(1, 3);
  books_->setMinimumWidth(420);
  books_->setFixedHeight(books_->fontMetrics().height() * 7 + 8);
  exercises_->setMinimumHeight(300);

  for (const std::string& title : catalogue_.book_titles()) {
    books_->addItem(platform::ToQString(title));
  }
  int position = Catalogue::BookPosition(book_value_);
  if (position >= 0 && position < books_->count()) {
    books_->setCurrentRow(position);
  }
  FillExercises();
  connect(books_, &QListWidget::currentRowChanged, this, &PickerDialog::BookSelected);
  connect(exercises_, &QListWidget::currentRowChanged, this, &PickerDialog::ExerciseSelected);
  connect(exercises_, &QListWidget::itemDoubleClicked, this, &PickerDialog::accept);
  books_->installEventFilter(this);
  exercises_->installEventFilter(this);
}

void PickerDialog::FillExercises() {
  QSignalBlocker blocker(exercises_);
  exercises_->clear();
  std::vector<std::string> titles = catalogue_.ExerciseTitles(book_value_);
  for (const std::string& title : titles) exercises_->addItem(platform::ToQString(title));
  if (std::optional<int> row = PreselectedExercise(titles, current_exercise_)) {
    exercises_->setCurrentRow(*row);
  } else {
    exercises_->setCurrentRow(-1);
  }
}

void PickerDialog::BookSelected() {
  int row = books_->currentRow();
  if (row < 0) return;
  std::string title = catalogue_.book_titles()[static_cast<std::size_t>(row)];
  host_.SpeakPrompt(SpokenBookText(spoken_prefix_, title));
  spoken_prefix_.clear();
  book_value_ = Catalogue::BookValue(row);
  FillExercises();
}

void PickerDialog::ExerciseSelected() {
  QListWidgetItem* item = exercises_->currentItem();
  if (item == nullptr) return;
  host_.SpeakPrompt(SpokenExerciseText(platform::ToCp1252(item->text()).value_or("")));
}

bool PickerDialog::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusIn) {
    if (watched == books_) {
      BookSelected();
    } else if (watched == exercises_) {
      if (exercises_->currentRow() < 0 && exercises_->count() > 0) {
        exercises_->setCurrentRow(0);  // speaks through the selection change
      } else {
        ExerciseSelected();
      }
    }
  }
  return TutorDialog::eventFilter(watched, event);
}

void PickerDialog::accept() {
  QListWidgetItem* item = exercises_->currentItem();
  if (item == nullptr || !item->isSelected()) {
    if (exercises_->count() > 0) exercises_->setCurrentRow(0);
    return;
  }
  std::optional<std::string> title = platform::ToCp1252(item->text());
  std::optional<std::string> set =
      title ? catalogue_.ChooseExercise(book_value_, *title) : std::nullopt;
  if (!set) return;
  chosen_set_ = set;
  TutorDialog::accept();
  host_.RememberSpoken(kPickerTitle);
}

void PickerDialog::reject() {
  TutorDialog::reject();
  host_.RememberSpoken(kPickerTitle);
}

}  // namespace mx::ui
