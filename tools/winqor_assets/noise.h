#pragma once
// Deterministic random numbers and smooth noise for the generated pictures and sounds.
#include <cstdint>

namespace winqor_assets {

class Random {
 public:
  explicit Random(uint64_t seed) : state_(seed) {}
  uint64_t Next();
  float Uniform();                    // 0 <= v < 1
  float Range(float low, float high);  // low <= v < high
  int Below(int n);                   // 0 <= v < n

 private:
  uint64_t state_;
};

// Smooth value noise, about 0..1, with features one unit apart; `seed` picks the pattern. With a
// period above 0 the noise repeats every `period` units in both directions.
float ValueNoise(float x, float y, uint32_t seed, int period = 0);
// Several octaves of value noise (each twice the frequency and half the weight), about 0..1.
float FractalNoise(float x, float y, uint32_t seed, int octaves, int period = 0);

}  // namespace winqor_assets
