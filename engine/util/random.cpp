#include "engine/util/random.h"

#include <atomic>

namespace gp {

int RandomGenerator::Below(int range) {
  if (range <= 0) return 0;
  return static_cast<int>((static_cast<uint64_t>(NextU32()) * static_cast<uint64_t>(range)) >> 32);
}

double RandomGenerator::Unit() { return NextU32() / 4294967296.0; }

uint32_t ScriptedRandom::NextU32() {
  if (ints_.empty()) return 0;
  int v = ints_.front();
  ints_.pop_front();
  return static_cast<uint32_t>(v);
}

int ScriptedRandom::Below(int range) {
  if (range <= 0) return 0;
  if (ints_.empty()) return 0;
  int v = ints_.front();
  ints_.pop_front();
  int r = v % range;
  return r < 0 ? r + range : r;
}

double ScriptedRandom::Unit() {
  if (units_.empty()) return 0.0;
  double v = units_.front();
  units_.pop_front();
  return v;
}

namespace {
SeededRandom& BuiltIn() {
  static SeededRandom generator(1);
  return generator;
}
std::atomic<RandomGenerator*> installed{nullptr};
}  // namespace

RandomGenerator& CurrentRandom() {
  RandomGenerator* g = installed.load(std::memory_order_acquire);
  return g ? *g : BuiltIn();
}

void SetRandomGenerator(RandomGenerator* generator) { installed.store(generator, std::memory_order_release); }

void Randomize(uint32_t seed) { BuiltIn().Reseed(seed); }

int Random(int range) { return range <= 0 ? 0 : CurrentRandom().Below(range); }

double RandomUnit() { return CurrentRandom().Unit(); }

}  // namespace gp
