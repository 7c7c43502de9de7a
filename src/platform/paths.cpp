#include "platform/paths.h"

#include <QFile>

namespace mx::platform {

std::filesystem::path ToPath(const QString& path) {
#ifdef Q_OS_WIN
  return std::filesystem::path(path.toStdWString());
#else
  QByteArray native = QFile::encodeName(path);
  return std::filesystem::path(
      std::string(native.constData(), static_cast<std::size_t>(native.size())));
#endif
}

QString PathToQString(const std::filesystem::path& path) {
#ifdef Q_OS_WIN
  return QString::fromStdWString(path.wstring());
#else
  const std::string& native = path.native();
  return QFile::decodeName(QByteArray(native.data(), static_cast<qsizetype>(native.size())));
#endif
}

}  // namespace mx::platform
