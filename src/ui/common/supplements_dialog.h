#pragma once

#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "content/resources.h"
#include "online/supplements.h"
#include "ui/common/online_host.h"

// The supplementary materials: an area list, its items, which site to use, the download of an
// area's documents into the documents folder, and the sites' own list in the browser.
namespace mx::ui {

class SupplementsDialog : public ProgramDialog {
  Q_OBJECT
 public:
  // current_area is the area remembered while the program runs; it is updated as areas are
  // chosen. title_text: the main window's title text, whose item is selected when listed.
  SupplementsDialog(DialogHost& host, OnlineServices services, const OnlinePlaces& places,
                    const ResourceIndex& resources, SupplementCatalogue catalogue,
                    int& current_area, const std::string& title_text, QWidget* parent);

  QListWidget* areas() const { return areas_; }
  QListWidget* items() const { return items_; }
  QRadioButton* site_button(int index) const { return sites_[index]; }
  QPushButton* download_button() const { return download_; }
  QPushButton* browser_button() const { return browser_; }
  QPushButton* close_button() const { return close_; }
  bool downloading() const { return fetch_ != nullptr; }

  // OK: opens the selected item.
  void OpenSelected();
  void DownloadArea();

  std::filesystem::path documents_folder() const;

 private:
  void FillItems();
  bool alternate() const;
  void DownloadNext();
  void OpenSupplement(const std::string& file_part);

  OnlineServices services_;
  const OnlinePlaces& places_;
  const ResourceIndex& resources_;
  SupplementCatalogue catalogue_;
  int& current_area_;
  std::string title_text_;
  QListWidget* areas_ = nullptr;
  QListWidget* items_ = nullptr;
  std::array<QRadioButton*, 2> sites_{};
  QPushButton* download_ = nullptr;
  QPushButton* browser_ = nullptr;
  QPushButton* close_ = nullptr;
  QPushButton* ok_ = nullptr;
  std::vector<std::string> pending_;
  bool all_copied_ = true;
  std::unique_ptr<platform::Fetch> fetch_;
};

}  // namespace mx::ui
