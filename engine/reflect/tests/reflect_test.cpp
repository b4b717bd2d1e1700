#include "engine/reflect/reflect.h"

#include <gtest/gtest.h>

#include "engine/reflect/tests/sample_classes.h"

namespace gp::reflect {
namespace {

using testing::Button;
using testing::Widget;

TEST(Reflect, TableOrderAndRepublishedPropertiesKeepTheirIndex) {
  const ClassInfo& info = Button::StaticClass();
  ASSERT_EQ(info.properties.size(), Widget::StaticClass().properties.size() + 1);
  EXPECT_EQ(info.properties.back().name, "Group");
  const PropertyInfo* ticks = info.FindProperty("TICKS");
  ASSERT_NE(ticks, nullptr);
  EXPECT_EQ(ticks->index, 2);
  EXPECT_TRUE(info.InheritsFrom(Widget::StaticClass()));
  EXPECT_FALSE(Widget::StaticClass().InheritsFrom(info));
  EXPECT_NE(info.FindMethod("clicked"), nullptr);
  EXPECT_EQ(info.FindProperty("Missing"), nullptr);
}

TEST(Reflect, OrdinalsAreTruncatedToTheirStorage) {
  Widget w;
  const ClassInfo& c = w.Class();
  SetOrdProp(w, *c.FindProperty("Ticks"), 300);
  EXPECT_EQ(w.Ticks, 44);
  SetOrdProp(w, *c.FindProperty("Cursor"), 70000);
  EXPECT_EQ(w.Cursor, 4464);
  SetOrdProp(w, *c.FindProperty("Visible"), 0);
  EXPECT_FALSE(w.Visible);
  EXPECT_EQ(GetPropText(w, *c.FindProperty("Visible")), "False");
}

TEST(Reflect, EnumNamesAndPaths) {
  Widget w;
  const PropertyInfo& style = *w.Class().FindProperty("Style");
  EXPECT_EQ(GetEnumValue(style, "swsize"), 2);
  EXPECT_EQ(GetEnumValue(style, "swAll"), -1);
  EXPECT_EQ(GetEnumName(style, 1), "swDirection");
  EXPECT_EQ(GetEnumName(style, 9), "");
  PropertyTarget t = ResolvePath(w, "Font.Charset");
  ASSERT_NE(t.property, nullptr);
  SetOrdProp(*t.object, *t.property, 204);
  EXPECT_EQ(w.font.Charset, 204);
  EXPECT_EQ(ResolvePath(w, "Font.Missing").property, nullptr);
  EXPECT_EQ(ResolvePath(w, "Left.X").property, nullptr);
}

TEST(Reflect, MethodRefCallsThePublishedMethod) {
  Widget target, sender;
  MethodRef ref{&target, target.Class().FindMethod("Clicked")};
  SetMethodProp(sender, *sender.Class().FindProperty("OnClick"), ref);
  sender.OnClick(&sender);
  EXPECT_EQ(target.clicks, 1);
  EXPECT_EQ(GetPropText(sender, *sender.Class().FindProperty("OnClick")), "Clicked");
  MethodRef empty;
  empty(&sender);  // does nothing
}

TEST(Reflect, RegistryFindsClassesByExactName) {
  RegisterClass(Widget::StaticClass());
  EXPECT_EQ(FindClass("TWidget"), &Widget::StaticClass());
  EXPECT_EQ(FindClass("twidget"), nullptr);
  auto created = FindClass("TWidget")->Create();
  EXPECT_EQ(&created->Class(), &Widget::StaticClass());
}

}  // namespace
}  // namespace gp::reflect
