#pragma once

#include <string>
#include <vector>

#include "tutor_fixture.h"

// Steps of the sound tests in the tutor's window: a window with sound settings, the small set
// at its first problem, a wrong answer, and the set worked to its end.
namespace mx::testing {

// Opens the window on a stored name with these settings besides, without the start-up question.
inline ui::MainWindow& OpenWith(TutorFixture& fixture, std::vector<std::string> settings) {
  fixture.ready_settings = std::move(settings);
  return fixture.OpenReady();
}

// The small set up to its first problem.
inline void OpenSmallSet(TutorFixture& fixture) {
  if (!fixture.Drop({fixture.WriteSet("SMALL", kSmallSet)})) qWarning("the set was not taken");
  fixture.Type("00");
}

inline std::string WrongDigit(const TutorFixture& fixture) {
  return fixture.ActionShowing(kSmallSetRight) == 1 ? "2" : "1";
}

// Answers right until the exercise is over and its completion message shown.
inline bool Complete(TutorFixture& fixture) {
  for (int guard = 0; guard < 40 && fixture.ActionShowing(kSmallSetRight) > 0; ++guard) {
    fixture.Type(std::to_string(fixture.ActionShowing(kSmallSetRight)));
    fixture.Type("0");
  }
  return QTest::qWaitFor([&] { return !fixture.messages.messages.empty(); }, 5000);
}

}  // namespace mx::testing
