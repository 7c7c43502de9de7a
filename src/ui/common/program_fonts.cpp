#include "ui/common/program_fonts.h"

#include <QFile>
#include <QFontDatabase>

namespace mx::ui {

namespace {

bool Register(const char* resource, bool& done) {
  if (done) return true;
  QFile file(QString::fromLatin1(resource));
  done = file.open(QIODevice::ReadOnly) &&
         QFontDatabase::addApplicationFontFromData(file.readAll()) >= 0;
  return done;
}

}  // namespace

bool RegisterProgramFonts() {
  static bool done = false;
  return Register(":/fonts/VeraSe.ttf", done);
}

bool RegisterTitleFont() {
  static bool done = false;
  return Register(":/fonts/DX0000.ttf", done);
}

bool RegisterReportFont() {
  static bool done = false;
  return Register(":/fonts/VeraMono.ttf", done);
}

}  // namespace mx::ui
