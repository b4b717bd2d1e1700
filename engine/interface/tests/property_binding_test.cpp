#include "engine/interface/property_binding.h"

#include <gtest/gtest.h>

#include "engine/data/stream.h"
#include "engine/interface/tests/demo_classes.h"
#include "tools/gpr/archive_writer.h"

namespace gp {
namespace {

using testing::DemoAlignment;
using testing::DemoMain;
using testing::DemoWidget;

const reflect::PropertyInfo& Prop(const reflect::Reflected& w, const std::string& name) {
  const reflect::PropertyInfo* p = w.Class().FindProperty(name);
  EXPECT_NE(p, nullptr) << name;
  return *p;
}

TEST(BindEventByName, BindsAHandlerOfTheMainWindowIgnoringCase) {
  DemoMain main;
  DemoWidget w;
  EXPECT_TRUE(BindEventByName(&main, w, "on_link_optionpanel_SHOW", "ongpshow"));
  ASSERT_TRUE(static_cast<bool>(w.OnGPShow));
  EXPECT_EQ(w.OnGPShow.object, &main);
  w.OnGPShow(&w);
  ASSERT_EQ(main.calls.size(), 1u);
  EXPECT_EQ(main.calls[0].first, "On_Link_OptionPanel_Show");
  EXPECT_EQ(main.calls[0].second, &w);
}

TEST(BindEventByName, LeavesTheEventEmptyWhenNothingFits) {
  DemoMain main;
  struct Case {
    const char* method;
    const char* property;
  };
  const Case cases[] = {
      {"On_Link_Missing", "OnGPShow"},                // no such handler
      {"On_Link_OptionPanel_Show", "OnGPMissing"},    // no such event
      {"On_Link_OptionPanel_Show", "Left"},           // not an event
      {"On_Link_KeyDown_SetKey", "OnGPShow"},         // a key handler for a notify event
      {"On_Link_OptionPanel_Show", "OnGPKeyDown"},    // a notify handler for a key event
      {"", "OnGPShow"},
  };
  for (const Case& c : cases) {
    DemoWidget w;
    EXPECT_FALSE(BindEventByName(&main, w, c.method, c.property)) << c.method << " " << c.property;
    EXPECT_FALSE(static_cast<bool>(w.OnGPShow));
    EXPECT_FALSE(static_cast<bool>(w.OnGPKeyDown));
  }
  DemoWidget w;
  EXPECT_FALSE(BindEventByName(nullptr, w, "On_Link_OptionPanel_Show", "OnGPShow"));
  EXPECT_FALSE(BindEventByName(&main, w, std::string(256, 'x'), "OnGPShow"));
  EXPECT_TRUE(BindEventByName(&main, w, "On_Link_KeyDown_SetKey", "OnGPKeyDown"));
}

TEST(SetPropertyFromText, AppliesTheValueByKind) {
  DemoMain main;
  DemoWidget w;
  SetPropertyFromText(w, Prop(w, "Left"), "-12", &main, "Left");
  SetPropertyFromText(w, Prop(w, "Cursor"), "3", &main, "Cursor");
  SetPropertyFromText(w, Prop(w, "Alignment"), "gaCenter", &main, "Alignment");
  SetPropertyFromText(w, Prop(w, "Speed"), "2.25", &main, "Speed");
  SetPropertyFromText(w, Prop(w, "Name"), "MainPanel", &main, "Name");
  SetPropertyFromText(w, Prop(w, "Big"), "77", &main, "Big");  // 64-bit integers are not read
  SetPropertyFromText(w, Prop(w, "OnGPShow"), "On_Link_OptionPanel_Show", &main, "OnGPShow");
  EXPECT_EQ(w.Left, -12);
  EXPECT_EQ(w.Cursor, 3);
  EXPECT_EQ(w.Alignment, DemoAlignment::gaCenter);
  EXPECT_DOUBLE_EQ(w.Speed, 2.25);
  EXPECT_EQ(w.Name, "MainPanel");
  EXPECT_EQ(w.Big, 0);
  EXPECT_TRUE(static_cast<bool>(w.OnGPShow));
}

TEST(SetPropertyFromText, BadValues) {
  DemoWidget w;
  SetPropertyFromText(w, Prop(w, "Speed"), "fast", nullptr, "Speed");
  EXPECT_DOUBLE_EQ(w.Speed, 1.5);  // a bad real is ignored
  // An enumeration name the type lacks gives -1 (kept in the enumeration's byte).
  SetPropertyFromText(w, Prop(w, "Alignment"), "gaMiddle", nullptr, "Alignment");
  EXPECT_EQ(reflect::GetOrdProp(w, Prop(w, "Alignment")), reflect::TruncateOrdinal(reflect::OrdType::UByte, -1));
  try {
    SetPropertyFromText(w, Prop(w, "Left"), "12px", nullptr, "Left");
    FAIL();
  } catch (const EConvertError& e) {
    EXPECT_STREQ(e.what(), "'12px' is not a valid integer value");
  }
}

std::string Pair(const std::string& a, const std::string& b) { return gpr::LongStringBytes(a) + gpr::LongStringBytes(b); }

TEST(ReadPropertyValue, ReadsTheStoredPairs) {
  DemoMain main;
  DemoWidget w;
  TMemoryStream s(Pair("Left", "40") + Pair("left", "99") + Pair("Font", "ignored") +
                  Pair("OnGPShow", "On_Link_OptionPanel_Show"));
  ReadPropertyValue(w, Prop(w, "Left"), s, &main);
  EXPECT_EQ(w.Left, 40);
  ReadPropertyValue(w, Prop(w, "Left"), s, &main);
  EXPECT_EQ(w.Left, 40);  // the stored name must be the property's exact name
  ReadPropertyValue(w, Prop(w, "Font"), s, &main);  // class values are skipped
  // An event pair binds the property it names, whatever event is current.
  ReadPropertyValue(w, Prop(w, "OnGPKeyDown"), s, &main);
  EXPECT_TRUE(static_cast<bool>(w.OnGPShow));
  EXPECT_FALSE(static_cast<bool>(w.OnGPKeyDown));
  EXPECT_EQ(s.Remaining(), 0);
  ReadPropertyValue(w, Prop(w, "Big"), s, &main);  // nothing is stored for 64-bit integers

  TMemoryStream cut(gpr::LongStringBytes("Left") + gpr::Int32Bytes(1000) + "12");
  EXPECT_THROW(ReadPropertyValue(w, Prop(w, "Left"), cut, &main), EReadError);
}

TEST(SetPropertyByPath, FollowsDottedPaths) {
  DemoMain main;
  DemoWidget w;
  EXPECT_TRUE(SetPropertyByPath(&main, w, "Font.Charset", 204));
  EXPECT_EQ(w.font.Charset, 204);
  EXPECT_TRUE(SetPropertyByPath(&main, w, "font.size", std::string("18")));
  EXPECT_EQ(w.font.Size, 18);
  EXPECT_TRUE(SetPropertyByPath(&main, w, "Alignment", "gaRightJustify"));
  EXPECT_EQ(w.Alignment, DemoAlignment::gaRightJustify);
  EXPECT_TRUE(SetPropertyByPath(&main, w, "Speed", TVariant{4.5}));
  EXPECT_DOUBLE_EQ(w.Speed, 4.5);
  EXPECT_TRUE(SetPropertyByPath(&main, w, "Name", 12));
  EXPECT_EQ(w.Name, "12");
  EXPECT_FALSE(SetPropertyByPath(&main, w, "Bogus", 1));
  EXPECT_FALSE(SetPropertyByPath(&main, w, "Font.Bogus", 1));  // a failing inner part fails the path
  EXPECT_THROW(SetPropertyByPath(&main, w, "Left", "wide"), EConvertError);

  const reflect::MethodInfo* show = main.Class().FindMethod("On_Link_OptionPanel_Show");
  EXPECT_TRUE(SetPropertyByPath(nullptr, w, "OnGPShow", TPathValue::Method(show)));
  EXPECT_FALSE(static_cast<bool>(w.OnGPShow));  // no form to call it on
  EXPECT_TRUE(SetPropertyByPath(&main, w, "OnGPKeyDown", TPathValue::Method(show)));
  EXPECT_FALSE(static_cast<bool>(w.OnGPKeyDown));  // the wrong event type
  EXPECT_TRUE(SetPropertyByPath(&main, w, "OnGPShow", TPathValue::Method(show)));
  EXPECT_EQ(w.OnGPShow.object, &main);
}

}  // namespace
}  // namespace gp
