#pragma once

#include "content/resources.h"
#include "online/supplements.h"
#include "ui/common/online_host.h"

// Opening a document: from the documents folder when it is there (the program's own documents
// are copied there first), otherwise at its web address.
namespace mx::ui {

enum class DocumentOpened { kLocal, kWeb, kNowhere };

DocumentOpened OpenDocument(platform::UrlOpener& urls, const OnlinePlaces& places,
                            const ResourceIndex& resources, const SupplementTarget& target);

// The documents folder: the data folder + "Docs".
std::filesystem::path DocumentsFolder(const OnlinePlaces& places);

}  // namespace mx::ui
