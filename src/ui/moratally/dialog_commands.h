#pragma once

#include <QString>
#include <functional>
#include <initializer_list>
#include <map>
#include <string>

#include "common/file_result.h"

class QAction;
class QMenuBar;

// What the score processor's dialogs (the report preview, the charts) share: a menu bar whose
// items are commands themselves, and the message when a file could not be written.
namespace mx::ui {

struct DialogCommand {
  int command;
  const char* text;  // with "&" before the underlined letter
};

// Adds an item per command to the bar; choosing one calls `run` with its number.
std::map<int, QAction*> AddDialogCommands(QMenuBar* bar,
                                          std::initializer_list<DialogCommand> commands,
                                          const std::function<void(int command)>& run);

// "Sorry, but I couldn't write PATH." with the cause when the result has one ("(the disk is
// full)").
std::string NotWrittenMessage(const QString& path, const FileResult& result = {});

}  // namespace mx::ui
