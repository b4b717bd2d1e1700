// Nations, crowds, the map and the sprite cursor on a kernel with the real object pool.
#include <gtest/gtest.h>

#include "engine/objects/class_groups.h"
#include "engine/objects/kind_flags.h"
#include "engine/objects/tests/object_world_fixture.h"

namespace gp::testing {
namespace {

class WorldTest : public ::testing::Test {
 protected:
  ObjectWorld w;
  void SetUp() override {
    w.Describe(12);
    w.Describe(62, 16, 16);
  }
};

// ---------------------------------------------------------------- nations

TEST_F(WorldTest, LoweringTheLimitReleasesFromTheFront) {
  TGPNation* n = w.Nation(kNationBricks);
  std::vector<TGPObject*> made;
  for (int i = 0; i < 5; ++i) made.push_back(w.Spawn(kNationBricks, 12, 0, 0, "o" + std::to_string(i)));
  int pushes = 0;
  w.kernel->OnPUSH = [&](TGPStructure*) { ++pushes; };
  n->SetObjectLimit(2);
  w.kernel->OnPUSH = nullptr;
  EXPECT_EQ(pushes, 3);
  EXPECT_EQ(n->Objects().Raw(), (std::vector<TGPObject*>{made[3], made[4]}));
  EXPECT_FALSE(n->CanAddObject());
  EXPECT_EQ(n->CreateObject(0, 0, true, false, 12), nullptr);
  EXPECT_NE(n->CreateObject(0, 0, false, false, 12), nullptr);
  EXPECT_EQ(n->Objects().Count(), 3);
  EXPECT_EQ(n->CreateObject(0, 0, false, false, -1), nullptr);
}

TEST_F(WorldTest, SnappingPutsTheCollisionRectangleOnACellAndKeepsNegativePositionsInRange) {
  for (TOneSlide& s : w.animations[12]->slides) {
    s.BaseLeft = 4;
    s.BaseTop = 2;
  }
  TGPNation* n = w.Nation(kNationBricks);
  struct Case {
    int x, y, expectedX, expectedY;
  };
  const Case cases[] = {{130, 70, 124, 62}, {64, 0, 60, -2}, {-10, -70, -4, -66}, {-40000, 40000, -32768, 32767}};
  for (const Case& c : cases) {
    TGPObject* o = n->CreateObject(c.x, c.y, false, true, 12);
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->GetX(), c.expectedX) << c.x;
    EXPECT_EQ(o->GetY(), c.expectedY) << c.y;
  }
}

TEST_F(WorldTest, AClassWithoutAnimationIsNotKept) {
  TGPNation* n = w.Nation(kNationBricks);
  int created = 0;
  n->OnObjectCreated = [&](TGPStructure*, TGPObject*) { ++created; };
  EXPECT_EQ(n->CreateObject(64, 64, false, false, 150), nullptr);
  EXPECT_EQ(created, 0);
  EXPECT_EQ(n->Objects().Count(), 0);
  for (int i = 0; i < w.map->GetCellCount(); ++i) EXPECT_TRUE(w.map->Cell(i)->Objects().Empty());
  // A new object raises the callback twice, a pooled one once.
  TGPObject* o = n->CreateObject(64, 64, false, false, 12);
  EXPECT_EQ(created, 2);
  o->SetKilled(true);
  n->CreateObject(64, 64, false, false, 12);
  EXPECT_EQ(created, 3);
}

TEST_F(WorldTest, NationMovesEveryObjectWhileObjectsLeaveAndDrawsOnlyFreeOnes) {
  TGPNation* n = w.Nation(kNationBricks);
  std::vector<std::string> moved;
  TGPObject* a = w.Spawn(kNationBricks, 12, 0, 0, "a");
  TGPObject* b = w.Spawn(kNationBricks, 12, 64, 0, "b");
  TGPObject* c = w.Spawn(kNationBricks, 12, 128, 0, "c");
  for (TGPObject* o : {a, b, c}) o->OnGPMove = [&](TGPStructure* s) { moved.push_back(s->Name()); };
  a->OnGPMove = [&](TGPStructure* s) {
    moved.push_back(s->Name());
    if (moved.size() == 1) static_cast<TGPObject*>(s)->SetKilled(true);
  };
  n->Move(0, {}, nullptr);
  EXPECT_EQ(moved, (std::vector<std::string>{"a", "c", "c"}));  // b skipped its move in this step
  EXPECT_EQ(n->Objects().Count(), 2);

  b->SetOwner(c);
  b->SetKind(kKindHeld);
  w.log.Clear();
  n->Draw();
  EXPECT_EQ(w.log.Matching("draw").size(), 2u);  // c, and b drawn by its carrier
  for (TGPObject* o : {b, c}) o->OnGPMove = nullptr;
  moved.clear();
  b->OnGPMove = [&](TGPStructure* s) { moved.push_back(s->Name()); };
  n->Move(0, {}, nullptr);
  EXPECT_EQ(moved.size(), 2u);  // held objects still move
}

TEST_F(WorldTest, ResetReleasesEverythingAndForgetsTheDescriptions) {
  w.General(12, [](TGPGeneralObject&) {});
  TGPNation* n = w.Nation(kNationBricks);
  TGPObject* a = w.Spawn(kNationBricks, 12, 0, 0, "a");
  n->CrowdOf().Select(a, false);
  EXPECT_EQ(n->GeneralObjects().Count(), 1);
  n->Reset();
  EXPECT_EQ(n->Objects().Count(), 0);
  EXPECT_TRUE(n->CrowdOf().Members().Empty());
  EXPECT_FALSE(a->selected);
  EXPECT_EQ(n->GeneralObjects().Count(), 0);
  EXPECT_TRUE(w.Pool().Contains(a));
}

// ---------------------------------------------------------------- crowds

TEST_F(WorldTest, CrowdSelection) {
  TGPNation* n = w.Nation(kNationBricks);
  TGPObject* a = w.Spawn(kNationBricks, 12, 0, 0, "a");
  TGPObject* b = w.Spawn(kNationBricks, 12, 0, 0, "b");
  TGPObject* ball = w.Spawn(kNationBalls, 62, 0, 0, "ball");
  TGPCrowd& crowd = n->CrowdOf();
  crowd.Select(a, false);
  crowd.Select(b, true);
  EXPECT_EQ(crowd.Members().Raw(), (std::vector<TGPObject*>{a, b}));
  EXPECT_TRUE(a->selected && b->selected);
  crowd.Select(a, false);
  EXPECT_EQ(crowd.Members().Raw(), (std::vector<TGPObject*>{a}));
  EXPECT_FALSE(b->selected);
  crowd.Select(ball, true);  // another nation's object only empties... nothing with add
  EXPECT_EQ(crowd.Members().Count(), 1);
  a->SelectInCrowd(false);
  EXPECT_TRUE(crowd.Members().Empty());
  EXPECT_FALSE(a->selected);
  b->SelectInCrowd(true);
  b->SetKilled(true);  // a pooled object leaves its crowd
  EXPECT_TRUE(crowd.Members().Empty());
}

// ---------------------------------------------------------------- the map

TEST_F(WorldTest, TheGamesMapHas81CellsRowByRow) {
  EXPECT_EQ(w.map->GetCellCount(), 81);
  EXPECT_EQ(w.map->Cell(10)->MapX(), 64);
  EXPECT_EQ(w.map->Cell(10)->MapY(), 64);
  EXPECT_THROW(w.map->Cell(81), EListError);
  EXPECT_EQ(w.map->PixelSize(), (TPoint{576, 576}));
  EXPECT_EQ(w.map->ScrollOrigin(), (TPoint{-34, -48}));
  w.map->ScrollBy(0, 0);
  EXPECT_EQ(w.map->ScrollOrigin(), (TPoint{0, 0}));
  w.map->ScrollBy(100, -5);
  EXPECT_EQ(w.map->ScrollOrigin(), (TPoint{0, 0}));
  EXPECT_FLOAT_EQ(w.kernel->SoundState().scaleX, 1.0f / 400);
}

TEST_F(WorldTest, RegistrationWrapsButCollectionDoesNot) {
  w.Describe(13, 64, 64);
  TGPNation* n = w.Nation(kNationBricks);
  TGPObject* edge = n->CreateObject(544, 0, false, false, 13);
  ASSERT_EQ(edge->cellsWide, 1);
  std::vector<int> cells;
  for (int i = 0; i < w.map->GetCellCount(); ++i) {
    if (w.map->Cell(i)->Objects().Contains(edge)) cells.push_back(i);
  }
  EXPECT_EQ(cells, (std::vector<int>{0, 8, 9, 17}));  // columns 8 and 0 of rows 0 and 1
  EXPECT_TRUE(w.map->Cell(0)->LandLocked);

  TGPObject* left = n->CreateObject(0, 0, false, false, 13);   // in column 0
  TGPObject* right = n->CreateObject(500, 0, false, false, 13);  // in columns 7 and 8
  TListGPObject near;
  w.map->CollectNearby(&near, edge);
  EXPECT_EQ(near.Raw(), (std::vector<TGPObject*>{right}));
  EXPECT_FALSE(w.map->CollectNearby(nullptr, edge));

  TListGPObject touched;
  w.map->UnregisterObject(edge);
  w.map->RegisterObject(&touched, edge);
  EXPECT_EQ(touched.Count(), 2);
  EXPECT_TRUE(touched.Contains(left) && touched.Contains(right));
  touched.Clear();
  w.map->RegisterObject(&touched, edge);  // already there: nothing collected
  EXPECT_TRUE(touched.Empty());
}

TEST_F(WorldTest, UnregisteringAfterAMoveLeavesNoCellBehind) {
  TGPObject* o = w.Spawn(kNationBricks, 12, 64, 64, "o");
  o->SetX(300);
  o->SetY(300);
  w.map->UnregisterObject(o);
  for (int i = 0; i < w.map->GetCellCount(); ++i) EXPECT_FALSE(w.map->Cell(i)->Objects().Contains(o)) << i;
  w.map->RegisterObject(nullptr, o);
  o->SetKilled(true);  // the pool unregisters it
  for (int i = 0; i < w.map->GetCellCount(); ++i) EXPECT_FALSE(w.map->Cell(i)->Objects().Contains(o)) << i;
}

TEST_F(WorldTest, ClearEmptiesEveryCell) {
  for (int x = 0; x < 576; x += 64) w.Spawn(kNationBricks, 12, x, x, "o");
  w.map->Clear();
  for (int i = 0; i < w.map->GetCellCount(); ++i) {
    EXPECT_TRUE(w.map->Cell(i)->Objects().Empty());
    EXPECT_FALSE(w.map->Cell(i)->LandLocked);
  }
}

TEST_F(WorldTest, BackgroundCellDrawsAtTheOriginAndAdvancesItsFrames) {
  auto element = std::make_unique<TElementSlide>();
  element->slide.Name = "bg";
  element->slide.LinesWidth = 2;
  element->slide.LinesHeight = 3;
  TElementSlide* e = element.get();
  ObjectClasses().elementAnimation = [e](TGPKernel*, int id) { return id == 5 ? e : nullptr; };
  ObjectTuning().cellRollTick = 255;  // a change on every call
  w.map->SetBackgroundClass(5);
  w.map->ScrollBy(0, 0);
  w.log.Clear();
  w.map->Draw();
  w.map->Draw();
  EXPECT_EQ(w.log.Matching("draw"), (std::vector<std::string>{"draw bg frame 2 at 0,0", "draw bg frame 4 at 0,0"}));
  w.map->SetBackgroundClass(-1);
  w.log.Clear();
  w.map->Draw();
  EXPECT_TRUE(w.log.Matching("draw").empty());
}

// ---------------------------------------------------------------- the cursor

TEST(MouseTest, KindsReturnAutomaticallyAndAnimateOnlyWhenDrawn) {
  ObjectWorld w(false);
  auto describe = [&](int kind, int frames, int lifes, int back) {
    auto c = std::make_unique<TOneCursor>();
    c->Name = "k" + std::to_string(kind);
    c->IDName = kind;
    c->LinesWidth = frames;
    c->TimeLifes = static_cast<uint8_t>(lifes);
    c->RetIDName = back;
    c->OffsetX = 2;
    c->OffsetY = 3;
    c->PatternWidth = 20;
    w.cursors[kind] = std::move(c);
  };
  describe(1, 4, 0, 0);
  describe(2, 8, 3, 1);
  auto mouse = std::make_unique<TGPMouse>(w.kernel.get(), 1);
  TGPMouse* m = mouse.get();
  w.kernel->SetMouse(std::move(mouse), m);
  w.kernel->SetMouseX(100);
  w.kernel->SetMouseY(50);
  EXPECT_EQ(m->PatternWidth(), 20);

  m->SetCursorKind(2);
  std::vector<int> kinds;
  for (int i = 0; i < 4; ++i) {
    m->Draw();
    kinds.push_back(m->Kind());
  }
  EXPECT_EQ(kinds, (std::vector<int>{2, 2, 2, 1}));  // four frame changes, then kind 1
  EXPECT_EQ(w.log.Matching("draw").front(), "draw k2 frame 1 at 98,47");

  m->SetCursorKind(2);
  m->Draw();
  m->Draw();
  m->SetCursorKind(2);  // the same kind again restarts the count, not the frame
  EXPECT_EQ(m->ReturnCounter(), 0);
  m->Draw();
  m->Draw();
  m->Draw();
  EXPECT_EQ(m->Kind(), 2);
  EXPECT_EQ(w.log.Matching("draw").back(), "draw k2 frame 5 at 98,47");

  m->Hide();
  const size_t drawn = w.log.Matching("draw").size();
  m->Draw();
  EXPECT_EQ(w.log.Matching("draw").size(), drawn);
  m->Show();
  m->Draw();
  // The hidden draw counted nothing: the fourth change comes now and returns to kind 1.
  EXPECT_EQ(w.log.Matching("draw").back(), "draw k1 frame 1 at 98,47");
}

TEST(MouseTest, AnObjectUnderTheCursorSetsKindTwo) {
  ObjectWorld w;
  w.Describe(12);
  auto c = std::make_unique<TOneCursor>();
  c->IDName = 2;
  w.cursors[2] = std::move(c);
  auto mouse = std::make_unique<TGPMouse>(w.kernel.get(), 1);
  TGPMouse* m = mouse.get();
  w.kernel->SetMouse(std::move(mouse), m);
  w.kernel->options |= kOptionObjectHoverCursor;
  w.map->ScrollBy(0, 0);
  TGPObject* o = w.Spawn(kNationBricks, 12, 100, 100, "o");
  w.kernel->SetMouseX(110);
  w.kernel->SetMouseY(105);
  o->Draw();
  EXPECT_EQ(m->Kind(), 2);
  EXPECT_EQ(m->SpriteUnderCursor(), o);
}

}  // namespace
}  // namespace gp::testing
