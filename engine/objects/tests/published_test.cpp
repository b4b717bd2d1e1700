// The structures' published property tables: order, access by name, component streams made by
// the project's writer, and events bound by name to published methods.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/published.h"
#include "engine/data/stream.h"
#include "engine/objects/tests/object_world_fixture.h"
#include "engine/reflect/component_stream.h"
#include "engine/world/world_classes.h"
#include "tools/gpr/formats.h"

namespace gp::testing {
namespace {

using reflect::ClassBuilder;
using reflect::ClassInfo;
using reflect::EventArgs;
using reflect::MethodRef;
using reflect::Reflected;

// A form-like target whose published methods record how they were called.
class TListener : public Reflected {
 public:
  std::vector<std::string> calls;
  static const ClassInfo& StaticClass() {
    static const ClassInfo info =
        ClassBuilder<TListener>("TListener")
            .Method("Moved",
                    [](TListener& l, Reflected* sender, const EventArgs&) {
                      l.calls.push_back("moved " + dynamic_cast<TGPStructure&>(*sender).Name());
                    })
            .Method("KindSet",
                    [](TListener& l, Reflected*, const EventArgs& a) { l.calls.push_back("kind " + std::to_string(a.a)); })
            .Method("KeyDown",
                    [](TListener& l, Reflected*, const EventArgs& a) {
                      static_cast<TDXInputStates*>(a.data)->set(3);
                      l.calls.push_back("key");
                    })
            .Build();
    return info;
  }
  const ClassInfo& Class() const override { return StaticClass(); }
  MethodRef Ref(const std::string& name) { return MethodRef{this, Class().FindMethod(name)}; }
};

std::vector<std::string> Names(const ClassInfo& info) {
  std::vector<std::string> names;
  for (const reflect::PropertyInfo& p : info.properties) names.push_back(p.name);
  return names;
}

const reflect::PropertyInfo& Prop(const Reflected& o, const std::string& name) {
  const reflect::PropertyInfo* p = o.Class().FindProperty(name);
  if (p == nullptr) throw std::runtime_error("no property " + name);
  return *p;
}

class PublishedTest : public ::testing::Test {
 protected:
  ObjectWorld w;
  TGPObject* brick = nullptr;
  void SetUp() override {
    w.Describe(12, 48, 16);
    w.General(12, [](TGPGeneralObject&) {});
    brick = w.Spawn(1, 12, 64, 64, "brick");
    ASSERT_NE(brick, nullptr);
  }
};

TEST_F(PublishedTest, TablesListInheritedPropertiesFirstInTheirOrder) {
  const std::vector<std::string> structure = {"PatternWidth", "PatternHeight", "OnGPBeginVibration", "OnGPVibration",
                                              "OnGPEndVibration", "OnGPSplinterEvent", "OnGPMove", "OnGPSetKind",
                                              "OnDXKeyDown", "OnGPMouseDown"};
  EXPECT_EQ(Names(TGPStructure::StaticClass()), structure);
  EXPECT_EQ(Names(TGPMoveSprite::StaticClass()), structure);
  std::vector<std::string> object = structure;
  for (const char* n : {"XVisible", "YVisible", "Ord_Default", "X", "Y", "DGCX", "DGCY", "OLDX", "OLDY",
                        "DGCVelocityX", "DGCVelocityY", "DGCSpeed", "DGCMinSpeed", "DGCMaxSpeed", "DGCMaxSpeedValue",
                        "Acceleration", "Decceleration", "DGCDirection", "DGCA", "DGCB"}) {
    object.push_back(n);
  }
  EXPECT_EQ(Names(TGPObject::StaticClass()), object);
  EXPECT_EQ(&brick->Class(), &TGPObject::StaticClass());
  EXPECT_TRUE(TGPObject::StaticClass().InheritsFrom(TGPStructure::StaticClass()));

  std::vector<std::string> map = structure;
  for (const char* n : {"MapWidth", "MapHeight", "BkColor"}) map.push_back(n);
  EXPECT_EQ(Names(TGPMap::StaticClass()), map);
  std::vector<std::string> cell = structure;
  for (const char* n : {"Fogged", "Discovered", "AirLocked", "WaterLocked", "LandLocked", "Area"}) cell.push_back(n);
  EXPECT_EQ(Names(TGPMapElement::StaticClass()), cell);
  EXPECT_EQ(Names(TGPField::StaticClass()), std::vector<std::string>{"Value"});

  RegisterWorldClasses();
  EXPECT_EQ(reflect::FindClass("TGPObject"), &TGPObject::StaticClass());
  EXPECT_EQ(reflect::FindClass("TGPMapElement"), &TGPMapElement::StaticClass());
}

TEST_F(PublishedTest, AStreamFromTheWriterSetsAGameObjectsPropertiesByName) {
  const std::string bytes = gpr::PackComponents(
      "object \"ball\" \"TGPObject\"\n"
      "  PatternWidth = int8 40\n"
      "  X = int16 130\n"
      "  DGCY = int8 70\n"
      "  DGCMaxSpeed = extended 4\n"
      "  DGCSpeed = extended 2.5\n"
      "  DGCDirection = int8 64\n"
      "  DGCB = extended 2\n"
      "end\n");
  TMemoryStream stream(bytes);
  reflect::ReadComponent(stream, *brick);
  EXPECT_EQ(brick->Name(), "ball");
  EXPECT_EQ(brick->PatternWidth(), 40);
  EXPECT_EQ(brick->HalfWidth(), 20);
  EXPECT_EQ(brick->GetX(), 130);
  EXPECT_EQ(brick->GetY(), 70);
  EXPECT_DOUBLE_EQ(brick->GetDGCSpeed(), 2.5);
  EXPECT_EQ(brick->GetDGCDirection(), 64);
  EXPECT_DOUBLE_EQ(brick->DGCB, 2.0);
  EXPECT_EQ(reflect::GetPropText(*brick, Prop(*brick, "DGCSpeed")), "2.5");

  // The 16-bit positions keep 16 bits; read-only properties ignore writes.
  reflect::SetOrdProp(*brick, Prop(*brick, "X"), 65536 + 5);
  EXPECT_EQ(brick->GetX(), 5);
  reflect::SetOrdProp(*brick, Prop(*brick, "XVisible"), 999);
  EXPECT_EQ(reflect::GetOrdProp(*brick, Prop(*brick, "XVisible")), 5 - w.map->GetOriginX());
  reflect::SetFloatProp(*brick, Prop(*brick, "DGCMaxSpeedValue"), 1.0);
  EXPECT_DOUBLE_EQ(reflect::GetFloatProp(*brick, Prop(*brick, "DGCMaxSpeedValue")), 4.0 * 65536);

  // A property the object does not publish is the reader's error.
  TMemoryStream bad(gpr::PackComponents("object \"\" \"TGPObject\"\n  Speed = int8 1\nend\n"));
  EXPECT_THROW(reflect::ReadComponent(bad, *brick), EReadError);
}

TEST_F(PublishedTest, EventsBoundByNameFillTheSlotsAndAreRaised) {
  TListener form;
  reflect::SetMethodProp(*brick, Prop(*brick, "OnGPMove"), form.Ref("Moved"));
  reflect::SetMethodProp(*brick, Prop(*brick, "OnGPSetKind"), form.Ref("KindSet"));
  reflect::SetMethodProp(*brick, Prop(*brick, "OnDXKeyDown"), form.Ref("KeyDown"));
  ASSERT_TRUE(brick->OnGPMove);
  EXPECT_EQ(reflect::GetPropText(*brick, Prop(*brick, "OnGPMove")), "Moved");
  EXPECT_EQ(reflect::GetMethodProp(*brick, Prop(*brick, "OnGPSetKind")), form.Ref("KindSet"));

  brick->Move(0, TRect{}, nullptr);  // a game object raises OnGPMove at both ends of its tick
  brick->TGPStructure::SetKind(0x40);
  TDXInputStates keys;
  brick->OnDXKeyDown(brick, keys);
  EXPECT_EQ(form.calls, (std::vector<std::string>{"moved brick", "moved brick", "kind 64", "key"}));
  EXPECT_TRUE(keys.test(3));

  // A handler assigned in code reads as unbound; binding nothing empties the slot.
  brick->OnGPMove = [](TGPStructure*) {};
  EXPECT_FALSE(reflect::GetMethodProp(*brick, Prop(*brick, "OnGPMove")));
  reflect::SetMethodProp(*brick, Prop(*brick, "OnGPSetKind"), MethodRef{});
  EXPECT_FALSE(brick->OnGPSetKind);
}

TEST_F(PublishedTest, MapCellsAndVariablesPublishTheirValues) {
  TGPMap& map = *w.map;
  EXPECT_EQ(reflect::GetOrdProp(map, Prop(map, "MapWidth")), 9);
  reflect::SetOrdProp(map, Prop(map, "MapHeight"), 3);
  EXPECT_EQ(map.MapHeight(), 9);
  reflect::SetOrdProp(map, Prop(map, "BkColor"), 0xFFFFFFFFll);
  EXPECT_EQ(map.BkColor(), 0xFFFFFFFFu);
  ASSERT_NE(map.Class().FindMethod("SortEffects"), nullptr);

  TGPMapElement& cell = *map.Cell(10);
  reflect::SetOrdProp(cell, Prop(cell, "Fogged"), 1);
  reflect::SetOrdProp(cell, Prop(cell, "Area"), 258);
  EXPECT_TRUE(cell.Fogged);
  EXPECT_EQ(cell.Area, 2);
  cell.Class().FindMethod("SetIDClass")->call(cell, nullptr, EventArgs{5});
  EXPECT_EQ(cell.ClassId(), 5);

  struct Case {
    TGPFieldType kind;
    const char* written;
    const char* read;
  } cases[] = {{TGPFieldType::ftInteger, "300", "300"},
               {TGPFieldType::ftBoolean, "True", "True"},
               {TGPFieldType::ftBoolean, "256", "False"},  // the low byte
               {TGPFieldType::ftFloat, "2.5", "2.5"},
               {TGPFieldType::ftArray, "7", "7"}};
  for (const Case& c : cases) {
    TGPField field(c.kind);
    reflect::SetStrProp(field, Prop(field, "Value"), c.written);
    EXPECT_TRUE(field.Changed());
    EXPECT_EQ(reflect::GetStrProp(field, Prop(field, "Value")), c.read) << c.written;
    EXPECT_FALSE(field.Changed());
  }
}

}  // namespace
}  // namespace gp::testing
