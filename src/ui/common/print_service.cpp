#include "ui/common/print_service.h"

#include "platform/program_modules.h"

namespace mx::ui {

std::unique_ptr<PrintSession> ModulePrintSessions::Open() {
  if (!tried_) {
    tried_ = true;
    factory_ = reinterpret_cast<Factory>(
        platform::LoadProgramModule(QStringLiteral("mx_print"), kPrintFactorySymbol));
  }
  if (factory_ == nullptr) return nullptr;
  QByteArray path = pdf_path_.toUtf8();
  return std::unique_ptr<PrintSession>(factory_(pdf_path_.isEmpty() ? nullptr : path.constData()));
}

}  // namespace mx::ui
