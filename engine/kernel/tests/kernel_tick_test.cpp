#include <gtest/gtest.h>

#include "engine/kernel/tests/kernel_fixture.h"

namespace gp {
namespace {

using testing::KernelFixture;

TEST(KernelTick, OneTickRunsInTheExactOrder) {
  KernelFixture f;
  f.kernel->SetMidiFactory([&f] { return std::make_unique<fakes::TFakeMidiPlayer>(f.log); });
  f.kernel->CreateMusic();
  TGPKernel& k = *f.kernel;
  k.OnInput = [&](TGPStructure*, TDXInputStates& s) {
    f.log.Add(s.none() ? "input (cleared)" : "input (dirty)");
    s.set(3);
  };
  auto* n0 = f.Nation(0);
  f.Nation(1);
  auto* ball = f.Spawn(0, 62, "ball");
  auto* brick = f.Spawn(0, 12, "brick");
  ball->OnGPMove = [&](TGPStructure*) {
    if (k.MoveRequests().InUse() == 0) k.MoveRequests().PostMoveRequest(ball, brick, {}, {});
  };
  (void)n0;
  auto* hud = f.Widget("hud");
  hud->SetVisible(true);
  k.OnGPMove = [&](TGPStructure*) { f.log.Add("move event"); };
  k.OnDraw = [&](TGPStructure*) { f.log.Add("draw event"); };
  TGPField* fps = k.Variables().AddField(nullptr, TGPFieldType::ftFloat);
  k.Variables().refs.fd_FPS = fps;
  k.SetState(kStatePlay);
  k.CommandLine().PostHide(hud);
  f.log.Clear();

  k.Tick();
  const std::vector<std::string> expected = {
      "input (cleared)",
      "music poll",
      "nation 0 move",
      "move ball 0",
      "move brick 0",
      "nation 1 move",
      "map move",
      "move ball 1 [brick]",  // the move requests
      "move event",
      "restore",
      "map draw",
      "nation 0 draw",
      "nation 1 draw",
      "cursor draw",
      "draw event",
      "present",
      "form hud hide",  // the command line, last
  };
  EXPECT_EQ(f.log.calls, expected);
  EXPECT_EQ(k.PlayTicks, 1u);
  EXPECT_TRUE(fps->Changed());
  EXPECT_EQ(k.CommandLine().EntryCount(), 0);
}

TEST(KernelTick, FrameSkipDrawsEveryOtherTick) {
  KernelFixture f;
  f.kernel->frameSkip = 1;
  f.kernel->SetState(kStatePlay);
  for (int i = 0; i < 4; ++i) f.kernel->Tick();
  EXPECT_EQ(f.log.Count("present"), 2u);
  EXPECT_EQ(f.log.Count("map move"), 4u);
}

TEST(KernelTick, ALostSurfaceSkipsOnlyTheDrawing) {
  KernelFixture f;
  f.draw.restoreSucceeds = false;
  auto* w = f.Widget("w");
  f.kernel->SetState(kStatePlay);
  f.kernel->CommandLine().PostHide(w);
  f.kernel->Tick();
  EXPECT_EQ(f.log.Count("map move"), 1u);
  EXPECT_EQ(f.log.Count("map draw"), 0u);
  EXPECT_EQ(f.log.Count("present"), 1u);
  EXPECT_EQ(f.log.Count("form w hide"), 1u);
}

TEST(KernelTick, PausedDoesNothingAndOtherStatesSkipTheStep) {
  KernelFixture f;
  f.kernel->paused = true;
  f.kernel->Tick();
  EXPECT_TRUE(f.log.calls.empty());
  f.kernel->paused = false;
  f.kernel->SetState(kStateFormsOverGame);
  f.clock.Advance(500);
  f.kernel->Tick();
  EXPECT_EQ(f.log.Count("map move"), 0u);
  EXPECT_EQ(f.kernel->PlayTime(), 0u);
  f.kernel->SetState(kStatePlay);
  f.clock.Advance(40);
  f.kernel->Tick();
  EXPECT_EQ(f.kernel->PlayTime(), 40u);  // the time outside play does not count
}

TEST(KernelTick, CountdownToANewLife) {
  KernelFixture f;
  int newLives = 0;
  std::vector<int> firedAt;
  f.kernel->OnGPNewLife = [&](TGPStructure*) { ++newLives; };
  f.kernel->SetState(kStateCountdown);
  f.kernel->SetCountdown(80);
  for (int tick = 1; tick <= 83; ++tick) {
    const int before = newLives;
    f.kernel->Tick();
    if (newLives != before) firedAt.push_back(tick);
  }
  EXPECT_EQ(firedAt, (std::vector<int>{81, 82, 83}));
  EXPECT_EQ(f.log.Count("map move"), 0u);
}

TEST(KernelTick, FormsAnimateOnlyUnderAnExactForm) {
  for (bool exact : {true, false}) {
    KernelFixture f;
    auto* a = f.Widget("a", exact);
    auto* b = f.Widget("b");
    a->SetVisible(true);
    b->SetVisible(true);
    f.kernel->SetActiveForm(a);
    f.kernel->SetState(kStateFormsOnly);
    f.kernel->Tick();
    EXPECT_EQ(f.log.Count("form b move"), exact ? 1u : 0u);
    // State 4 draws the forms twice: the others first, the active form last.
    EXPECT_EQ(f.log.Count("form b draw"), exact ? 2u : 0u);
    EXPECT_EQ(f.log.Count("map draw"), 0u);
    if (exact) {
      auto draws = f.log.Matching("form ");
      EXPECT_EQ(draws.back(), "form a draw");
    }
  }
}

TEST(KernelTick, NationsDrawnInStateThree) {
  for (int count : {1, 3}) {
    KernelFixture f;
    for (int key = 0; key < count; ++key) f.Nation(key);
    f.kernel->SetState(kStateFormsOverGame);
    f.kernel->Tick();
    EXPECT_EQ(f.log.Matching("nation").size(), count == 1 ? 0u : 1u);
    if (count == 3) {
      EXPECT_EQ(f.log.Matching("nation")[0], "nation 0 draw");
    }
  }
}

TEST(KernelTick, AThrowingCommandStillEmptiesTheLine) {
  KernelFixture f;
  struct Thrower : fakes::TFakeWidget {
    using TFakeWidget::TFakeWidget;
    void Hide() override {
      Kernel()->CommandLine().PostNextLevel();
      throw std::runtime_error("hide failed");
    }
  };
  auto* t = new Thrower(f.log, f.kernel.get(), "t");
  f.kernel->AddWidget(t);
  auto* after = f.Widget("after");
  int nextLevels = 0;
  f.kernel->OnGPNextLevel = [&](TGPStructure*) { ++nextLevels; };
  f.kernel->CommandLine().PostHide(t);
  f.kernel->CommandLine().PostHide(after);
  EXPECT_THROW(f.kernel->Tick(), std::runtime_error);
  EXPECT_EQ(f.log.Count("form after hide"), 0u);
  EXPECT_FALSE(f.kernel->CommandLine().Executing());
  ASSERT_EQ(f.kernel->CommandLine().EntryCount(), 1);  // the nested post was copied back
  f.kernel->Tick();
  EXPECT_EQ(nextLevels, 1);
}

TEST(KernelTick, AThrowingStepResetsTheMoveRequests) {
  KernelFixture f;
  auto* a = f.Spawn(0, 3, "a");
  auto* b = f.Spawn(0, 12, "b");
  f.kernel->SetState(kStatePlay);
  f.map->OnGPMove = [&](TGPStructure*) {
    f.kernel->MoveRequests().PostMoveRequest(a, b, {}, {});
    throw std::runtime_error("map failed");
  };
  EXPECT_THROW(f.kernel->Tick(), std::runtime_error);
  EXPECT_EQ(f.kernel->MoveRequests().InUse(), 0);
  EXPECT_EQ(f.Nation(0)->objects.size(), 2u);  // nothing was moved out of its nation
}

}  // namespace
}  // namespace gp
