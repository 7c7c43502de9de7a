/*
 * Implements the window's file pickers with Qt's file dialogs: one opens an existing collection
 * file, one picks a folder, and one names a file to save. Each returns the first chosen path, or
 * an empty string when the dialog is cancelled or nothing was selected.
 */
#include "ui/moratally/tally_services.h"

#include <QFileDialog>

#include "collector/collection_path.h"
#include "reports/moratally_commands.h"

namespace mx::ui {

QString QtFileDialogs::OpenCollection(QWidget* owner, const QString& start_folder) {
  QFileDialog dialog(owner, QString::fromLatin1(kOpenCollectionTitle), start_folder,
                     QString::fromLatin1(kOpenCollectionFilter));
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setOption(QFileDialog::ReadOnly, false);
  // A rejected dialog and an empty selection both give an empty string.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().front();
}

QString QtFileDialogs::BrowseFolder(QWidget* owner, const QString& start_folder) {
  QFileDialog dialog(owner, QString::fromLatin1(kBrowseTitle), start_folder);
  // Directory mode returns a folder rather than a file.
  dialog.setFileMode(QFileDialog::Directory);
  dialog.setToolTip(QString::fromLatin1(kBrowseInstructions));
  dialog.setAccessibleDescription(QString::fromLatin1(kBrowseInstructions));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().front();
}

QString QtFileDialogs::SaveFile(QWidget* owner, const QString& title, const QString& suggested,
                                const QString& filter) {
  return QFileDialog::getSaveFileName(owner, title, suggested, filter);
}

}  // namespace mx::ui
