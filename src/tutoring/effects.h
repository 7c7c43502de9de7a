#pragma once

#include <string>
#include <vector>

#include "tutoring/references.h"
#include "tutoring/screen_text.h"

// What the engine asks the window (or the terminal tutor) to do, in order. The engine never
// waits or draws itself; a host plays these effects (see EffectPlayer).
namespace mx {

struct ScoreRecordRequest {
  std::string last_name;
  std::string first_name;
  std::string exercise;
  int score = 0;
};

struct Effect {
  enum class Kind {
    kSetTitle,          // text: the title text (the window shows one blank before it)
    kBusy,              // flag: show the wait cursor (true) or the normal one (false)
    kClearScreen,       // empty the screen
    kShowScreen,        // screen: a reading or problem, scrolling mode
    kShowStartScreen,   // text: a start screen, centred mode
    kShowMessage,       // text: a message box
    kWrongAnswer,       // the wrong-answer cursor and sound, or a 500 ms pause
    kOpenReference,     // reference: open a picture or link
    kPictureFolder,     // text: the picture folder an item declares (empty: none)
    kReadingsMenu,      // the Readings menu changed (read it from the engine)
    kNewRandomColours,  // draw new colours (only while the random scheme is chosen)
    kMarkTime,          // remember now for kWaitSinceMark
    kShowBanner,        // the program-name banner
    kRecordScore,       // record: append the score record
    kWaitSinceMark,     // milliseconds: wait until this long after kMarkTime
    kInvertColours,
    kPlayCompletionMusic,  // only when the record was written
    kRestoreFont,
    kShowCompletionMessage,  // record: only when the record was written
    kMergeScoreFiles,        // merge the score file with the cloud folder (when syncing)
  };

  Kind kind;
  std::string text;
  bool flag = false;
  int milliseconds = 0;
  Screen screen;
  ReferenceAction reference;
  ScoreRecordRequest record;
};

using Effects = std::vector<Effect>;

}  // namespace mx
