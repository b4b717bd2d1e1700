#pragma once
// Small reflected classes for the tests: a parent with a nested font and a child list.
#include <memory>
#include <string>
#include <vector>

#include "engine/reflect/reflect.h"

namespace gp::reflect::testing {

class Font : public Reflected {
 public:
  std::string Name = "Arial";
  uint8_t Charset = 0;
  static const ClassInfo& StaticClass() {
    static const ClassInfo info =
        ClassBuilder<Font>("TFont").Field("Name", &Font::Name).Field("Charset", &Font::Charset).Build();
    return info;
  }
  const ClassInfo& Class() const override { return StaticClass(); }
};

enum class Style : uint8_t { No, Direction, Size };

class Widget : public Reflected {
 public:
  int32_t Left = 0;
  int16_t Cursor = -1;
  uint8_t Ticks = 0;
  bool Visible = true;
  double Speed = 1.5;
  std::string Caption;
  Style StyleValue = Style::No;
  int64_t Mask = 0;
  MethodRef OnClick;
  Font font;
  std::string name;
  std::vector<std::unique_ptr<Widget>> children;
  int clicks = 0;

  static const ClassInfo& StaticClass() {
    static const ClassInfo info = [] {
      PropertyInfo set;
      set.name = "Options";
      set.kind = TypeKind::Set;
      set.enumNames = {"opA", "opB", "opC"};
      set.getOrd = [](const Reflected& o) { return static_cast<const Widget&>(o).Mask; };
      set.setOrd = [](Reflected& o, int64_t v) { static_cast<Widget&>(o).Mask = v; };
      return ClassBuilder<Widget>("TWidget")
          .Field("Left", &Widget::Left)
          .Field("Cursor", &Widget::Cursor)
          .Field("Ticks", &Widget::Ticks)
          .Field("Visible", &Widget::Visible)
          .Field("Speed", &Widget::Speed)
          .Field("Caption", &Widget::Caption)
          .Enum("Style", &Widget::StyleValue, {"swNo", "swDirection", "swSize"})
          .Property(set)
          .Field("OnClick", &Widget::OnClick)
          .Object("Font", [](Widget& w) -> Reflected* { return &w.font; })
          .Method("Clicked", [](Widget& w, Reflected*, const EventArgs&) { ++w.clicks; })
          .Build();
    }();
    return info;
  }
  const ClassInfo& Class() const override { return StaticClass(); }
  Reflected* CreateChild(const ClassInfo& cls) override {
    if (!cls.InheritsFrom(StaticClass())) return nullptr;
    children.push_back(std::make_unique<Widget>());
    return children.back().get();
  }
  void SetInstanceName(const std::string& n) override { name = n; }
  std::string InstanceName() const override { return name; }
};

// A descendant that publishes Ticks again and adds one property.
class Button : public Widget {
 public:
  int32_t Group = 0;
  static const ClassInfo& StaticClass() {
    static const ClassInfo info = ClassBuilder<Button>("TButton", &Widget::StaticClass())
                                      .Field("Group", &Button::Group)
                                      .Field("Ticks", &Button::Ticks)
                                      .Build();
    return info;
  }
  const ClassInfo& Class() const override { return StaticClass(); }
};

}  // namespace gp::reflect::testing
