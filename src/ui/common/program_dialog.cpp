#include "ui/common/program_dialog.h"

#include <QShortcut>

#include "ui/common/dialog_placement.h"
#include "ui/common/palette.h"
#include "ui/common/program_fonts.h"

namespace mx::ui {

QPushButton* NamedButton(const QString& caption, QWidget* parent) {
  auto* button = new QPushButton(caption, parent);
  button->setAccessibleName(QString(caption).remove(QLatin1Char('&')).simplified());
  return button;
}

ProgramDialog::ProgramDialog(DialogHost& host, QWidget* parent) : QDialog(parent), host_(host) {
  setPalette(DialogPalette(host_.colours(), palette()));
  setAutoFillBackground(true);
  QFont vera(kVeraSerifFamily);
  vera.setPointSize(font().pointSize());
  setFont(vera);
  struct AltKey {
    Qt::Key key;
    char character;
  };
  static constexpr AltKey kKeys[] = {
      {Qt::Key_Backspace, '\b'}, {Qt::Key_Minus, '-'}, {Qt::Key_Equal, '='}, {Qt::Key_0, '0'},
      {Qt::Key_1, '1'},          {Qt::Key_2, '2'},     {Qt::Key_3, '3'},     {Qt::Key_4, '4'},
      {Qt::Key_5, '5'},          {Qt::Key_6, '6'},     {Qt::Key_7, '7'},     {Qt::Key_8, '8'},
  };
  for (const AltKey& key : kKeys) {
    auto* shortcut = new QShortcut(QKeySequence(Qt::ALT | key.key), this);
    char character = key.character;
    connect(shortcut, &QShortcut::activated, this,
            [this, character] { host_.HandleDialogAltKey(this, character); });
  }
}

void ProgramDialog::PlaceOverMainWindow() {
  PlaceDialog(this, host_.host_window(), host_.startup_phase());
}

void ProgramDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  PlaceOverMainWindow();
  if (!registered_) {
    registered_ = true;
    host_.DialogOpened(this);
  }
}

void ProgramDialog::done(int result) {
  if (registered_) {
    registered_ = false;
    host_.DialogClosed(this);
  }
  QDialog::done(result);
}

}  // namespace mx::ui
