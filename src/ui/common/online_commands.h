#pragma once

#include <QFont>
#include <QObject>
#include <functional>
#include <optional>

#include "content/resources.h"
#include "online/program_texts.h"
#include "ui/common/cloud_dialog.h"
#include "ui/common/online_host.h"
#include "ui/common/update_checker.h"

// The online commands of a program's window: update, about, cloud, the text viewers, the
// supplements and the help page. Each program's window (or its controller) maps its command
// numbers onto these.
namespace mx::ui {

class OnlineCommands : public QObject {
  Q_OBJECT
 public:
  OnlineCommands(OnlineHost& host, OnlineServices services, OnlinePlaces places,
                 const ResourceIndex& resources, std::function<int(int)> rand_int,
                 QObject* parent = nullptr);

  const OnlinePlaces& places() const { return places_; }
  bool has_sites() const { return places_.sites.configured(); }
  UpdateChecker& updates() { return updates_; }

  // The dialogs open window-modal and are deleted when closed; each returns its dialog.
  UpdateDialog* OpenUpdate(UpdateSettings& settings) { return updates_.OpenDialog(settings); }
  QDialog* OpenAbout();
  QDialog* OpenViewer(Viewer viewer, const QFont& font);
  // current_area lives as long as the program; title_text selects the matching item.
  QDialog* OpenSupplements(int& current_area, const std::string& title_text);
  // The cloud dialog; on_ok gets the box's state when OK is pressed. Ticking the box with no
  // cloud folder shows the message and calls turn_off (sync goes off in the program's memory).
  CloudDialog* OpenCloud(bool syncing, std::function<void(bool use)> on_ok,
                         std::function<void()> turn_off = {});
  // The score processor's help page, written to the documents folder and opened there (or on
  // the web site when it cannot be written).
  void OpenHelpPage();
  // A page under a site's root ("/dx", "/mx/mac.htm"); nothing without sites.
  void OpenSitePage(int site_index, const std::string& path);

  // The cloud folder as it is now (nullopt when there is none).
  std::optional<std::filesystem::path> CloudFolder() const;

 private:
  OnlineHost& host_;
  OnlineServices services_;
  OnlinePlaces places_;
  const ResourceIndex& resources_;
  UpdateChecker updates_;
};

}  // namespace mx::ui
