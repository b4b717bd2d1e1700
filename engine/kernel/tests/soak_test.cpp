#include <gtest/gtest.h>

#include <random>

#include "engine/kernel/tests/kernel_fixture.h"
#include "engine/util/random.h"

namespace gp {
namespace {

using testing::KernelFixture;

// 100,000 ticks in all (four seeded runs of 25,000, so that each case stays short under the
// sanitizers) with random posts, spawns and releases; after every tick the kernel's books balance:
// every control command posted ran exactly once, the move requests are empty, the line is idle,
// and every object is either in its nation or in the pool.
class KernelSoak : public ::testing::TestWithParam<uint32_t> {};

TEST_P(KernelSoak, RandomTicksKeepTheInvariants) {
  KernelFixture f;
  SeededRandom engineRandom(GetParam());
  ScopedRandom use(engineRandom);
  std::mt19937 rng(GetParam() * 7919u + 1u);
  auto roll = [&](int n) { return static_cast<int>(rng() % static_cast<uint32_t>(n)); };
  TGPKernel& k = *f.kernel;
  f.log.enabled = false;
  std::vector<fakes::TFakeWidget*> widgets;
  for (int i = 0; i < 4; ++i) widgets.push_back(f.Widget("w" + std::to_string(i)));
  int nextLevelsPosted = 0, nextLevelsRun = 0, hidesPosted = 0, clicksPosted = 0;
  k.OnGPNextLevel = [&](TGPStructure*) {
    ++nextLevelsRun;
    if (roll(4) == 0) {  // commands post during execution: they run in the next tick
      k.CommandLine().PostNextLevel();
      ++nextLevelsPosted;
    }
  };
  k.SetState(kStatePlay);
  std::vector<fakes::TFakeObject*> live;
  for (int tick = 0; tick < 25000; ++tick) {
    const int sounds = roll(3) == 0 ? roll(120) : roll(3);
    for (int i = 0; i < sounds; ++i) k.CommandLine().PostSound(roll(10), nullptr, 1, 0, 1, roll(600), roll(800));
    if (roll(5) == 0) {
      k.CommandLine().PostNextLevel();
      ++nextLevelsPosted;
    }
    if (roll(7) == 0) {
      k.CommandLine().PostHide(widgets[static_cast<size_t>(roll(4))]);
      ++hidesPosted;
    }
    if (roll(7) == 0) {
      k.CommandLine().PostClick(widgets[static_cast<size_t>(roll(4))], nullptr, roll(300));
      ++clicksPosted;
    }
    if (live.size() < 40 && roll(2) == 0) {
      auto* o = f.Spawn(roll(3), roll(2) == 0 ? 62 : 12, "o");
      o->condition = roll(10) == 0 ? 4 : 0;
      o->OnGPMove = [&k, &live, &roll, o](TGPStructure*) {
        if (!live.empty() && roll(3) == 0) {
          k.MoveRequests().PostMoveRequest(o, live[static_cast<size_t>(roll(static_cast<int>(live.size())))], {}, {});
        }
      };
      live.push_back(o);
    }
    if (!live.empty() && roll(3) == 0) {
      const size_t i = static_cast<size_t>(roll(static_cast<int>(live.size())));
      k.ReleaseObject(kPoolObject, live[i]);
      live.erase(live.begin() + static_cast<long>(i));
    }
    if (roll(5000) == 0) {  // the level ends: every object goes back to the pool
      k.CommandLine().PostEndLevel();
    }
    k.Tick();
    if (k.State() == kStateLevelOver) {
      live.clear();
      k.SetState(kStatePlay);
    }

    ASSERT_FALSE(k.CommandLine().Executing());
    ASSERT_EQ(k.MoveRequests().InUse(), 0);
    ASSERT_LT(k.CommandLine().WordsUsed(), TExecuteLine::kCapacity);
    size_t inNations = 0;
    for (INation* n : k.Nations().Raw()) inNations += static_cast<fakes::TFakeNation*>(n)->objects.size();
    ASSERT_EQ(inNations, live.size());
    ASSERT_EQ(inNations + f.objectPool->pooled.size(), f.objectPool->created.size());
    int hides = 0, clicks = 0;
    for (auto* w : widgets) {
      hides += w->hides;
      clicks += w->clicks;
    }
    ASSERT_EQ(hides, hidesPosted) << tick;
    ASSERT_EQ(clicks, clicksPosted) << tick;
  }
  // What was posted during the last execution is still waiting; everything else ran.
  EXPECT_EQ(nextLevelsPosted - nextLevelsRun, k.CommandLine().EntryCount());
  EXPECT_GT(k.CommandLine().DroppedPosts(), 0);  // sounds were dropped when the line was full
}

INSTANTIATE_TEST_SUITE_P(Seeds, KernelSoak, ::testing::Values(1u, 2u, 3u, 4u));

}  // namespace
}  // namespace gp
