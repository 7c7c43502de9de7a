#include "ui/common/program_fonts.h"

#include <QFile>
#include <QFontDatabase>

namespace mx::ui {

int RegisterProgramFonts() {
  int registered = 0;
  for (const char* resource : {":/fonts/DX0000.ttf", ":/fonts/VeraSe.ttf"}) {
    QFile file(QString::fromLatin1(resource));
    if (!file.open(QIODevice::ReadOnly)) continue;
    if (QFontDatabase::addApplicationFontFromData(file.readAll()) >= 0) ++registered;
  }
  return registered;
}

}  // namespace mx::ui
