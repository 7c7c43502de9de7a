// moralix: the student's tutor.
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "platform/file_types.h"
#include "platform/services.h"
#include "platform/text.h"
#include "platform/volumes.h"
#include "shell/command_line.h"
#include "shell/data_folder.h"
#include "shell/version_reply.h"
#include "ui/common/program_fonts.h"
#include "ui/common/program_style.h"
#include "ui/moralix/main_window.h"
#include "ui/moralix/network_dialog.h"

namespace {

// With MORALIX_EXIT_AFTER_PAINT set, the program prints "painted" once its main window has been
// painted, and ends (the start-up benchmark measures that).
class ExitAfterPaint : public QObject {
 public:
  explicit ExitAfterPaint(QWidget* window) : window_(window) {}
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && !done_) {
      auto* widget = qobject_cast<QWidget*>(watched);
      if (widget != nullptr && widget->window() == window_) {
        done_ = true;
        // After the whole window's paint pass, which this event begins.
        QTimer::singleShot(0, qApp, [] {
          std::fputs("painted\n", stdout);
          std::fflush(stdout);
          QCoreApplication::quit();
        });
      }
    }
    return false;
  }

 private:
  QWidget* window_;
  bool done_ = false;
};

}  // namespace

int main(int argc, char** argv) {
  if (mx::AsksForVersion(argc, argv)) {
    QCoreApplication core(argc, argv);
    std::fputs(mx::VersionReply(QCoreApplication::applicationFilePath().toStdString()).c_str(),
               stdout);
    return 0;
  }
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Moralix"));
  QGuiApplication::setDesktopFileName(QStringLiteral("moralix"));
  QApplication::setQuitOnLastWindowClosed(true);
  QApplication::setStyle(new mx::ui::ProgramStyle);

  std::vector<std::string> arguments;
  for (const QString& argument : QApplication::arguments().mid(1)) {
    arguments.push_back(mx::platform::ToCp1252Lossy(argument, '?'));
  }
  mx::StartupArguments parsed = mx::ParseCommandLine(arguments);
  mx::ui::RegisterProgramFonts();

  if (parsed.score_view) {
    std::fprintf(stderr,
                 "moralix: showing a score file on its own needs the scores dialog, which this "
                 "build does not have yet; open the file with \"mxtool score check\".\n");
    return 2;
  }

  QString program_path = QApplication::applicationFilePath();
  QString program_folder = QApplication::applicationDirPath();
  mx::DataFolderContext context;
  context.program_folder = program_folder.toStdString();
  context.on_removable_drive = mx::platform::IsOnRemovableDrive(program_folder);
  if (mx::IsNetworkModeProgram(program_path.toStdString())) {
    mx::ui::NetworkDialog network;
    if (network.exec() != QDialog::Accepted) return 0;
    context.network_folder = network.data_folder().toStdString();
  }
  mx::DataFolderChoice data = mx::ChooseDataFolder(mx::DataFolderInputsFromEnvironment(), context);

  mx::platform::QtMessageService messages(QStringLiteral("Moralix"));
  mx::platform::DesktopUrlOpener urls;
  mx::platform::DetachedProgramLauncher programs;
  mx::platform::SilentSpeech speech;

  mx::ui::TutorStart start;
  start.arguments = parsed;
  start.program_path = program_path;
  start.data_folder = data.folder;
  start.portable = data.portable;
  QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
  if (!desktop.isEmpty()) start.cloud_folder = QDir(desktop).filePath("Dropbox").toStdString();

  mx::ui::MainWindow window(std::move(start), {messages, urls, programs, speech});
  ExitAfterPaint exit_after_paint(&window);
  if (std::getenv("MORALIX_EXIT_AFTER_PAINT") != nullptr) app.installEventFilter(&exit_after_paint);
  window.show();
  QTimer::singleShot(0, &window, [&window] { window.Start(); });
  // Double-clicked exercise sets and score files open in this copy from now on.
  QTimer::singleShot(0, [] { mx::platform::RegisterFileTypesAtStart(mx::DesktopProgram::kTutor); });
  return app.exec();
}
