#include "ui/moralix/quotes_dialog.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

#include "platform/text.h"
#include "preferences/quotes.h"
#include "ui/moralix/dialog_buttons.h"

namespace mx::ui {

QuotesDialog::QuotesDialog(DialogHost& host, bool fancy, std::function<void(bool)> try_quotes,
                           QWidget* parent)
    : TutorDialog(host, parent) {
  setObjectName(QStringLiteral("Quotes"));
  setWindowTitle(platform::ToQString(kQuotesDialogTitle));
  fancy_ = new QRadioButton(QStringLiteral("&Fancy quotes"), this);
  plain_ = new QRadioButton(QStringLiteral("&Plain quotes"), this);
  fancy_->setAccessibleName(QStringLiteral("Fancy quotes"));
  plain_->setAccessibleName(QStringLiteral("Plain quotes"));
  auto* group = new QButtonGroup(this);
  group->addButton(fancy_);
  group->addButton(plain_);
  (fancy ? fancy_ : plain_)->setChecked(true);
  connect(group, &QButtonGroup::buttonClicked, this,
          [this, try_quotes = std::move(try_quotes)] { try_quotes(fancy_->isChecked()); });

  auto* note = new QLabel(platform::ToQString(kQuotesDialogNote), this);
  note->setWordWrap(true);
  note->setMinimumWidth(note->fontMetrics().averageCharWidth() * 40);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(fancy_);
  layout->addWidget(plain_);
  layout->addWidget(note);
  layout->addWidget(OkCancelButtons(this));
  host_.SpeakPrompt(std::string(kQuotesDialogSpoken));
}

}  // namespace mx::ui
