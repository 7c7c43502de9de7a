#include "common/random.h"

#include <chrono>
#include <cstdlib>
#include <string>

namespace mx {

namespace {

std::uint64_t SplitMix(std::uint64_t x) {
  x += 0x9E3779B97F4A7C15ull;
  x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
  x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
  return x ^ (x >> 31);
}

}  // namespace

Random::Random(Clock clock) : Random(std::move(clock), false) {}

Random::Random(Clock clock, bool fixed) : clock_(std::move(clock)), fixed_(fixed) {
  Reseed();
}

Random Random::Fixed(std::uint64_t seed) {
  return Random([seed] { return seed; }, true);
}

Random Random::FromEnvironment() {
  if (const char* text = std::getenv("MORALIX_SEED"); text != nullptr && *text != '\0') {
    char* end = nullptr;
    unsigned long long seed = std::strtoull(text, &end, 10);
    if (end != nullptr && *end == '\0') return Fixed(seed);
  }
  return Random([] {
    auto steady = std::chrono::steady_clock::now().time_since_epoch().count();
    auto wall = std::chrono::system_clock::now().time_since_epoch().count();
    return static_cast<std::uint64_t>(steady) * 31 + static_cast<std::uint64_t>(wall);
  });
}

void Random::Reseed() {
  // With a fixed seed the state is replaced, so a run depends only on the seed and the order of
  // reseeds; with the real clock the reading is mixed in, so two reseeds within one clock tick
  // still give different sequences.
  std::uint64_t reading = fixed_ ? clock_() + reseeds_ : clock_();
  ++reseeds_;
  state_ = SplitMix(reading ^ (state_ * 0x2545F4914F6CDD1Dull));
}

void Random::Restore(const State& state) {
  state_ = state.state;
  reseeds_ = state.reseeds;
}

std::uint64_t Random::Next() {
  state_ += 0x9E3779B97F4A7C15ull;
  return SplitMix(state_);
}

int Random::RandInt(int n) {
  if (n <= 0) return 0;
  return static_cast<int>(Next() % static_cast<std::uint64_t>(n));
}

}  // namespace mx
