#include <gtest/gtest.h>

#include "brickgame/rules/glendrix_game.h"
#include "brickgame/rules/tests/rules_fixture.h"
#include "engine/world/nation.h"

// The sets' HUDs install system fonts: fontconfig keeps its own caches to the end.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

namespace glendrix::testing {
namespace {

// Every set the game ships loads with its HUD, every level starts with a paddle, a ball and
// bricks to break, and the set's "TLC" is the index of its last level.
TEST(ShippedSetsTest, EveryLevelOfEachSetStarts) {
  for (const char* name : {"Classic.lv", "Training.lv"}) {
    RulesWorld w;
    for (int c = 1; c <= 166; ++c) {
      if (w.animations.find(c) == w.animations.end()) w.Describe(c, 32, 16);
    }
    w.host.resourceFolder = std::string(GLENDRIX_RESOURCE_DIR) + "/";
    TGlendrixGame game(*w.kernel, w.host);
    game.Bind();
    w.kernel->DoCreateGames(w.host.resourceFolder + name);
    ASSERT_TRUE(w.host.calls.empty()) << name << ": " << w.host.calls.front();
    ASSERT_NE(w.kernel->ExtraStructures(), nullptr) << name;
    EXPECT_GT(w.kernel->ExtraStructures()->Count(), 0) << name;  // the HUD's panels
    const int levels = game.Session().levelStream->GetLevelCount();
    ASSERT_GT(levels, 0) << name;
    EXPECT_EQ(game.Flow().LastLevelIndex(), levels - 1) << name;
    for (int i = 0; i < levels; ++i) {
      w.kernel->ClearNations();
      game.Flow().StartLevel(i, true);
      EXPECT_EQ(w.Level(), i);
      EXPECT_NE(gp::KernelPaddle(w.kernel.get()), nullptr) << name << " level " << i;
      EXPECT_GT(gp::FindNation(w.kernel.get(), gp::kNationBalls)->Objects().Count(), 0) << name << " level " << i;
      EXPECT_TRUE(game.Rules().HasBricksLeft(nullptr)) << name << " level " << i;
      EXPECT_EQ(gp::KernelPaddle(w.kernel.get())->Held().size(), 1u) << name << " level " << i;
      // A description starts its objects in one of the six animation states: with none (0) the
      // class's later objects (a multi-ball's, a dropped prize) could not be made at all.
      for (const gp::TStructurNation& n : game.Session().currentLevel->nations.nations)
        for (const auto& d : n.descriptions)
          EXPECT_TRUE(d->DefaultSlide >= 1 && d->DefaultSlide <= 6) << name << " level " << i << " class " << d->classId;
    }
    EXPECT_TRUE(w.host.calls.empty()) << name;
  }
}

}  // namespace
}  // namespace glendrix::testing
