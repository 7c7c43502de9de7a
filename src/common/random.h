#pragma once

#include <cstdint>
#include <functional>

namespace mx {

// The program's one pseudo-random generator. RandInt(n) gives 0..n-1. Reseed() mixes the clock
// into the state before a shuffle or a series of draws; when a fixed seed is configured (the
// MORALIX_SEED environment variable, or a test), the "clock" is that seed plus a counter, so a
// whole run is reproducible.
class Random {
 public:
  using Clock = std::function<std::uint64_t()>;

  // A generator whose reseeds read the given clock.
  explicit Random(Clock clock);
  // A reproducible generator: every reseed uses seed + a counter.
  static Random Fixed(std::uint64_t seed);
  // Fixed when MORALIX_SEED holds a number, otherwise seeded from the steady and system clocks.
  static Random FromEnvironment();

  void Reseed();
  // An integer from 0 to n - 1; 0 when n <= 0.
  int RandInt(int n);

 private:
  std::uint64_t Next();

  Clock clock_;
  std::uint64_t state_ = 0;
};

}  // namespace mx
