#pragma once
// The game's random numbers: uniform values in [0, 1), reseeded from the clock at the points
// where the game asks for it.
#include <cstdint>
#include <random>

#include "platform/clock.h"

namespace quirapo {

class RandomSource {
 public:
  virtual ~RandomSource() = default;
  // A uniform value in [0, 1).
  virtual double Next() = 0;
  // Seeds the generator afresh from the current time.
  virtual void Reseed() = 0;
};

// A draw of n: 1..n, the integer part of (value x n) + 1.
int Draw(RandomSource& random, int n);

// The generator the program plays with, seeded from the injected clock.
class ClockSeededRandom final : public RandomSource {
 public:
  explicit ClockSeededRandom(platform::Clock& clock);
  double Next() override;
  void Reseed() override;

 private:
  platform::Clock& clock_;
  std::mt19937 engine_;
  uint32_t reseeds_ = 0;
};

}  // namespace quirapo
