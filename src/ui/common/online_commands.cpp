/*
 * Opens a program window's online dialogs, its help page and its site pages. Each dialog is built
 * on the host's dialog host with the host window as parent. Opened then marks it for deletion on
 * close and opens it window-modal. Texts come from the ResourceIndex; places and services come
 * from the values given at construction. The update checker is a member parented to this object
 * and shares places_.
 */
#include "ui/common/online_commands.h"

#include <QFileDialog>

#include "online/documents.h"
#include "online/supplements.h"
#include "platform/text.h"
#include "ui/common/about_box.h"
#include "ui/common/document_opener.h"
#include "ui/common/supplements_dialog.h"
#include "ui/common/text_viewer.h"

namespace mx::ui {

namespace fs = std::filesystem;

OnlineCommands::OnlineCommands(OnlineHost& host, OnlineServices services, OnlinePlaces places,
                               const ResourceIndex& resources, std::function<int(int)> rand_int,
                               QObject* parent)
    : QObject(parent),
      host_(host),
      services_(services),
      places_(std::move(places)),
      resources_(resources),
      updates_(host, services, places_, std::move(rand_int), this) {}

namespace {

template <typename Dialog>
Dialog* Opened(Dialog* dialog) {
  // Because the dialog is deleted on close, callers must not keep the returned pointer once the
  // dialog has closed.
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->open();
  return dialog;
}

}  // namespace

QDialog* OnlineCommands::OpenAbout() {
  return Opened(new AboutBox(host_.dialog_host(), services_.urls, places_,
                             host_.dialog_host().host_window()));
}

QDialog* OnlineCommands::OpenViewer(Viewer viewer, const QFont& font) {
  const ViewerTexts& texts = ViewerOf(viewer);
  ViewerText text;
  text.title = std::string(texts.title);
  // A missing text resource gives an empty text rather than a failure.
  text.text = std::string(resources_.Find(kTextResourceType, texts.resource).value_or(""));
  text.spoken = std::string(texts.spoken);
  text.dialog_colours = texts.dialog_colours;
  auto* dialog =
      new TextViewer(host_.dialog_host(), services_.urls, text, host_.dialog_host().host_window());
  dialog->field()->setFont(font);
  return Opened(dialog);
}

QDialog* OnlineCommands::OpenSupplements(int& current_area, const std::string& title_text) {
  StringTable table;
  // Without the strings resource, the catalogue is built from an empty table.
  if (std::optional<std::string_view> strings =
          resources_.Find(kStringsResourceType, kSupplementsResource)) {
    table = ParseStringTable(*strings);
  }
  return Opened(new SupplementsDialog(host_.dialog_host(), services_, places_, resources_,
                                      SupplementCatalogue(std::move(table)), current_area,
                                      title_text, host_.dialog_host().host_window()));
}

CloudDialog* OnlineCommands::OpenCloud(bool syncing, std::function<void(bool use)> on_ok,
                                       std::function<void()> turn_off) {
  CloudDialogSetup setup;
  setup.text =
      std::string(resources_.Find(kTextResourceType, TextsOf(places_.program).cloud_text_resource)
                      .value_or(""));
  setup.syncing = syncing;
  setup.sign_up_address = std::string(kSignUpAddress);
  setup.find_folder = [this] { return CloudFolder(); };
  setup.remember_folder = [this](const fs::path& folder) {
    return RememberPickedCloudFolder(places_.cloud_places.config_folder, folder);
  };
  setup.pick_folder = [](QWidget* owner) {
    QString folder = QFileDialog::getExistingDirectory(
        owner, QStringLiteral("Pick the folder that your sync service keeps in step"));
    return fs::path(folder.toStdString());
  };
  // turn_off is optional; an empty function is skipped.
  setup.no_cloud_folder = [this, turn_off = std::move(turn_off)](QWidget* owner) {
    services_.messages.ShowMessage(owner, kNoCloudFolderMessage);
    if (turn_off) turn_off();
  };
  auto* dialog = new CloudDialog(host_.dialog_host(), services_.urls, std::move(setup),
                                 host_.dialog_host().host_window());
  // on_ok runs only when the dialog is accepted, never when it is rejected, and receives the box's
  // state at that moment.
  connect(dialog, &QDialog::accepted, this,
          [dialog, on_ok = std::move(on_ok)] { on_ok(dialog->use_cloud_sync()); });
  return Opened(dialog);
}

void OnlineCommands::OpenHelpPage() {
  // OpenDocument then installs the help file into the documents folder and falls back to its web
  // address.
  SupplementTarget target = ResolveSupplement(kTallyHelpFile, places_.sites, false);
  OpenDocument(services_.urls, places_, resources_, target);
}

void OnlineCommands::OpenSitePage(int site_index, const std::string& path) {
  // site_index must be a valid index into the site table; path is appended to that site's root.
  if (!has_sites()) return;
  services_.urls.Open(QUrl(platform::ToQString(places_.sites.sites[site_index].root + path)));
}

std::optional<fs::path> OnlineCommands::CloudFolder() const {
  return FindCloudFolder(places_.cloud_places);
}

}  // namespace mx::ui
