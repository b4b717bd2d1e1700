#include "ratgame/random_source.h"

#include <chrono>

namespace quirapo {

int Draw(RandomSource& random, int n) {
  int value = static_cast<int>(random.Next() * n) + 1;
  return value > n ? n : value;
}

ClockSeededRandom::ClockSeededRandom(platform::Clock& clock) : clock_(clock) { Reseed(); }

double ClockSeededRandom::Next() {
  return std::uniform_real_distribution<double>(0.0, 1.0)(engine_);
}

void ClockSeededRandom::Reseed() {
  // The rat steps reseed several times within one millisecond; the counter keeps those seeds apart.
  std::seed_seq seq{clock_.NowMs(), ++reseeds_,
                    static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count())};
  engine_.seed(seq);
}

}  // namespace quirapo
