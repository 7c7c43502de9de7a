#include "ui/common/supplements_dialog.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <system_error>

#include "platform/text.h"
#include "ui/common/document_opener.h"

namespace mx::ui {

namespace fs = std::filesystem;

SupplementsDialog::SupplementsDialog(DialogHost& host, OnlineServices services,
                                     const OnlinePlaces& places, const ResourceIndex& resources,
                                     SupplementCatalogue catalogue, int& current_area,
                                     const std::string& title_text, QWidget* parent)
    : ProgramDialog(host, parent),
      services_(services),
      places_(places),
      resources_(resources),
      catalogue_(std::move(catalogue)),
      current_area_(current_area),
      title_text_(title_text) {
  setWindowTitle(QStringLiteral("Supplementary Materials"));
  auto* layout = new QGridLayout(this);
  auto* area_label = new QLabel(QStringLiteral("Pick\narea"), this);
  areas_ = new QListWidget(this);
  areas_->setAccessibleName(QStringLiteral("Areas"));
  area_label->setBuddy(areas_);
  auto* item_label = new QLabel(QStringLiteral("Double-\nclick\nitem"), this);
  items_ = new QListWidget(this);
  items_->setAccessibleName(QStringLiteral("Supplements"));
  items_->setMinimumSize(420, 220);
  item_label->setBuddy(items_);
  layout->addWidget(area_label, 0, 0, Qt::AlignTop);
  layout->addWidget(areas_, 0, 1);
  layout->addWidget(item_label, 1, 0, Qt::AlignTop);
  layout->addWidget(items_, 1, 1);
  areas_->setMaximumHeight(areas_->sizeHintForRow(0) * 5 + 8);

  int selected_row = 0;
  std::vector<SupplementArea> areas = catalogue_.Areas();
  for (std::size_t i = 0; i < areas.size(); ++i) {
    areas_->addItem(platform::ToQString(areas[i].title));
    if (AreaAtPosition(static_cast<int>(i)) == current_area_) selected_row = static_cast<int>(i);
  }
  areas_->setMaximumHeight(areas_->sizeHintForRow(0) * static_cast<int>(areas.size() + 1));
  areas_->setCurrentRow(selected_row);
  connect(areas_, &QListWidget::currentRowChanged, this, [this](int row) {
    if (row < 0) return;
    current_area_ = AreaAtPosition(row);
    FillItems();
  });
  connect(items_, &QListWidget::itemActivated, this, [this] { OpenSelected(); });

  auto* buttons = new QVBoxLayout;
  auto* group = new QButtonGroup(this);
  if (places_.sites.configured()) {
    for (int index = 0; index < 2; ++index) {
      QString name = platform::ToQString(places_.sites.sites[index].display_name);
      sites_[index] = new QRadioButton(QStringLiteral("Use ") + name, this);
      sites_[index]->setAccessibleName(QStringLiteral("Use ") + name);
      group->addButton(sites_[index], index);
      buttons->addWidget(sites_[index]);
    }
    sites_[0]->setChecked(true);
  }
  download_ =
      new QPushButton(QStringLiteral("&Download area PDFs to disk\n (to load faster)"), this);
  download_->setAccessibleName(QStringLiteral("Download area PDFs to disk"));
  connect(download_, &QPushButton::clicked, this, &SupplementsDialog::DownloadArea);
  browser_ = NamedButton(QStringLiteral("&Get items through Web browser instead"), this);
  connect(browser_, &QPushButton::clicked, this, [this] {
    const Site& site = places_.sites.sites[alternate() ? 1 : 0];
    services_.urls.Open(QUrl(platform::ToQString(site.base + "/index.htm#S")));
  });
  buttons->addWidget(download_);
  buttons->addWidget(browser_);
  // A build without sites offers only what is on this computer or named by a full address.
  download_->setVisible(places_.sites.configured());
  browser_->setVisible(places_.sites.configured());
  buttons->addStretch();
  ok_ = new QPushButton(QStringLiteral("OK"), this);
  ok_->setAccessibleName(QStringLiteral("Open the highlighted supplement"));
  ok_->setDefault(true);
  connect(ok_, &QPushButton::clicked, this, &SupplementsDialog::OpenSelected);
  close_ = NamedButton(QStringLiteral("Close"), this);
  connect(close_, &QPushButton::clicked, this, &QDialog::reject);
  buttons->addWidget(ok_);
  buttons->addWidget(close_);
  layout->addLayout(buttons, 0, 2, 2, 1);
  FillItems();
  items_->setFocus();
}

bool SupplementsDialog::alternate() const {
  return sites_[1] != nullptr && sites_[1]->isChecked();
}

fs::path SupplementsDialog::documents_folder() const {
  return DocumentsFolder(places_);
}

void SupplementsDialog::FillItems() {
  items_->clear();
  for (const std::string& description : catalogue_.Descriptions(current_area_)) {
    items_->addItem(platform::ToQString(description));
    if (description == title_text_) items_->setCurrentRow(items_->count() - 1);
  }
}

void SupplementsDialog::OpenSelected() {
  QListWidgetItem* item = items_->currentItem();
  if (item == nullptr || !item->isSelected()) {
    host_.ShowMessage(this, kNoSupplementSelected);
    return;
  }
  std::optional<std::string> part =
      catalogue_.FilePart(current_area_, platform::ToCp1252Lossy(item->text(), '?'));
  if (part) OpenSupplement(*part);
}

void SupplementsDialog::OpenSupplement(const std::string& file_part) {
  SupplementTarget target = ResolveSupplement(file_part, places_.sites, alternate());
  if (OpenDocument(services_.urls, places_, resources_, target) == DocumentOpened::kNowhere) {
    host_.ShowMessage(this, target.name + " is not on this computer.");
  }
}

void SupplementsDialog::DownloadArea() {
  if (downloading() || !places_.sites.configured()) return;
  std::error_code error;
  fs::create_directories(documents_folder(), error);
  pending_ = DownloadNames(catalogue_, current_area_);
  all_copied_ = true;
  download_->setEnabled(false);
  DownloadNext();
}

void SupplementsDialog::DownloadNext() {
  if (pending_.empty()) {
    download_->setEnabled(true);
    setWindowTitle(platform::ToQString(CopiedTitle(all_copied_, documents_folder().string())));
    return;
  }
  std::string name = pending_.front();
  pending_.erase(pending_.begin());
  setWindowTitle(platform::ToQString(CopyingTitle(name)));
  std::string address = DocsAddress(places_.sites) + name;
  if (alternate()) address = SwitchSite(address, places_.sites);
  platform::FetchRequest request;
  request.address = platform::ToQString(address);
  request.max_bytes = 64 * 1024 * 1024;
  request.file = QString::fromStdString((documents_folder() / name).string());
  platform::FetchReport report;
  report.finished = [this, name] {
    platform::Fetch* fetch = fetch_.get();
    platform::DeleteLater(std::move(fetch_));
    std::error_code error;
    if (fetch->outcome() != platform::Fetch::Outcome::kDone ||
        !fs::is_regular_file(documents_folder() / name, error)) {
      all_copied_ = false;
    }
    if (fetch->outcome() == platform::Fetch::Outcome::kCancelled) return;
    DownloadNext();
  };
  fetch_ = services_.http.Start(request, std::move(report));
}

}  // namespace mx::ui
