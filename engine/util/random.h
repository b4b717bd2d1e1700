#pragma once
// Random numbers of the engine, drawn from one injectable generator.
#include <cstdint>
#include <deque>
#include <random>

namespace gp {

// Source of the engine's random numbers. Tests install a ScriptedRandom or a seeded generator.
class RandomGenerator {
 public:
  virtual ~RandomGenerator() = default;
  // 32 uniformly distributed bits.
  virtual uint32_t NextU32() = 0;
  // 0 .. range - 1 (the top bits of NextU32 scaled into the range); 0 when range <= 0.
  virtual int Below(int range);
  // A real in [0, 1).
  virtual double Unit();
};

// A Mersenne-Twister generator with a seed.
class SeededRandom final : public RandomGenerator {
 public:
  explicit SeededRandom(uint32_t seed = 1) : engine_(seed) {}
  uint32_t NextU32() override { return static_cast<uint32_t>(engine_()); }
  void Reseed(uint32_t seed) { engine_.seed(seed); }

 private:
  std::mt19937 engine_;
};

// A generator that answers Below() with queued values (each taken modulo the range asked for,
// kept non-negative) and Unit() with queued reals; when the queue is empty it answers 0.
class ScriptedRandom final : public RandomGenerator {
 public:
  void Push(int value) { ints_.push_back(value); }
  void PushUnit(double value) { units_.push_back(value); }
  uint32_t NextU32() override;
  int Below(int range) override;
  double Unit() override;
  size_t Pending() const { return ints_.size() + units_.size(); }

 private:
  std::deque<int> ints_;
  std::deque<double> units_;
};

// The generator the engine draws from (a SeededRandom seeded with 1 until one is installed).
RandomGenerator& CurrentRandom();
// Installs `generator` (not owned; nullptr restores the built-in one). Main thread only.
void SetRandomGenerator(RandomGenerator* generator);
// Reseeds the built-in generator (the game calls it once with the clock at start-up).
void Randomize(uint32_t seed);

// 0 .. range - 1; 0 when range <= 0.
int Random(int range);
// A real in [0, 1).
double RandomUnit();

// Installs a generator for the lifetime of the object (tests).
class ScopedRandom {
 public:
  explicit ScopedRandom(RandomGenerator& generator) { SetRandomGenerator(&generator); }
  ~ScopedRandom() { SetRandomGenerator(nullptr); }
  ScopedRandom(const ScopedRandom&) = delete;
  ScopedRandom& operator=(const ScopedRandom&) = delete;
};

}  // namespace gp
