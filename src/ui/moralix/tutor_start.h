#pragma once

#include <QString>
#include <functional>

#include "platform/audio.h"
#include "platform/http_client.h"
#include "platform/mount_monitor.h"
#include "platform/services.h"
#include "shell/tutor_session.h"

// What the tutor's main window is started with: decided before it exists (command line, data
// folder) and the desktop services it uses.
namespace mx::ui {

struct TutorStart {
  SessionStart session;
  QString copies_folder;             // where running copies find each other; empty: default
  std::function<bool()> shift_held;  // empty: the keyboard's state
  // Whether a screen reader runs; empty: asked of the desktop's accessibility bus.
  std::function<bool()> screen_reader_running;
};

class FieldPrinter;

struct TutorServices {
  platform::MessageService& messages;
  platform::UrlOpener& urls;
  platform::ProgramLauncher& programs;
  platform::Speech& speech;
  platform::HttpClient& http;      // the web client (update check, documents)
  platform::AudioOutput& audio;    // sound effects and music
  FieldPrinter& printer;           // the printing unit
  platform::MountMonitor& drives;  // flash drives plugged in and pulled out
};

}  // namespace mx::ui
