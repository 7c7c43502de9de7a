#pragma once

#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>

#include "online/update_check.h"
#include "ui/common/online_host.h"
#include "ui/common/update_dialog.h"

class QProgressDialog;

// Checking the sites for a newer version, offering it, downloading the setup program and
// starting it. Everything runs asynchronously: the windows never freeze, and a check or a
// download is cancelled by Cancel() or by destroying the checker.
namespace mx::ui {

class UpdateChecker : public QObject {
  Q_OBJECT
 public:
  // rand_int(n) draws from 0 to n - 1.
  UpdateChecker(OnlineHost& host, OnlineServices services, OnlinePlaces places,
                std::function<int(int)> rand_int, QObject* parent = nullptr);
  ~UpdateChecker() override;

  // Opens the update dialog (window-modal, deleted when closed); "Check now" runs inside it.
  // settings must outlive the dialog.
  UpdateDialog* OpenDialog(UpdateSettings& settings);
  // The automatic check at start-up: counts the starts down and checks when the count runs out.
  // settings must outlive the check (checkFinished).
  void RunAutomaticCheck(UpdateSettings& settings);
  // Checks one site (0 primary, 1 alternate); done gets the result once the check, and the
  // update it may have offered, is over.
  void CheckSite(int index, std::function<void(CheckResult)> done);
  void Cancel();
  bool busy() const { return fetch_ != nullptr; }

  // Deletes the setup file an update left in the data folder.
  void DeleteLeftoverSetup();
  std::filesystem::path setup_file() const;

 signals:
  // A check sequence (Check now or the automatic check) is over.
  void checkFinished();

 private:
  void CheckNow(UpdateDialog* dialog);
  void OfferUpdate(int index, std::function<void(CheckResult)> done);
  void Download(int index, std::function<void(CheckResult)> done);
  void StartSetup();

  OnlineHost& host_;
  OnlineServices services_;
  OnlinePlaces places_;
  std::function<int(int)> rand_int_;
  std::unique_ptr<platform::Fetch> fetch_;
  QPointer<QProgressDialog> progress_;
  bool downloading_ = false;
};

}  // namespace mx::ui
