#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTest>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "pulse_sandbox.h"

// Waiting on the recording of a private PulseAudio null sink, for the latency benchmarks.
namespace mx::bench {

inline constexpr double kSilence = 0.001;

// Waits until the sink has been quiet for a tenth of a second.
inline bool WaitForQuiet(testing::PulseSandbox& sandbox) {
  QDeadlineTimer deadline(10000);
  while (!deadline.hasExpired()) {
    std::vector<std::int16_t> samples = sandbox.Recorded();
    std::size_t tail = testing::kSamplesPerSecond / 10;
    if (samples.size() > tail &&
        testing::FirstAbove(samples, kSilence, samples.size() - tail) == samples.size()) {
      return true;
    }
    QTest::qWait(20);
  }
  return false;
}

// Waits for the next block of the recording to arrive; returns the samples recorded then.
inline std::size_t NextBlock(testing::PulseSandbox& sandbox) {
  std::size_t now = sandbox.RecordedCount();
  QDeadlineTimer deadline(2000);
  std::size_t next = now;
  while ((next = sandbox.RecordedCount()) == now && !deadline.hasExpired()) {
    QCoreApplication::processEvents();
  }
  return next;
}

}  // namespace mx::bench
