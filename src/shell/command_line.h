#pragma once

#include <string>
#include <string_view>
#include <vector>

// The tutor's command line, decided before any window exists.
namespace mx {

struct StartupArguments {
  // The first argument names a score file ("Score.mx"): only the scores are shown.
  bool score_view = false;
  std::string score_file;
  // No last-user question and no update check: "start" was given, or a ".MC2" file or a
  // question bank (".gift").
  bool direct_start = false;
  bool mac_wrapper = false;
  // The set or file to open at start; empty when none.
  std::string file_argument;
  // Started by the updater (file argument "0"): the after-update greeting.
  bool just_updated = false;
  // Every argument joined by single blanks, as recorded in the settings.
  std::string parameters;
};

// args: the arguments after the program name, as Windows-1252 bytes.
StartupArguments ParseCommandLine(const std::vector<std::string>& args);

// Network mode: the program file is named "ZUVUVAD" (any case, with or without ".EXE").
bool IsNetworkModeProgram(std::string_view program_path);

}  // namespace mx
