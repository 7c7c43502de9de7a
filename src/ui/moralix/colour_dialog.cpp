/*
 * Builds two radio-button groups whose button ids are the 1-based saturation and scheme numbers
 * themselves, so checkedId is exactly what scheme() and saturation() return. A click in either
 * group passes both current ids to try_colours and repaints the dialog from the colours it
 * returns. Keeping or undoing the choice is left to whoever created the dialog.
 */
#include "ui/moralix/colour_dialog.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

#include "platform/text.h"
#include "ui/common/palette.h"
#include "ui/moralix/dialog_buttons.h"

namespace mx::ui {

namespace {

// The schemes stand in two columns of this many.
constexpr int kSchemeRows = 6;

}  // namespace

ColourDialog::ColourDialog(DialogHost& host, int scheme, int saturation,
                           std::function<ColourPair(int, int)> try_colours, QWidget* parent)
    : TutorDialog(host, parent), try_colours_(std::move(try_colours)) {
  setObjectName(QStringLiteral("Colors"));
  setWindowTitle(platform::ToQString(ColourDialogTitle(scheme, saturation)));
  auto make_radio = [this](QButtonGroup& group, int id, std::string_view name) {
    auto* radio = new QRadioButton(platform::ToQString(name), this);
    radio->setAccessibleName(radio->text());
    group.addButton(radio, id);
    return radio;
  };

  auto* depth = new QGroupBox(QStringLiteral("Saturation"), this);
  auto* depth_layout = new QVBoxLayout(depth);
  // The ids run from 1 to kSaturationCount, the same as the saturation numbers.
  for (int s = 1; s <= kSaturationCount; ++s) {
    depth_layout->addWidget(make_radio(saturations_, s, SaturationName(s)));
  }
  depth_layout->addStretch();

  auto* colours = new QGroupBox(QStringLiteral("Colors"), this);
  auto* colours_layout = new QGridLayout(colours);
  for (int k = 1; k <= kSchemeCount; ++k) {
    // Fills the first column from top to bottom, then the second: scheme 7 goes to row 0, column
    // 1, and scheme 11 to row 4, column 1.
    colours_layout->addWidget(make_radio(schemes_, k, SchemeName(k)), (k - 1) % kSchemeRows,
                              (k - 1) / kSchemeRows);
  }

  // The Correct functions make sure an out-of-range number still picks an existing button.
  // setChecked does not emit idClicked, so nothing is tried when the dialog opens.
  saturations_.button(CorrectSaturation(saturation))->setChecked(true);
  schemes_.button(CorrectScheme(scheme))->setChecked(true);
  // A click (or Space, or an arrow key) applies the choice; on the random scheme every click
  // draws new colours.
  connect(&saturations_, &QButtonGroup::idClicked, this, &ColourDialog::Choose);
  connect(&schemes_, &QButtonGroup::idClicked, this, &ColourDialog::Choose);

  auto* choices = new QHBoxLayout;
  choices->addWidget(depth);
  choices->addWidget(colours, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(choices);
  layout->addWidget(OkCancelButtons(this));
  host_.SpeakPrompt(std::string(kColourDialogSpoken));
}

void ColourDialog::Choose() {
  ColourPair colours = try_colours_(scheme(), saturation());
  // Only the dialog's own palette is set here, built by DialogPalette from the returned colours
  // and the current palette.
  setPalette(DialogPalette(colours, palette()));
}

}  // namespace mx::ui
