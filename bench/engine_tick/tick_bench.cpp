// One kernel tick over a level of 200 bricks with 300 moving objects (100 balls, 100 falling
// prizes, 100 wanderers), headless on the kernel's fakes. The bottom wall is up, so every object
// stays in play and each tick does the same kind of work. Goal: at most 1.1 ms a tick.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/behaviour/shared_behaviour.h"
#include "engine/objects/class_groups.h"
#include "engine/objects/kind_flags.h"
#include "engine/objects/tests/object_world_fixture.h"

namespace {

using namespace gp;

// The bottom wall's phantoms are not part of the measure: this pool gives none.
class TNoPhantoms : public IStructurePool {
 public:
  TGPStructure* Take(TGPStructure*, int, bool) override { return nullptr; }
  void Put(TGPStructure*) override {}
  void Clear() override {}
};

struct Level {
  testing::ObjectWorld world;

  Level() {
    world.log.enabled = false;
    ObjectClasses().makeImageRegistry = nullptr;  // headless: objects draw nothing
    ObjectClasses().makeScript = nullptr;
    world.kernel->InstallPool(kPoolPhantom, std::make_unique<TNoPhantoms>());
    world.Describe(12, 32, 16);
    world.General(12, [](TGPGeneralObject& g) {
      g.Toughness = 3;
      g.PriceForDeath = 10;
      g.AddParamInt4 = 65535;
    });
    auto moving = [](TGPGeneralObject& g) {
      g.MinSpeed = 4;
      g.MaxSpeed = 12;
      g.AddParamInt4 = 65535;
    };
    for (int c : {33, 42, 62}) {
      world.Describe(c, c == 62 ? 10 : 16, c == 62 ? 10 : 16);
      world.General(c, moving);
    }
    for (int i = 0; i < 200; ++i) world.Spawn(kNationBricks, 12, (i % 18) * 32, 16 + (i / 18) * 16, "brick");
    SeededRandom placement(17);
    auto place = [&](int key, int classId, int kind, int minY, int rangeY) {
      TGPObject* o = world.Spawn(key, classId, static_cast<int>(placement.Below(540)) + 10,
                                 minY + static_cast<int>(placement.Below(rangeY)), "mover");
      o->SetOrder(kind, -1, -1, -1, -1);
      o->SetDGCDirection(static_cast<int>(placement.Below(256)));
    };
    for (int i = 0; i < 100; ++i) place(kNationBalls, 62, 4, 220, 240);
    for (int i = 0; i < 100; ++i) place(kNationPrizes, 42, 5, 220, 240);
    for (int i = 0; i < 100; ++i) place(kNationWanderers, 33, 7, 220, 140);
    world.map->SetKind(kKindBottomWall);
    world.kernel->SetState(kStatePlay);
  }
};

void BM_EngineTick(benchmark::State& state) {
  Level level;
  SeededRandom random(5);
  SetRandomGenerator(&random);  // in place of the level's scripted numbers; the level restores it
  for (int i = 0; i < 50; ++i) level.world.kernel->Tick();  // settle into steady play
  for (auto _ : state) {
    level.world.kernel->Tick();
    benchmark::ClobberMemory();
  }
  int objects = 0;
  for (INation* n : level.world.kernel->Nations().Raw()) {
    if (auto* nation = dynamic_cast<TGPNation*>(n)) objects += nation->Objects().Count();
  }
  state.counters["objects"] = objects;
}
BENCHMARK(BM_EngineTick)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
