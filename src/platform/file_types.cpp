/*
 * Registers the programs' file types for the user. The desktop files are read from a folder, by
 * default the compiled-in resources. Planning is left to PlanFileTypeRegistration, writing to
 * ApplyFileTypeRegistration. Afterwards the desktop database tools are run only for the kinds of
 * files that changed.
 */
#include "platform/file_types.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>

#include "platform/paths.h"

namespace mx::platform {

namespace {

// A tool that is not installed is skipped silently. In the background the tool is detached and not
// waited for; otherwise stderr is forwarded and the wait lasts at most 30 seconds.
void RunTool(const QString& tool, const std::filesystem::path& folder, DatabaseUpdate update) {
  QString program = QStandardPaths::findExecutable(tool);
  if (program.isEmpty()) return;
  QStringList arguments = {PathToQString(folder)};
  if (update == DatabaseUpdate::kInBackground) {
    QProcess::startDetached(program, arguments);
    return;
  }
  QProcess process;
  process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  process.start(program, arguments);
  process.waitForFinished(30000);
}

}  // namespace

std::vector<DesktopFile> DesktopFilesIn(const QString& folder) {
  std::vector<DesktopFile> files;
  QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    QString path = it.next();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) continue;
    QByteArray bytes = file.readAll();
    // Drops the folder and its separator: with ":/share", ":/share/applications/x.desktop" becomes
    // "applications/x.desktop".
    files.push_back({path.mid(folder.size() + 1).toStdString(), bytes.toStdString()});
  }
  return files;
}

FileTypeRegistration RegisterFileTypes(DesktopProgram program, const QString& program_path,
                                       const std::vector<DesktopFile>& files,
                                       const FileTypeFolders& folders, DatabaseUpdate update) {
  FileTypeRegistration plan =
      PlanFileTypeRegistration(program, ToPath(program_path), files, folders);
  // An empty plan writes nothing and runs no tools.
  if (plan.empty()) return plan;
  ApplyFileTypeRegistration(plan, folders.user);
  if (plan.mime_changed)
    RunTool(QStringLiteral("update-mime-database"), folders.user / "mime", update);
  if (plan.entries_changed) {
    RunTool(QStringLiteral("update-desktop-database"), folders.user / "applications", update);
  }
  return plan;
}

void RegisterFileTypesAtStart(DesktopProgram program) {
  QString program_path = QCoreApplication::applicationFilePath();
  // When RegistersFileTypes rejects the program's folder, nothing is registered.
  if (!RegistersFileTypes(ToPath(QCoreApplication::applicationDirPath()), TemporaryFolders())) {
    return;
  }
  RegisterFileTypes(program, program_path, DesktopFilesIn(), FileTypeFoldersFromEnvironment(),
                    DatabaseUpdate::kInBackground);
}

}  // namespace mx::platform
