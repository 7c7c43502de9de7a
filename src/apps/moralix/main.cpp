// moralix: the student's tutor.
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <vector>

#include "common/data_folder.h"
#include "online/cloud_folder.h"
#include "online/sites.h"
#include "os/native_files.h"
#include "platform/audio.h"
#include "platform/file_types.h"
#include "platform/http_client.h"
#include "platform/mount_monitor.h"
#include "platform/paths.h"
#include "platform/services.h"
#include "platform/speech.h"
#include "platform/text.h"
#include "platform/version_query.h"
#include "platform/volumes.h"
#include "shell/command_line.h"
#include "shell/field_printing.h"
#include "ui/common/exit_after_paint.h"
#include "ui/common/print_service.h"
#include "ui/common/program_fonts.h"
#include "ui/common/program_style.h"
#include "ui/moralix/field_printer.h"
#include "ui/moralix/main_window.h"
#include "ui/moralix/network_dialog.h"
#include "ui/moralix/score_view.h"

int RunTutor(int argc, char** argv) {
  if (mx::platform::AnswerVersionQuery(argc, argv)) return 0;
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

  mx::platform::QtMessageService messages(QStringLiteral("Moralix"));
  mx::platform::QtMessageService print_questions(
      mx::platform::ToQString(mx::kPrintQuestionCaption));
  mx::platform::DesktopUrlOpener urls;
  mx::platform::DetachedProgramLauncher programs;
  // Silent until the window tells it when auditory mode is on.
  mx::platform::LoadableSpeechEngine voice;
  mx::platform::VoiceSpeech speech(voice);
  mx::ui::ModulePrintSessions print_sessions;
  mx::ui::FieldPrinter printer(print_sessions, print_questions);

  if (parsed.score_view) {
    // Only the scores of that file, in the file's own folder, as it was given.
    QString score_file = QFileInfo(QApplication::arguments().at(1)).absoluteFilePath();
    QApplication::setQuitOnLastWindowClosed(false);
    mx::ui::ScoreView view(mx::platform::ToPath(score_file), {messages, urls, speech, printer});
    view.Exec();
    return 0;
  }

  QString program_path = QApplication::applicationFilePath();
  mx::DataFolderContext context;
  context.program_folder = mx::platform::ToPath(QApplication::applicationDirPath());
  context.on_removable_drive = mx::platform::IsOnRemovableDrive(QApplication::applicationDirPath());
  if (mx::IsNetworkModeProgram(mx::platform::ToPath(program_path).string())) {
    mx::ui::NetworkDialog network;
    if (network.exec() != QDialog::Accepted) return 0;
    context.network_folder = mx::platform::ToPath(network.data_folder());
  }
  mx::DataFolderChoice data = mx::ChooseDataFolder(mx::DataFolderInputsFromEnvironment(), context);

  // Loaded on the first sound, so that the start is not slowed; destroyed after the window, so
  // music still playing ends with the program.
  mx::platform::LazyAudioOutput audio;
  mx::platform::SystemMountMonitor drives(
      mx::platform::SystemMountMonitor::ImagesAllowedByEnvironment());

  mx::ui::TutorStart start;
  start.session.arguments = parsed;
  start.session.program_path = mx::platform::ToPath(program_path);
  start.session.data_folder = data.folder;
  start.session.portable = data.portable;
  start.session.cloud_places = mx::CloudFolderPlacesFromEnvironment();
  start.session.sites = mx::ConfiguredSites();
  mx::platform::LoadableHttpClient http;

  mx::ui::MainWindow window(std::move(start),
                            {messages, urls, programs, speech, http, audio, printer, drives});
  speech.SetAudible([&window] { return mx::VoiceAudible(window.session().auditory()); });
  mx::ui::ExitAfterPaint exit_after_paint(&window);
  exit_after_paint.InstallWhenAsked();
  window.show();
  QTimer::singleShot(0, &window, [&window] { window.Start(); });
  // Double-clicked exercise sets and score files open in this copy from now on.
  QTimer::singleShot(0, [] { mx::platform::RegisterFileTypesAtStart(mx::DesktopProgram::kTutor); });
  return app.exec();
}

int main(int argc, char** argv) {
  mx::os::InstallNativeFiles();
  try {
    return RunTutor(argc, argv);
  } catch (const std::exception& exception) {
    std::fprintf(stderr, "moralix: unexpected error: %s\n", exception.what());
  }
  return 3;
}
