/*
 * Runs the update sequence with at most one fetch at a time. CheckSite fetches a small version
 * file from one site and ClassifyVersion judges it. On a newer version, OfferUpdate asks the user,
 * Download saves the setup file into the data folder, and StartSetup runs it through the shell and
 * quits. CheckNow, started from the dialog, and RunAutomaticCheck, run at start, chain two
 * CheckSite calls: first a site picked through rand_int_, then the other one. fetch_ holds the
 * running fetch and makes busy() true, and downloading_ keeps a dialog close from cancelling the
 * setup download.
 */
#include "ui/common/update_checker.h"

#include <QApplication>
#include <QProgressDialog>
#include <system_error>

#include "common/text.h"
#include "platform/text.h"

namespace mx::ui {

namespace fs = std::filesystem;

namespace {

QString PathText(const fs::path& path) {
  return QString::fromStdString(path.string());
}

}  // namespace

UpdateChecker::UpdateChecker(OnlineHost& host, OnlineServices services, OnlinePlaces places,
                             std::function<int(int)> rand_int, QObject* parent)
    : QObject(parent),
      host_(host),
      services_(services),
      places_(std::move(places)),
      rand_int_(std::move(rand_int)) {}

UpdateChecker::~UpdateChecker() {
  Cancel();
}

fs::path UpdateChecker::setup_file() const {
  return places_.data_folder / std::string(kSetupFileName);
}

void UpdateChecker::DeleteLeftoverSetup() {
  mx::DeleteLeftoverSetup(places_.data_folder);
}

void UpdateChecker::Cancel() {
  if (fetch_ != nullptr) {
    fetch_->Cancel();
  }
}

UpdateDialog* UpdateChecker::OpenDialog(UpdateSettings& settings) {
  auto* dialog = new UpdateDialog(host_.dialog_host(), TextsOf(places_.program), places_.sites,
                                  settings, host_.dialog_host().host_window());
  // The dialog is deleted when closed, which is why CheckNow keeps only a QPointer to it across
  // the asynchronous fetches.
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  connect(dialog, &UpdateDialog::checkNowRequested, this, [this, dialog] { CheckNow(dialog); });
  connect(dialog, &UpdateDialog::siteRequested, this, [this](int index) {
    // index comes from the dialog's two site buttons (0 or 1), and that site's base address opens
    // in the browser.
    services_.urls.Open(QUrl(platform::ToQString(places_.sites.sites[index].base)));
  });
  connect(dialog, &UpdateDialog::deleteSetupRequested, this, &UpdateChecker::DeleteLeftoverSetup);
  // Closing the dialog ends a check that is still running (not an accepted update's download).
  connect(dialog, &QDialog::finished, this, [this] {
    // While the setup file downloads, closing the dialog leaves the download running; the progress
    // dialog's Cancel button stops it instead.
    if (!downloading_) Cancel();
  });
  dialog->open();
  return dialog;
}

void UpdateChecker::CheckNow(UpdateDialog* dialog) {
  // A click while a check or a download is running is ignored.
  if (busy()) return;
  // The dialog can be closed and deleted during either fetch or any message, so every later use
  // goes through guard and first checks that it is still visible.
  QPointer<UpdateDialog> guard(dialog);
  dialog->check_now_button()->setEnabled(false);
  // The first site is chosen through rand_int_; the other site is tried only if the first gives no
  // newer version.
  int first = FirstSiteIndex(rand_int_(2222));
  // close is the single way out of Check now: it accepts the dialog if it is still shown, then
  // always emits checkFinished.
  auto close = [this, guard] {
    if (guard != nullptr && guard->isVisible()) guard->accept();
    emit checkFinished();
  };
  dialog->setWindowTitle(platform::ToQString(CheckingTitle(places_.sites.sites[first])));
  CheckSite(first, [this, guard, first, close](CheckResult result) {
    // kNewer means an update was offered and possibly downloaded, so nothing more is shown; a
    // dialog that has gone also ends the sequence without a message.
    if (result == CheckResult::kNewer || guard == nullptr || !guard->isVisible()) {
      close();
      return;
    }
    services_.messages.ShowMessage(guard, FirstSiteMessage(result, places_.sites, first));
    // The user may close the dialog while the modal message is up.
    if (guard == nullptr || !guard->isVisible()) return close();
    // The other of the two sites: 0 gives 1 and 1 gives 0.
    int second = 1 - first;
    guard->setWindowTitle(platform::ToQString(CheckingTitle(places_.sites.sites[second])));
    CheckSite(second, [this, guard, close](CheckResult second_result) {
      if (second_result != CheckResult::kNewer && guard != nullptr && guard->isVisible()) {
        services_.messages.ShowMessage(guard, SecondSiteMessage(second_result, places_.sites));
      }
      close();
    });
  });
}

void UpdateChecker::RunAutomaticCheck(UpdateSettings& settings) {
  // A build without sites never checks by itself; checkFinished is not emitted on this return or
  // on the next two.
  if (!places_.sites.configured()) return;
  AutomaticCheck plan = PlanAutomaticCheck(settings.auto_check(), settings.check_count());
  if (!plan.runs) return;
  // The plan counts this start but does not check, so only its new count is saved.
  if (!plan.checks) {
    settings.SetCheckCount(plan.check_count);
    return;
  }
  int first = FirstSiteIndex(rand_int_(4444));
  // Read once, so the count saved at the end comes from the setting the plan was made with.
  int auto_check = settings.auto_check();
  // settings is captured by reference, hence the rule that it must outlive the check.
  auto finish = [this, &settings, plan, auto_check](bool newer) {
    settings.SetCheckCount(CountAfterCheck(auto_check, plan.check_count, newer));
    host_.ShowStatus(TextsOf(places_.program).name);
    emit checkFinished();
  };
  CheckSite(first, [this, first, finish](CheckResult result) {
    // The second site is asked only when the first reports no newer version.
    if (result == CheckResult::kNewer) return finish(true);
    CheckSite(1 - first, [finish](CheckResult second) { finish(second == CheckResult::kNewer); });
  });
}

void UpdateChecker::CheckSite(int index, std::function<void(CheckResult)> done) {
  // Calls done with kUnreadable before returning when there are no sites or a fetch is already
  // running.
  if (!places_.sites.configured() || busy()) {
    done(CheckResult::kUnreadable);
    return;
  }
  const Site& site = places_.sites.sites[index];
  // The status line shows the check only when no dialog is open; CheckNow shows it in the dialog's
  // title instead.
  if (host_.dialog_on_show() == nullptr) host_.ShowStatus(CheckingStatus(site));
  platform::FetchRequest request;
  request.address = platform::ToQString(site.base + std::string(kVersionFile));
  // Reading of the version file is limited to kVersionBytes.
  request.max_bytes = static_cast<qint64>(kVersionBytes);
  request.stop_at_limit = true;
  platform::FetchReport report;
  report.finished = [this, index, done] {
    // The raw pointer is taken first because fetch_ is handed to DeleteLater on the next line, so
    // the fetch is not destroyed inside its own callback.
    platform::Fetch* fetch = fetch_.get();
    platform::DeleteLater(std::move(fetch_));
    if (fetch->outcome() == platform::Fetch::Outcome::kCancelled) {
      host_.RestoreTitle();
      done(CheckResult::kUnreadable);
      return;
    }
    std::optional<std::string> bytes;
    // A fetch that received no bytes passes nullopt to ClassifyVersion, not an empty string.
    if (fetch->received() > 0) bytes = fetch->body().toStdString();
    CheckResult result = ClassifyVersion(bytes);
    if (result != CheckResult::kNewer) {
      host_.RestoreTitle();
      done(result);
      return;
    }
    // done is passed on and is called only after the offer, and any download, is over.
    OfferUpdate(index, done);
  };
  fetch_ = services_.http.Start(request, std::move(report));
}

void UpdateChecker::OfferUpdate(int index, std::function<void(CheckResult)> done) {
  // An open dialog is accepted before the question is asked, and the question goes to the active
  // window or, failing that, to the host window.
  if (QDialog* open = host_.dialog_on_show(); open != nullptr) open->accept();
  QWidget* owner = QApplication::activeWindow();
  if (owner == nullptr) owner = host_.dialog_host().host_window();
  bool yes = services_.messages.AskYesNo(
      owner, UpdateOffer(places_.program, places_.sites.sites[index]), false);
  if (!yes) {
    host_.RestoreTitle();
    // Declining still reports kNewer, so the callers show no further message and check no other
    // site.
    done(CheckResult::kNewer);
    return;
  }
  Download(index, done);
}

void UpdateChecker::Download(int index, std::function<void(CheckResult)> done) {
  const ProgramTexts& texts = TextsOf(places_.program);
  host_.ShowStatus("Be patient while I update " + texts.name + " ...");
  host_.ShowSplash("Getting update from Web ...");
  QWidget* window = host_.dialog_host().host_window();
  // Marks the fetch below as the setup download, which OpenDialog's finished handler leaves
  // running.
  downloading_ = true;
  // A range of 0 to 0 shows a busy bar until a total is known. With autoClose and autoReset off,
  // the dialog stays up when the value reaches the maximum; it is removed only in finished.
  progress_ = new QProgressDialog(QStringLiteral("Getting update from Web ..."),
                                  QStringLiteral("Cancel"), 0, 0, window);
  progress_->setWindowTitle(platform::ToQString(texts.name));
  progress_->setAccessibleName(QStringLiteral("Download progress"));
  progress_->setMinimumDuration(0);
  progress_->setAutoClose(false);
  progress_->setAutoReset(false);
  connect(progress_, &QProgressDialog::canceled, this, &UpdateChecker::Cancel);
  progress_->show();

  platform::FetchRequest request;
  request.address =
      platform::ToQString(places_.sites.sites[index].base + "/" + std::string(kSetupFileName));
  request.max_bytes = static_cast<qint64>(kLargestSetup);
  request.file = PathText(setup_file());
  platform::FetchReport report;
  report.progress = [this](qint64 received, qint64 total) {
    if (progress_ == nullptr) return;
    // Values are in KiB: a total of 3145728 bytes sets the maximum to 3072. A total that is
    // unknown (not positive) or above kLargestSetup keeps the busy bar.
    if (total > 0 && total <= static_cast<qint64>(kLargestSetup)) {
      progress_->setMaximum(static_cast<int>(total / 1024));
      progress_->setValue(static_cast<int>(received / 1024));
    }
  };
  report.finished = [this, done] {
    platform::Fetch* fetch = fetch_.get();
    platform::DeleteLater(std::move(fetch_));
    downloading_ = false;
    if (progress_ != nullptr) progress_->deleteLater();
    host_.ShowSplash({});
    // The download is complete only if it ended normally with at least kSmallestSetup bytes. A
    // shorter finished file is deleted, any failure other than a cancel is reported, and every
    // path reports kNewer.
    bool complete = fetch->outcome() == platform::Fetch::Outcome::kDone &&
                    fetch->received() >= static_cast<qint64>(kSmallestSetup);
    if (!complete) {
      if (fetch->outcome() == platform::Fetch::Outcome::kDone) {
        std::error_code ignored;
        fs::remove(setup_file(), ignored);
      }
      if (fetch->outcome() != platform::Fetch::Outcome::kCancelled) {
        services_.messages.ShowMessage(host_.dialog_host().host_window(),
                                       TextsOf(places_.program).download_failed);
      }
      host_.RestoreTitle();
      done(CheckResult::kNewer);
      return;
    }
    // The title restore and done below run after StartSetup returns, whether or not the setup
    // started.
    StartSetup();
    host_.RestoreTitle();
    done(CheckResult::kNewer);
  };
  fetch_ = services_.http.Start(request, std::move(report));
}

void UpdateChecker::StartSetup() {
  // A download is not executable: the shell runs the installer, which replaces the program at
  // the path it is given.
  QString program = PathText(places_.program_file);
  // The shell gets the setup file and the program's path as arguments, with the data folder as
  // working directory; the program quits for the update only if the start succeeds.
  if (services_.programs.Start(QStringLiteral("/bin/sh"), {PathText(setup_file()), program},
                               PathText(places_.data_folder))) {
    host_.QuitForUpdate();
    return;
  }
  // The message gives the shell command that runs the setup by hand.
  services_.messages.ShowMessage(
      host_.dialog_host().host_window(),
      "The update was downloaded to " + setup_file().string() +
          " but could not be started. You can start it yourself with: sh " + setup_file().string() +
          " " + places_.program_file.string());
}

}  // namespace mx::ui
