#pragma once

// "PROGRAM --version": prints the version reply (the version date, the date in words, the
// program's path) before any window exists, so it works without a display.
namespace mx::platform {

// True when the arguments asked for the version, which has then been printed.
bool AnswerVersionQuery(int argc, char** argv);

}  // namespace mx::platform
