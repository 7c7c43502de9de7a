#pragma once

#include <QString>
#include <filesystem>
#include <functional>

#include "online/cloud_folder.h"
#include "online/sites.h"
#include "platform/http_client.h"
#include "platform/services.h"
#include "shell/command_line.h"

// What the tutor's main window is started with: decided before it exists (command line, data
// folder) and the desktop services it uses.
namespace mx::ui {

struct TutorStart {
  StartupArguments arguments;
  QString program_path;               // the running program file
  std::filesystem::path data_folder;  // ends with a separator
  bool portable = false;              // the data folder lies on the program's flash drive
  CloudFolderPlaces cloud_places;     // where the cloud folder is looked for
  SiteTable sites;                    // the web sites; empty in a build without sites
  QString copies_folder;              // where running copies find each other; empty: default
  std::function<bool()> shift_held;   // empty: the keyboard's state
};

struct TutorServices {
  platform::MessageService& messages;
  platform::UrlOpener& urls;
  platform::ProgramLauncher& programs;
  platform::Speech& speech;
  platform::HttpClient& http;
};

}  // namespace mx::ui
