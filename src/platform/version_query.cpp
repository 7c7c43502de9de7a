#include "platform/version_query.h"

#include <QCoreApplication>
#include <cstdio>

#include "platform/paths.h"
#include "shell/version_reply.h"

namespace mx::platform {

bool AnswerVersionQuery(int argc, char** argv) {
  if (!AsksForVersion(argc, argv)) return false;
  QCoreApplication core(argc, argv);
  std::string reply = VersionReply(ToPath(QCoreApplication::applicationFilePath()).string());
  std::fputs(reply.c_str(), stdout);
  return true;
}

}  // namespace mx::platform
