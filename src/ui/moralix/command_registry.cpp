/*
 * Keeps single-command handlers in a map keyed by command, ranges in a list searched in order, and
 * start-up steps in a map keyed by step. Every query first maps the identifier through
 * DispatchedCommand. Single handlers are looked up before ranges, so a command handled on its own
 * inside a range overrides the range's handler.
 */
#include "ui/moralix/command_registry.h"

#include "shell/command_table.h"

namespace mx::ui {

CommandRegistry::CommandRegistry(const TutorSession& session, QObject* parent)
    : QObject(parent), session_(session) {}

void CommandRegistry::Handle(int command, Handler handler, Availability available) {
  // A second Handle for the same command replaces the first one.
  commands_[command] = {std::move(handler), std::move(available)};
}

void CommandRegistry::HandleRange(int first, int last, std::function<void(int)> handler) {
  ranges_.push_back({first, last, std::move(handler)});
}

void CommandRegistry::HandleStep(StartupStep step, StepHandler handler) {
  steps_[step] = std::move(handler);
}

void CommandRegistry::HandleSubmenu(int command, QMenu* menu) {
  // The empty handler makes the submenu's command count as handled, so it can be enabled.
  Handle(command, [] {});
  submenus_[command] = menu;
}

QMenu* CommandRegistry::Submenu(int command) const {
  auto found = submenus_.find(command);
  return found == submenus_.end() ? nullptr : found->second;
}

const CommandRegistry::Range* CommandRegistry::FindRange(int command) const {
  for (const Range& range : ranges_) {
    // Both bounds are inclusive, and the first matching range in registration order wins.
    if (command >= range.first && command <= range.last) return &range;
  }
  return nullptr;
}

bool CommandRegistry::Handles(int command) const {
  command = DispatchedCommand(command);
  return commands_.count(command) != 0 || FindRange(command) != nullptr;
}

bool CommandRegistry::Enabled(int command) const {
  command = DispatchedCommand(command);
  if (!Handles(command) || !session_.CommandShown(command)) return false;
  auto it = commands_.find(command);
  // With no entry the command belongs to a range and is enabled whenever it is handled and shown;
  // an entry without an availability test is always available.
  return it == commands_.end() || !it->second.available || it->second.available();
}

void CommandRegistry::Run(int identifier) const {
  int command = DispatchedCommand(identifier);
  if (!Enabled(command)) return;
  if (auto it = commands_.find(command); it != commands_.end()) {
    it->second.handler();
    return;
  }
  // Enabled has already checked Handles, so a command with no entry has a range here.
  FindRange(command)->handler(command);
}

bool CommandRegistry::RunStep(StartupStep step, std::function<void()> done) const {
  auto it = steps_.find(step);
  // done is not called for a step that no one took, so the caller has to move on by itself.
  if (it == steps_.end()) return false;
  it->second(std::move(done));
  return true;
}

}  // namespace mx::ui
