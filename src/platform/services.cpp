#include "platform/services.h"

#include <QDesktopServices>
#include <QMessageBox>
#include <QProcess>

#include "platform/text.h"

namespace mx::platform {

void QtMessageService::ShowMessage(QWidget* owner, const std::string& text) {
  QMessageBox box(QMessageBox::NoIcon, caption_, ToQString(text), QMessageBox::Ok, owner);
  box.exec();
}

void QtMessageService::ShowError(QWidget* owner, const std::string& text) {
  QMessageBox box(QMessageBox::Critical, caption_, ToQString(text), QMessageBox::Ok, owner);
  box.exec();
}

bool QtMessageService::AskYesNo(QWidget* owner, const std::string& text, bool warning) {
  QMessageBox box(warning ? QMessageBox::Warning : QMessageBox::Question, caption_, ToQString(text),
                  QMessageBox::Yes | QMessageBox::No, owner);
  box.setDefaultButton(QMessageBox::Yes);
  return box.exec() == QMessageBox::Yes;
}

bool DesktopUrlOpener::Open(const QUrl& url) {
  return QDesktopServices::openUrl(url);
}

bool DetachedProgramLauncher::Start(const QString& program, const QStringList& arguments,
                                    const QString& working_folder) {
  return QProcess::startDetached(program, arguments, working_folder);
}

}  // namespace mx::platform
