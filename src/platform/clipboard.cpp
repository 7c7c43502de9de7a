/*
 * Reads and writes clipboard text, marked with an extra MIME type when the tutor wrote it.
 */
#include "platform/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace mx::platform {

ClipboardText ReadClipboard() {
  ClipboardText read;
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  if (data == nullptr) return read;
  read.text = data->text();
  read.from_tutor = data->hasFormat(QLatin1String(kTutorClipboardMark));
  return read;
}

void WriteClipboard(const QString& text, bool tutor_mark) {
  QClipboard* clipboard = QGuiApplication::clipboard();
  // Clearing leaves no text and no mark behind.
  if (text.isEmpty()) {
    clipboard->clear();
    return;
  }
  auto* data = new QMimeData;
  data->setText(text);
  if (tutor_mark) data->setData(QLatin1String(kTutorClipboardMark), QByteArray("1"));
  // The clipboard takes ownership of data.
  clipboard->setMimeData(data);
}

}  // namespace mx::platform
