// moratally: the teacher's score processor.
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTimer>
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "collector/moratally_settings.h"
#include "online/cloud_folder.h"
#include "online/sites.h"
#include "platform/http_client.h"
#include "platform/file_types.h"
#include "os/native_files.h"
#include "platform/mount_monitor.h"
#include "platform/paths.h"
#include "platform/services.h"
#include "platform/single_instance.h"
#include "platform/version_query.h"
#include "platform/volumes.h"
#include "reports/score_processor.h"
#include "ui/common/exit_after_paint.h"
#include "ui/common/program_fonts.h"
#include "ui/common/program_style.h"
#include "ui/moratally/tally_window.h"

namespace {

// Where the desktop mounts removable media for this user.
QString MediaFolder() {
  // Tries /media/USER and then /run/media/USER, and only when USER is set and that folder exists;
  // otherwise it falls back to /media when it exists, else the home folder.
  QString user = qEnvironmentVariable("USER");
  for (const QString& base : {QStringLiteral("/media/"), QStringLiteral("/run/media/")}) {
    if (!user.isEmpty() && QFileInfo(base + user).isDir()) return base + user;
  }
  return QFileInfo(QStringLiteral("/media")).isDir() ? QStringLiteral("/media") : QDir::homePath();
}

}  // namespace

int RunScoreProcessor(int argc, char** argv) {
  // A version query is answered before any QApplication exists, so it never opens a window or
  // claims the single instance.
  if (mx::platform::AnswerVersionQuery(argc, argv)) return 0;
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Moratally"));
  QGuiApplication::setDesktopFileName(QStringLiteral("moratally"));
  QApplication::setQuitOnLastWindowClosed(true);
  // QApplication takes ownership of the style object, so it is not deleted here.
  QApplication::setStyle(new mx::ui::ProgramStyle);

  // One copy per desktop: a second start brings the first to the front and ends.
  mx::platform::SingleInstance instance(
      mx::platform::SingleInstance::DefaultFolder(QStringLiteral("moratally")));
  // Claim fails when another copy already holds the instance folder; this start then ends with
  // status 0.
  if (!instance.Claim()) return 0;

  mx::ui::RegisterProgramFonts();
  mx::ui::TallyStartup startup;
  startup.program_path = QApplication::applicationFilePath();
  for (const QString& argument : QApplication::arguments().mid(1)) {
    startup.arguments.push_back(mx::platform::ToPath(argument).string());
  }
  QString program_folder = QApplication::applicationDirPath();
  mx::MoratallyFolderInputs inputs;
  inputs.program_folder = mx::platform::ToPath(program_folder).string();
  // Whether the program runs from a removable drive is one of the inputs that decide the data
  // folder below.
  inputs.program_on_removable_volume = mx::platform::IsOnRemovableDrive(program_folder);
  inputs.user = mx::DataFolderInputsFromEnvironment();
  startup.folders.data_folder = mx::MoratallyDataFolder(inputs);
  startup.cloud_places = mx::CloudFolderPlacesFromEnvironment();
  // The cloud folder is searched for among the places gathered from the environment just above.
  startup.folders.cloud_folder = mx::FindCloudDataFolder(startup.cloud_places);
  startup.sites = mx::ConfiguredSites();

  mx::platform::SystemMountMonitor drives(
      mx::platform::SystemMountMonitor::ImagesAllowedByEnvironment());
  // The monitor is started before its flash drives are listed, and it is also handed to the
  // window's services, so it stays alive until app.exec() returns.
  drives.Start();
  std::vector<std::string> flash_drives;
  for (const mx::platform::MountedVolume& volume : drives.FlashDrives()) {
    flash_drives.push_back(mx::platform::ToPath(volume.mount_point).string());
  }
  // The default student disk is picked from the mounted flash drives, with the desktop's media
  // folder as the other candidate.
  startup.default_student_disk =
      mx::DefaultStudentDisk(flash_drives, mx::platform::ToPath(MediaFolder()).string());

  mx::platform::QtMessageService messages(QStringLiteral("Moratally"));
  mx::platform::DesktopUrlOpener urls;
  mx::platform::DetachedProgramLauncher programs;
  mx::ui::QtFileDialogs files;
  mx::ui::PrintDialogChooser printers;
  mx::platform::LoadableHttpClient http;
  // The services hold the locals declared above, which are declared before the window and so
  // outlive it; the callback lets the window give up the single instance claim.
  mx::ui::TallyServices services{
      messages, urls, programs, drives, files, printers, [&instance] { instance.Release(); },
      &http};

  mx::ui::TallyWindow window(std::move(startup), services);
  // A second start signals frontRequested on the first copy, which raises this window.
  QObject::connect(&instance, &mx::platform::SingleInstance::frontRequested, &window,
                   &mx::ui::TallyWindow::ComeToFront);
  mx::ui::ExitAfterPaint exit_after_paint(&window);
  exit_after_paint.InstallWhenAsked();
  window.show();
  // Double-clicked score collections open in this copy from now on.
  QTimer::singleShot(
      0, [] { mx::platform::RegisterFileTypesAtStart(mx::DesktopProgram::kScoreProcessor); });
  return app.exec();
}

int main(int argc, char** argv) {
  // Installed before RunScoreProcessor, so it is in place before the application object is built.
  mx::os::InstallNativeFiles();
  try {
    return RunScoreProcessor(argc, argv);
  } catch (const std::exception& exception) {
    // Any std::exception escaping the run is reported on standard error and ends the program with
    // status 3.
    std::fprintf(stderr, "moratally: unexpected error: %s\n", exception.what());
  }
  return 3;
}
