/*
 * Builds the font dialog and tries each face or size the user picks on the screen through
 * try_font. The face list, the editable size box and the quick buttons all lead to
 * FaceOrSizeChanged. It rebuilds the working font choice from the current face and size text and
 * passes it on. The current font is shown first without being tried.
 */
#include "ui/moralix/font_dialog.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "platform/text.h"
#include "ui/moralix/dialog_buttons.h"

namespace mx::ui {

namespace {

// The point sizes listed after the automatic entry, which is always at index 0.
constexpr int kSizes[] = {8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 32, 36, 40, 48, 60, 72};

QString AutomaticEntry(const std::string& points) {
  return QStringLiteral("Automatic (%1)").arg(platform::ToQString(points));
}

}  // namespace

FontDialog::FontDialog(DialogHost& host, Setup setup,
                       std::function<void(const FontChoice&)> try_font, QWidget* parent)
    : TutorDialog(host, parent),
      setup_(std::move(setup)),
      try_font_(std::move(try_font)),
      font_(setup_.font) {
  setObjectName(QStringLiteral("Fonts"));
  setWindowTitle(platform::ToQString(FontDialogTitle(font_.face)));

  faces_ = new QListWidget(this);
  faces_->setAccessibleName(QStringLiteral("Font"));
  for (const std::string& face : setup_.faces) faces_->addItem(platform::ToQString(face));
  auto* face_label = new QLabel(QStringLiteral("&Font (not all work well):"), this);
  face_label->setBuddy(faces_);
  faces_->setMinimumWidth(faces_->fontMetrics().averageCharWidth() * 30);
  faces_->setMinimumHeight(faces_->fontMetrics().height() * 10);

  size_ = new QComboBox(this);
  size_->setEditable(true);
  // Sizes can be typed, but typed sizes are not added to the list.
  size_->setInsertPolicy(QComboBox::NoInsert);
  size_->setAccessibleName(QStringLiteral("Size"));
  size_->addItem(AutomaticEntry(setup_.automatic_points));
  for (int points : kSizes) size_->addItem(QString::number(points));
  auto* size_label = new QLabel(QStringLiteral("&Size:"), this);
  size_label->setBuddy(size_);

  auto* quick_label = new QLabel(QStringLiteral("These work well:"), this);
  auto* quick_row = new QHBoxLayout;
  for (const QuickFont& quick : QuickFonts(setup_.mac_wrapper)) {
    auto* button = new QPushButton(platform::ToQString(quick.caption), this);
    button->setAccessibleName(button->text());
    // Not auto-default, so Enter still reaches OK instead of a quick button that has focus.
    button->setAutoDefault(false);
    std::string_view prefix = quick.prefix;
    connect(button, &QPushButton::clicked, this, [this, prefix] { QuickFace(prefix); });
    quick_row->addWidget(button);
    quick_.push_back(button);
  }

  // The current face and size, without trying them.
  if (std::optional<std::size_t> current = FindFaceByPrefix(setup_.faces, font_.face);
      current && setup_.faces[*current].size() == font_.face.size()) {
    faces_->setCurrentRow(static_cast<int>(*current));
  }
  if (font_.automatic) {
    size_->setCurrentIndex(0);
  } else {
    size_->setEditText(platform::ToQString(PointsOfHeight(font_.height, setup_.pixels_per_inch)));
  }
  // Connected only after the current face and size are set, so showing them tries nothing.
  connect(faces_, &QListWidget::currentRowChanged, this, &FontDialog::FaceOrSizeChanged);
  // activated fires only on the user's picks from the list, and textEdited covers typing.
  connect(size_, &QComboBox::activated, this, &FontDialog::FaceOrSizeChanged);
  connect(size_->lineEdit(), &QLineEdit::textEdited, this, &FontDialog::FaceOrSizeChanged);

  auto* grid = new QGridLayout;
  grid->addWidget(face_label, 0, 0, 1, 2);
  grid->addWidget(faces_, 1, 0, 1, 2);
  grid->addWidget(size_label, 2, 0);
  grid->addWidget(size_, 2, 1);
  grid->setRowStretch(1, 1);
  grid->setColumnStretch(1, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid, 1);
  layout->addWidget(quick_label);
  layout->addLayout(quick_row);
  layout->addWidget(OkCancelButtons(this));
  host_.SpeakPrompt(std::string(kFontDialogSpoken));
}

void FontDialog::QuickFace(std::string_view prefix) {
  std::optional<std::size_t> found = FindFaceByPrefix(setup_.faces, prefix);
  // A quick face not found among the faces shows a message and changes nothing.
  if (!found) {
    host_.ShowMessage(this, FontNotInstalledMessage(prefix));
    return;
  }
  // The row already chosen is left alone, and nothing is tried again.
  if (faces_->currentRow() == static_cast<int>(*found)) return;
  faces_->setCurrentRow(static_cast<int>(*found));  // tried through the list's change
  faces_->scrollToItem(faces_->currentItem());
}

void FontDialog::FaceOrSizeChanged() {
  if (QListWidgetItem* item = faces_->currentItem()) {
    // A face name with no Windows-1252 form keeps the previous face.
    font_.face = platform::ToCp1252(item->text()).value_or(font_.face);
  }
  // When the size text gives no height, the choice turns automatic and the previous height is
  // kept.
  std::optional<int> height = HeightFromPoints(
      platform::ToCp1252(size_->currentText()).value_or(""), setup_.pixels_per_inch);
  font_.automatic = !height.has_value();
  if (height) font_.height = *height;
  try_font_(font_);
}

}  // namespace mx::ui
