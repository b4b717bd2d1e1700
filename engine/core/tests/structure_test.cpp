#include <gtest/gtest.h>

#include <memory>

#include "engine/core/structure.h"
#include "engine/reflect/component.h"
#include "engine/util/random.h"

namespace gp {
namespace {

TEST(Structure, KindFlags) {
  TGPStructure s(nullptr, 3);
  int raised = 0;
  s.OnGPSetKind = [&](TGPStructure*, int32_t) { ++raised; };
  s.SetKind(0x80000 | 0x4);
  EXPECT_EQ(s.Kind(), 0x80004u);
  s.SetKind(0);
  EXPECT_EQ(s.Kind(), 0x80004u);
  s.SetKind(-0x80000);
  EXPECT_EQ(s.Kind(), 0x4u);
  EXPECT_EQ(raised, 3);
}

// Ticks (Move calls) at which a vibration step happened.
std::vector<int> StepTicks(TGPStructure& s, int ticks) {
  std::vector<int> at;
  int tick = 0;
  s.OnGPVibration = [&](TGPStructure*) { at.push_back(tick); };
  for (tick = 1; tick <= ticks; ++tick) s.Move(0, {}, nullptr);
  return at;
}

TEST(Structure, VibrationCadence) {
  struct Case {
    uint8_t delay;
    std::vector<int> steps;
  };
  const Case cases[] = {{0, {2, 4, 6, 8, 10}}, {3, {5, 10}}};
  for (const Case& c : cases) {
    TGPStructure s(nullptr, 0);
    MakeVibration(0, c.delay, 3, s.Vibration(), 1, 0, 0.8, 0.8, 3);
    s.SetVibration(100, 1);
    s.SetVibration(101, c.delay);
    EXPECT_EQ(StepTicks(s, 10), c.steps) << int(c.delay);
  }
}

TEST(Structure, DecayingVibrationEndsItselfOnce) {
  ScriptedRandom random;
  ScopedRandom use(random);
  TGPStructure s(nullptr, 0);
  int ends = 0, begins = 0;
  s.OnGPEndVibration = [&](TGPStructure*) { ++ends; };
  s.OnGPBeginVibration = [&](TGPStructure*) { ++begins; };
  MakeVibration(0, 0, 6, s.Vibration(), 2, 5, 1.0, 1.0, 6);
  s.SetVibration(100, 1);
  EXPECT_EQ(begins, 1);
  const std::vector<int> steps = StepTicks(s, 12);
  EXPECT_EQ(steps, (std::vector<int>{2, 4, 6, 8, 10, 12}));  // the sixth step stops it
  EXPECT_EQ(s.Vibration().active, 0);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(StepTicks(s, 4).size(), 0u);
}

TEST(Structure, JitterOffsetsComeFromTheGenerator) {
  ScriptedRandom random;
  ScopedRandom use(random);
  TGPStructure s(nullptr, 0);
  MakeVibration(0, 0, 10, s.Vibration(), 1, 0, 0, 0, 10);
  s.SetVibration(100, 1);
  random.Push(2);  // 2 < 5: +2
  random.Push(7);  // 7 >= 5: -7
  s.Move(0, {}, nullptr);
  s.Move(0, {}, nullptr);
  EXPECT_EQ(s.Vibration().offsetX, 2);
  EXPECT_EQ(s.Vibration().offsetY, -7);
  // Mode 3 dies out once neither amplitude can shrink further.
  MakeVibration(0, 0, 1, s.Vibration(), 3, 0, 0.8, 0.8, 1);
  s.SetVibration(100, 1);
  s.Move(0, {}, nullptr);
  s.Move(0, {}, nullptr);  // 1 - 0.8 > 0: one step
  EXPECT_EQ(s.Vibration().active, 1);
  s.Move(0, {}, nullptr);
  s.Move(0, {}, nullptr);  // 0.2 - 0.8 <= 0: stops
  EXPECT_EQ(s.Vibration().active, 0);
}

TEST(Structure, RestartingAnActiveVibration) {
  TGPStructure s(nullptr, 0);
  TGPStructure cause(nullptr, 0);
  std::vector<std::string> events;
  s.OnGPBeginVibration = [&](TGPStructure*) { events.push_back("begin"); };
  s.OnGPEndVibration = [&](TGPStructure*) { events.push_back("end"); };
  s.OnVibrationChange = [&](TGPStructure*, uint8_t active, TVibrationTail&, int32_t v) {
    events.push_back("change " + std::to_string(active) + "->" + std::to_string(v));
  };
  s.SetVibration(100, 1);
  s.SetVibrationCause(&cause);
  s.SetVibration(100, 1);
  EXPECT_EQ(s.Vibration().cause.Get(), &cause);
  s.SetVibration(100, 0);
  EXPECT_EQ(s.Vibration().cause.Get(), nullptr);
  s.SetVibration(111, 1);  // no begin or end
  EXPECT_EQ(events, (std::vector<std::string>{"change 0->1", "begin", "change 1->1", "end", "change 1->0", "end",
                                              "change 0->1"}));
}

TEST(Structure, ChildrenOrderAndNames) {
  auto* parent = new TGPStructure(nullptr, 0);
  auto* a = new TGPStructure(parent, 0);
  auto* b = new TGPStructure(parent, 0);
  auto* c = new TGPStructure(parent, 0);
  a->SetName("A");
  b->SetName("B");
  c->SetName("C");
  EXPECT_ANY_THROW(parent->GetChild(0));  // no child list yet
  parent->AppendChild(a);
  parent->AppendChild(b);
  parent->AppendChild(c);
  EXPECT_EQ(parent->FindChild("b"), b);
  EXPECT_EQ(parent->FindChild(""), nullptr);
  parent->MoveChildToFront(a);
  EXPECT_EQ(parent->GetChild(0), a);
  parent->MoveChildToEnd(a);
  EXPECT_EQ(parent->GetChild(2), a);
  parent->RemoveChild(b);
  EXPECT_EQ(parent->GetChildCount(), 2);
  EXPECT_THROW(parent->ValidateRename(c, "C", "a"), EComponentError);
  parent->ValidateRename(c, "C", "c");  // only the case differs
  EXPECT_THROW(c->SetName("A"), EComponentError);
  delete b;
  delete c;  // a child freed first leaves its owner's list
  EXPECT_EQ(parent->GetChildCount(), 1);
  delete parent;  // frees a
}

TEST(Structure, BindingsAreAddedOncePerClassAndSlot) {
  TGPStructure nation(nullptr, 0);
  int calls = 0;
  TNotifyEvent h = [&](TGPStructure*) { ++calls; };
  nation.AddEventBinding(5, 0, h, 0, kSlotVibration);
  nation.AddEventBinding(5, 0, TNotifyEvent([](TGPStructure*) {}), 0, kSlotVibration);
  nation.AddEventBinding(5, 0, h, 0, kSlotEndVibration);
  std::bitset<256> set;
  set.set(7);
  nation.AddEventBinding(200, 0, h, 0, kSlotMove, set);
  nation.AddEventBinding(7, 0, h, 0, kSlotMove);  // class 7 is in the set of a slot-5 binding
  EXPECT_EQ(nation.Bindings().size(), 3u);

  TGPStructure five(nullptr, 5), seven(nullptr, 7), other(nullptr, 300);
  TGPStructure::ApplyBindings(&nation, 2, &five);
  TGPStructure::ApplyBindings(&nation, 3, &seven);
  TGPStructure::ApplyBindings(&nation, 2, &other);
  ASSERT_TRUE(five.OnGPVibration);
  five.OnGPVibration(&five);
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(five.OnGPEndVibration);
  EXPECT_FALSE(five.OnGPMove);
  EXPECT_TRUE(seven.OnGPMove);
  EXPECT_FALSE(other.OnGPMove);  // ids above 255 are in no set
  TGPStructure phantom(nullptr, 5);
  TGPStructure::ApplyBindings(&nation, 1, &phantom);  // pool kind 1 takes no bindings
  EXPECT_FALSE(phantom.OnGPVibration);
  nation.AddEventBinding(9, 0, h, 2, kSlotBeginVibration);  // mode 2: every class
  TGPStructure::ApplyBindings(&nation, 2, &other);
  EXPECT_TRUE(other.OnGPBeginVibration);
}

TEST(Structure, ListsReleaseAndClearAlwaysProgress) {
  // Without a kernel the attached structures are dropped, not lost in an endless loop.
  TGPStructure carrier(nullptr, 0);
  TGPStructure fx(nullptr, 4);
  carrier.EnsureAttached().Add(&fx);
  EXPECT_EQ(carrier.Attached()->Add(&fx), -1);
  carrier.Clear();
  EXPECT_TRUE(carrier.Attached()->Empty());

  TListStructure list;
  int added = 0;
  list.SetOnAdd([&](TGPStructure*, TListStructure*) { ++added; });
  list.Add(new TGPStructure(nullptr, 0));
  list.Add(new TGPStructure(nullptr, 0));
  EXPECT_EQ(added, 2);
  list.ReleaseAll();  // the first item has no kernel: nothing happens
  EXPECT_EQ(list.Count(), 2);
  list.Clear();  // frees them
  EXPECT_EQ(list.Count(), 0);
}

TEST(Structure, HandlesReadAsGoneAfterInvalidationOrFree) {
  auto s = std::make_unique<TGPStructure>(nullptr, 0);
  THandle<TGPStructure> h = s.get();
  EXPECT_EQ(h.Get(), s.get());
  s->InvalidateHandles();
  EXPECT_EQ(h.Get(), nullptr);
  THandle<TGPStructure> again = s.get();
  EXPECT_EQ(again.Get(), s.get());
  s.reset();
  EXPECT_EQ(again.Get(), nullptr);
  auto reuse = std::make_unique<TGPStructure>(nullptr, 0);  // may take the freed slot
  EXPECT_EQ(again.Get(), nullptr);
}

}  // namespace
}  // namespace gp

namespace gp {
namespace {

TEST(Structure, CreatedByTheReflectionTableWithOwnerAndClassId) {
  TGPStructure owner(nullptr, 1);
  auto created = TGPStructure::StaticClass().Create(&owner, 42);
  auto* structure = dynamic_cast<TGPStructure*>(created.get());
  ASSERT_NE(structure, nullptr);
  EXPECT_EQ(structure->Owner(), &owner);
  EXPECT_EQ(structure->ClassId(), 42);
  EXPECT_FALSE(owner.HasChild(structure));  // the caller owns what it creates

  // An owner of another class is no structure owner; a description ignores both arguments.
  reflect::TComponent description;
  auto orphan = TGPStructure::StaticClass().Create(&description, 7);
  EXPECT_EQ(dynamic_cast<TGPStructure&>(*orphan).Owner(), nullptr);
  auto component = reflect::TComponent::StaticClass().Create(&owner, 5);
  ASSERT_NE(component, nullptr);
  EXPECT_EQ(&component->Class(), &reflect::TComponent::StaticClass());
}

}  // namespace
}  // namespace gp
