#pragma once

#include <QString>
#include <functional>
#include <string>
#include <vector>

#include "collector/collection_path.h"
#include "online/cloud_folder.h"
#include "online/sites.h"
#include "platform/http_client.h"
#include "platform/mount_monitor.h"
#include "platform/services.h"
#include "ui/common/print_back_end.h"

class QWidget;

// What the score processor's window is given: where it runs, and the desktop services it uses
// (tests replace each with one that answers at once).
namespace mx::ui {

// The file and folder pickers of the window.
class FileDialogs {
 public:
  virtual ~FileDialogs() = default;
  // An existing collection to open; empty when cancelled.
  virtual QString OpenCollection(QWidget* owner, const QString& start_folder) = 0;
  // A folder holding students' score files; empty when cancelled.
  virtual QString BrowseFolder(QWidget* owner, const QString& start_folder) = 0;
  // A file to save (the report as CSV or PDF); empty when cancelled.
  virtual QString SaveFile(QWidget* owner, const QString& title, const QString& suggested,
                           const QString& filter) = 0;
};

class QtFileDialogs : public FileDialogs {
 public:
  QString OpenCollection(QWidget* owner, const QString& start_folder) override;
  QString BrowseFolder(QWidget* owner, const QString& start_folder) override;
  QString SaveFile(QWidget* owner, const QString& title, const QString& suggested,
                   const QString& filter) override;
};

struct TallyServices {
  platform::MessageService& messages;
  platform::UrlOpener& urls;
  platform::ProgramLauncher& programs;
  platform::MountMonitor& drives;
  FileDialogs& files;
  PrinterChooser& printers;
  // Gives up the one-copy lock before the program starts itself again (big or portrait window).
  std::function<void()> release_instance;
  // The web client of the update check (a client of the window's own when not given).
  platform::HttpClient* http = nullptr;
};

struct TallyStartup {
  QString program_path;
  SiteTable sites;                     // the web sites; empty in a build without sites
  CloudFolderPlaces cloud_places;      // where the cloud folder is looked for
  std::vector<std::string> arguments;  // the command-line parameters (Windows-1252)
  CollectionFolders folders;
  std::string default_student_disk;
};

}  // namespace mx::ui
