#include <gtest/gtest.h>

#include "engine/kernel/kernel.h"
#include "engine/widgets/hud.h"
#include "engine/widgets/tests/widget_fixture.h"

namespace gp {
namespace {

using testing::WidgetFixture;

TEST(Hud, CountDrawsItsValueWithinTheLimits) {
  struct Case {
    int value;
    int stamps;
  };
  for (const Case& c : {Case{7, 5}, Case{3, 3}, Case{-2, 0}}) {
    WidgetFixture f;
    TGPField* life = nullptr;
    auto* count = new TGPCount(f.kernel.get(), life, 18);
    count->SetLimits(0, 5);
    count->SetLeft(18);
    count->SetTop(16);
    ASSERT_NE(life, nullptr);
    life->SetValue(c.value);
    count->Draw();
    const auto drawn = f.Draws("stamp 18");
    EXPECT_EQ(static_cast<int>(drawn.size()), c.stamps) << c.value;
    if (c.stamps >= 2) EXPECT_EQ(drawn[1], "stamp 18 0 28,16");
  }
  WidgetFixture f;
  TGPField* score = nullptr;
  auto* huge = new TGPCount(f.kernel.get(), score, 18);
  huge->SetLimits(0, 2000000000);
  score->SetValue(2000000000);
  huge->Draw();  // stops at the display's edge
  EXPECT_EQ(f.Draws("stamp 18").size(), 81u);
}

TEST(Hud, ProgressStepsThroughTheStampsFrames) {
  WidgetFixture f;
  TGPField* gauge = nullptr;
  auto* progress = new TGPProgress(f.kernel.get(), gauge, TGPFieldType::ftInteger, 17);
  progress->SetLeft(21);
  progress->SetTop(469);
  gauge->SetValue(55);
  progress->Draw();
  EXPECT_TRUE(f.Draws("stamp").empty());  // no range yet
  progress->SetRangeMax(100);
  EXPECT_EQ(progress->RangeStep(), 10);
  progress->Draw();
  gauge->SetValue(250);
  progress->Draw();
  EXPECT_EQ(f.Draws("stamp"), (std::vector<std::string>{"stamp 17 5 21,469", "stamp 17 9 21,469"}));
  f.stamps->stamps.back()->frames = 0;
  progress->SetRangeMax(50);  // a stamp without frames gives no step instead of a division by 0
  EXPECT_EQ(progress->RangeStep(), 0);
}

TEST(Hud, IconChoosesItsClassByTheValue) {
  WidgetFixture f;
  TGPField* difficulty = f.kernel->Variables().AddField(nullptr, TGPFieldType::ftInteger);
  auto* icon = new TGPIcon(f.kernel.get(), difficulty, 23);
  icon->SetIcons({23, 24, 25});
  for (int value : {2, 0, 4, 3}) {
    difficulty->SetValue(value);
    icon->Draw();
  }
  EXPECT_EQ(f.Draws("stamp"), (std::vector<std::string>{"stamp 24 0 0,0", "stamp 24 0 0,0", "stamp 24 0 0,0",
                                                        "stamp 25 0 0,0"}));
}

TEST(Hud, CountArrayStampsEveryEntry) {
  WidgetFixture f;
  TGPField* prizes = nullptr;
  auto* row = new TGPCountArray(f.kernel.get(), prizes, TGPFieldType::ftArray, 19);
  row->SetLeft(30);
  row->SetTop(416);
  prizes->SetValue(4);
  prizes->SetValue(7);
  row->Draw();
  EXPECT_EQ(f.Draws("stamp"), (std::vector<std::string>{"stamp 19 4 30,416", "stamp 19 7 40,416"}));
}

TEST(Hud, PanelsDrawTheirChildrenAndSetTheCursorKind) {
  WidgetFixture f;
  f.graphics.Add("panel1");
  auto* panel = new TGPPanel(f.kernel.get(), 1);
  panel->SetLeft(600);
  panel->SetPatternWidth(200);
  panel->SetPatternHeight(600);
  TGPField* level = nullptr;
  auto* icon = new TGPIcon(panel, level, 2);
  icon->SetLeft(25);
  icon->SetTop(50);
  EXPECT_EQ(icon->Owner(), panel);
  f.kernel->options |= kOptionPanelHoverCursor;
  f.MouseAt(700, 300);
  panel->Draw();
  EXPECT_EQ(f.Draws(""), (std::vector<std::string>{"load panel1", "draw panel1 0 600,0", "stamp 2 0 625,50",
                                                   "cursor kind 2"}));
  EXPECT_EQ(f.cursor->WidgetUnderCursor(), panel);
  panel->SelectAnimation(7);  // out of range: ignored
  panel->SelectAnimation(0);
}

TEST(Hud, TheKernelFreesItsHudWidgetsWithTheLevelAndAtShutdown) {
  WidgetFixture f;
  TGPField* a = nullptr;
  TGPField* b = nullptr;
  new TGPCount(f.kernel.get(), a, 18);
  auto* panel = new TGPPanel(f.kernel.get(), 1);
  new TGPCount(panel, b, 19);
  ASSERT_NE(f.kernel->ExtraStructures(), nullptr);
  EXPECT_EQ(f.kernel->ExtraStructures()->Count(), 2);  // the panel's widget is the panel's child
  f.kernel->ClearLevel();
  EXPECT_EQ(f.kernel->ExtraStructures(), nullptr);
  EXPECT_EQ(f.log.Matching("stamp released"), (std::vector<std::string>{"stamp released 18", "stamp released 19"}));
  f.log.Clear();
  TGPField* c = nullptr;
  new TGPCount(f.kernel.get(), c, 20);
  f.kernel.reset();
  EXPECT_EQ(f.log.Matching("stamp released"), std::vector<std::string>{"stamp released 20"});
}

}  // namespace
}  // namespace gp

#include "engine/effects/phantom.h"

namespace gp {
namespace {

// The engine's phantoms serve as stamps as they are.
class PhantomPool : public IStructurePool {
 public:
  TGPStructure* Take(TGPStructure* owner, int classId, bool) override {
    phantoms.push_back(std::make_unique<TGPPhantom>(owner, classId));
    return phantoms.back().get();
  }
  void Put(TGPStructure* s) override { static_cast<TGPPhantom*>(s)->LeaveOwner(); }
  void Clear() override {}
  std::vector<std::unique_ptr<TGPPhantom>> phantoms;
};

TEST(Hud, PhantomStampsArePlacedAtTheWidget) {
  WidgetFixture f;
  auto pool = std::make_unique<PhantomPool>();
  PhantomPool* phantoms = pool.get();
  f.kernel->InstallPool(kPoolPhantom, std::move(pool));
  TGPField* life = nullptr;
  auto* count = new TGPCount(f.kernel.get(), life, 18);
  count->SetLimits(0, 3);
  count->SetLeft(40);
  count->SetTop(16);
  life->SetValue(1);
  count->Draw();
  ASSERT_EQ(phantoms->phantoms.size(), 1u);
  EXPECT_EQ(phantoms->phantoms[0]->GetX(), 40);
  EXPECT_EQ(phantoms->phantoms[0]->GetY(), 16);
  EXPECT_EQ(phantoms->phantoms[0]->Owner(), count);
  f.kernel->ClearLevel();  // the widget gives its stamp back before it goes, so it is freed once
  EXPECT_EQ(f.kernel->ExtraStructures(), nullptr);
}

}  // namespace
}  // namespace gp
