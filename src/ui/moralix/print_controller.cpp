#include "ui/moralix/print_controller.h"

#include <QMainWindow>

#include "platform/clipboard.h"
#include "platform/services.h"
#include "platform/text.h"
#include "shell/field_printing.h"
#include "shell/screen_capture.h"
#include "ui/moralix/command_registry.h"
#include "ui/moralix/field_printer.h"
#include "ui/moralix/screen_presenter.h"

namespace mx::ui {

void PrintController::Register(CommandRegistry& commands) {
  commands.Handle(command::kPrint, [this] { PrintScreen(); });
  commands.Handle(command::kCapture, [this] { CaptureScreen(); });
}

void PrintController::PrintScreen() {
  const TutorSettings& options = context().session.options();
  ScreenPresenter& presenter = context().presenter;
  int points =
      ScreenPrintPoints(options.auto_size, presenter.font_height(), context().window.logicalDpiY());
  PrintAndReport(context().services.printer, context().services.messages,
                 FieldOf(*presenter.screen_view()), &context().window,
                 ScreenDocumentName(context().session.current_file()), points, options.main_font);
  presenter.FocusScreen();
}

void PrintController::CaptureScreen() {
  ScreenPresenter& presenter = context().presenter;
  std::string text = CaptureText(presenter.title_text(), presenter.screen_view()->screen().text);
  platform::WriteClipboard(platform::ToQString(text), /*tutor_mark=*/true);
  context().services.messages.ShowMessage(&context().window, std::string(kCaptureMessage));
  presenter.FocusScreen();
}

}  // namespace mx::ui
