// From an answer to the repainted screen: the time from the input event (a digit key, or a
// click on an answer line) to the end of the screen's paint, in a 1920 x 1080 window with the
// automatic font, on a problem whose right answer wraps over several lines. The goal is one frame
// (16 ms).
//
// The answer is handled as the event loop would handle it (the event sent to the screen, the
// posted events that follow it delivered), and the paint that it asked for is then done at once
// rather than at the next frame tick; so the time is the work of answering and painting, without
// the wait for the tick.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTest>
#include <QTextBlock>
#include <chrono>
#include <cstdlib>

#include "sound_steps.h"
#include "tutor_fixture.h"
#include "tutoring/screen_display.h"

namespace mx::bench {
namespace {

// The small set with a right answer long enough to wrap over several lines.
void OpenLongSet(testing::TutorFixture& fixture) {
  std::string source = testing::kSmallSet;
  std::string long_answer = ", Answer B";
  for (int i = 0; i < 10; ++i) long_answer += " and a reason that takes many words";
  for (std::size_t at = source.find(", Answer B\n"); at != std::string::npos;
       at = source.find(", Answer B\n", at + long_answer.size())) {
    source.replace(at, 10, long_answer);
  }
  if (!fixture.Drop({fixture.WriteSet("LONG", source)})) qWarning("the set was not taken");
  fixture.Type("00");
}

bool AsksForAnAnswer(const testing::TutorFixture& fixture) {
  return fixture.ActionShowing(testing::kSmallSetRight) > 0 && !fixture.OffersNext();
}

// Moves on (untimed) to a problem that waits for its answer, starting the set again at its end.
bool NextProblem(testing::TutorFixture& fixture) {
  for (int guard = 0; guard < 20; ++guard) {
    if (AsksForAnAnswer(fixture)) return true;
    int right = fixture.ActionShowing(testing::kSmallSetRight);
    if (right > 0) {
      fixture.Type(std::to_string(right));
      fixture.Type("0");
    } else if (fixture.OffersNext()) {
      fixture.Type("0");
    } else {
      OpenLongSet(fixture);
    }
  }
  return AsksForAnAnswer(fixture);
}

QPoint AnswerPoint(ui::ScreenView* screen, int k) {
  QTextCursor cursor(screen->document());
  cursor.setPosition(
      DisplayPosition(screen->screen().text, screen->screen().action_offsets[k] + 6));
  QRect rect = screen->cursorRect(cursor);
  return QPoint(rect.left() + 3, rect.center().y());
}

void AnswerToPaint(benchmark::State& state, bool click) {
  testing::TutorFixture fixture;
  ui::MainWindow& window = fixture.OpenReady();
  window.resize(1920, 1080);
  QApplication::processEvents();
  OpenLongSet(fixture);
  ui::ScreenView* screen = window.screen_view();
  double worst = 0;
  for (auto _ : state) {
    if (!NextProblem(fixture)) {
      state.SkipWithError("no problem to answer");
      return;
    }
    if (screen->screen().text.find("x\t") != std::string::npos) {
      state.SkipWithError("a problem answered before");
      return;
    }
    std::string wrong = testing::WrongDigit(fixture);
    QPoint point = click ? AnswerPoint(screen, wrong[0] - '0') : QPoint();
    if (click) QTest::mouseMove(screen->viewport(), point);
    QApplication::processEvents();
    auto start = std::chrono::steady_clock::now();
    if (click) {
      QTest::mouseClick(screen->viewport(), Qt::LeftButton, {}, point);
    } else {
      QTest::keyClick(screen, wrong[0]);
    }
    QCoreApplication::sendPostedEvents();
    screen->viewport()->repaint();
    auto end = std::chrono::steady_clock::now();
    double seconds = std::chrono::duration<double>(end - start).count();
    worst = std::max(worst, seconds);
    state.SetIterationTime(seconds);
    if (screen->screen().text.find("x\t") == std::string::npos) {
      state.SkipWithError("the answer was not taken");
      return;
    }
    // Untimed: the right answer, and on to the next problem.
    fixture.Type(std::to_string(fixture.ActionShowing(testing::kSmallSetRight)));
    fixture.Type("0");
  }
  state.counters["worst_ms"] = worst * 1000.0;
  state.counters["font_px"] = screen->font().pixelSize();
}

void BM_KeyAnswerToPaint(benchmark::State& state) {
  AnswerToPaint(state, false);
}
void BM_ClickAnswerToPaint(benchmark::State& state) {
  AnswerToPaint(state, true);
}
BENCHMARK(BM_KeyAnswerToPaint)->UseManualTime()->Iterations(60)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ClickAnswerToPaint)->UseManualTime()->Iterations(60)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace mx::bench
