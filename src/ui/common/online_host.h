#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "online/cloud_folder.h"
#include "online/program_texts.h"
#include "online/sites.h"
#include "platform/http_client.h"
#include "platform/services.h"
#include "ui/common/program_dialog.h"

// What a program's window offers the online features (update, cloud, documents, about): its
// dialog host, its title bar as a status line, the large splash text, and its end.
namespace mx::ui {

struct OnlineServices {
  platform::MessageService& messages;
  platform::UrlOpener& urls;
  platform::ProgramLauncher& programs;
  platform::HttpClient& http;
};

// Where the program and its files are.
struct OnlinePlaces {
  Program program = Program::kMoralix;
  std::filesystem::path program_file;  // the running program
  std::filesystem::path data_folder;
  SiteTable sites;                   // empty in a build without sites
  std::string mac_wrapper_argument;  // the Mac wrapper's second argument, if any
  CloudFolderPlaces cloud_places;    // where the cloud folder is looked for
};

class OnlineHost {
 public:
  virtual ~OnlineHost() = default;
  virtual DialogHost& dialog_host() = 0;
  // The status line: " " + text in the title bar; RestoreTitle puts the title text back.
  virtual void ShowStatus(const std::string& text) = 0;
  virtual void RestoreTitle() = 0;
  // Text drawn large across the main window (the splash drawing); an empty text removes it.
  virtual void ShowSplash(const std::string& text) = 0;
  // The update has started: close the main window and end the program.
  virtual void QuitForUpdate() = 0;
  // The modal dialog that is open, if any.
  virtual QDialog* dialog_on_show() = 0;
};

}  // namespace mx::ui
