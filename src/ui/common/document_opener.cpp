/*
 * Opens a supplement target. A plain file name is first installed into the documents folder under
 * the data folder, and it is opened there if it is then a regular file and the opener succeeds.
 * Otherwise the target's web address is opened, and a target without an address opens nothing.
 */
#include "ui/common/document_opener.h"

#include <QUrl>
#include <system_error>

#include "online/documents.h"
#include "platform/text.h"

namespace mx::ui {

namespace fs = std::filesystem;

fs::path DocumentsFolder(const OnlinePlaces& places) {
  return places.data_folder / std::string(kDocumentsFolderName);
}

DocumentOpened OpenDocument(platform::UrlOpener& urls, const OnlinePlaces& places,
                            const ResourceIndex& resources, const SupplementTarget& target) {
  if (IsPlainFileName(target.name)) {
    fs::path folder = DocumentsFolder(places);
    InstallDocument(resources, folder, target.name, places.program_file);
    fs::path local = folder / target.name;
    std::error_code error;
    if (fs::is_regular_file(local, error) &&
        urls.Open(QUrl::fromLocalFile(QString::fromStdString(local.string())))) {
      return DocumentOpened::kLocal;
    }
  }
  if (target.address.empty()) return DocumentOpened::kNowhere;
  urls.Open(QUrl(platform::ToQString(target.address)));
  return DocumentOpened::kWeb;
}

}  // namespace mx::ui
