#include "platform/program_modules.h"

#include <QCoreApplication>
#include <QLibrary>

namespace mx::platform {

QFunctionPointer LoadProgramModule(const QString& name, const char* symbol, QString* error) {
  const QString folder = QCoreApplication::applicationDirPath();
  const QString candidates[] = {folder + QLatin1Char('/') + name,
                                folder + QStringLiteral("/" MX_MODULE_DIR "/") + name};
  QString first_error;
  for (const QString& candidate : candidates) {
    QLibrary library(candidate);
    if (QFunctionPointer found = library.resolve(symbol)) return found;
    if (first_error.isEmpty()) first_error = library.errorString();
  }
  if (error != nullptr) *error = first_error;
  return nullptr;
}

}  // namespace mx::platform
