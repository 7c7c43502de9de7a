/*
 * Builds command menus for the score processor's dialogs and the message shown when a file write
 * fails.
 */
#include "ui/moratally/dialog_commands.h"

#include <QAction>
#include <QMenuBar>

#include "platform/text.h"

namespace mx::ui {

std::map<int, QAction*> AddDialogCommands(QMenuBar* bar,
                                          std::initializer_list<DialogCommand> commands,
                                          const std::function<void(int command)>& run) {
  std::map<int, QAction*> actions;
  for (const DialogCommand& item : commands) {
    QAction* action = bar->addAction(QString::fromLatin1(item.text));
    const int command = item.command;
    // The lambda keeps its own copies of run and the command number, so it does not depend on the
    // caller's list. With the bar as context, the connection ends when the bar does.
    QObject::connect(action, &QAction::triggered, bar, [run, command] { run(command); });
    actions[command] = action;
  }
  return actions;
}

std::string NotWrittenMessage(const QString& path, const FileResult& result) {
  std::string message = "Sorry, but I couldn't write " + platform::ToCp1252Lossy(path, '?');
  if (!result.ok()) message += " (" + result.Reason() + ")";
  return message + ".";
}

}  // namespace mx::ui
