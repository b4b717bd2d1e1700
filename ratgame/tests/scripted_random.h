#pragma once
// Random numbers for tests: the values handed out in order, then a fallback value.
#include <deque>

#include "ratgame/random_source.h"

namespace quirapo {

class ScriptedRandom final : public RandomSource {
 public:
  explicit ScriptedRandom(double fallback = 0.999) : fallback_(fallback) {}
  // Queues the value that makes a draw of n come out as `result` (1..n).
  void PushDraw(int n, int result) { values_.push_back((result - 0.5) / n); }
  void Push(double value) { values_.push_back(value); }
  double Next() override {
    ++draws_;
    if (values_.empty()) return fallback_;
    double v = values_.front();
    values_.pop_front();
    return v;
  }
  void Reseed() override { ++reseeds_; }
  size_t pending() const { return values_.size(); }
  int draws() const { return draws_; }
  int reseeds() const { return reseeds_; }

 private:
  double fallback_;
  std::deque<double> values_;
  int draws_ = 0;
  int reseeds_ = 0;
};

}  // namespace quirapo
