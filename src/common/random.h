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

  // Everything a generator carries forward: its state and how many reseeds it has done (the
  // counter a fixed seed adds). Saved with a run under way, so that the run goes on with the
  // very draws it would have had, given the same seed (the seed is configuration, not state).
  struct State {
    std::uint64_t state = 0;
    std::uint64_t reseeds = 0;
    bool operator==(const State&) const = default;
  };

  // A generator whose reseeds read the given clock.
  explicit Random(Clock clock);
  // A reproducible generator: every reseed uses seed + a counter.
  static Random Fixed(std::uint64_t seed);
  // Fixed when MORALIX_SEED holds a number, otherwise seeded from the steady and system clocks.
  static Random FromEnvironment();

  void Reseed();
  // An integer from 0 to n - 1; 0 when n <= 0.
  int RandInt(int n);

  State state() const { return {state_, reseeds_}; }
  void Restore(const State& state);

 private:
  Random(Clock clock, bool fixed);
  std::uint64_t Next();

  Clock clock_;
  bool fixed_ = false;  // the clock is a seed; the reseed counter is added to it
  std::uint64_t state_ = 0;
  std::uint64_t reseeds_ = 0;
};

}  // namespace mx
