#pragma once
// The board's random numbers: a rand()-like source of values 0..kRandMax, used as Next() % n.
// The game seeds one from the tick count; tests seed one or script the values they need.
#include <cstdint>
#include <deque>
#include <initializer_list>

namespace winqor {

class BoardRandom {
 public:
  static constexpr int kRandMax = 0x7fff;
  virtual ~BoardRandom() = default;
  virtual int Next() = 0;  // 0..kRandMax
  // rand() mod n; n must be above 0.
  int Below(int n) { return Next() % n; }
};

// The classic linear congruential rand(): the same seed gives the same game.
class SeededRandom final : public BoardRandom {
 public:
  explicit SeededRandom(uint32_t seed = 1) : state_(seed) {}
  void Seed(uint32_t seed) { state_ = seed; }
  int Next() override;

 private:
  uint32_t state_;
};

// Hands out the scripted values first, then the numbers of a seeded generator.
class ScriptedRandom final : public BoardRandom {
 public:
  explicit ScriptedRandom(uint32_t seed = 1) : fallback_(seed) {}
  ScriptedRandom(std::initializer_list<int> values, uint32_t seed = 1)
      : script_(values), fallback_(seed) {}
  void Push(int value) { script_.push_back(value); }
  void Push(std::initializer_list<int> values) { script_.insert(script_.end(), values); }
  int Next() override;

 private:
  std::deque<int> script_;
  SeededRandom fallback_;
};

}  // namespace winqor
