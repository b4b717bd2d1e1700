#pragma once
// Small reflected widgets, a main window with handlers and a factory for the reader's tests.
#include <memory>
#include <string>
#include <vector>

#include "engine/interface/interfaces_stream.h"
#include "engine/reflect/reflect.h"

namespace gp::testing {

class DemoFont : public reflect::Reflected {
 public:
  uint8_t Charset = 0;
  int32_t Size = 12;
  static const reflect::ClassInfo& StaticClass() {
    static const reflect::ClassInfo info = reflect::ClassBuilder<DemoFont>("TDemoFont")
                                               .Field("Charset", &DemoFont::Charset)
                                               .Field("Size", &DemoFont::Size)
                                               .Build();
    return info;
  }
  const reflect::ClassInfo& Class() const override { return StaticClass(); }
};

enum class DemoAlignment : uint8_t { gaNo, gaLeftJustify, gaRightJustify, gaCenter };

class DemoWidget : public reflect::Reflected {
 public:
  int32_t Left = 0;
  int16_t Cursor = -1;
  std::string Name;
  std::string Caption;
  DemoAlignment Alignment = DemoAlignment::gaNo;
  double Speed = 1.5;
  int64_t Big = 0;
  reflect::MethodRef OnGPShow;
  reflect::MethodRef OnGPKeyDown;
  DemoFont font;
  std::string className;
  reflect::Reflected* parent = nullptr;

  static const reflect::ClassInfo& StaticClass() {
    static const reflect::ClassInfo info =
        reflect::ClassBuilder<DemoWidget>("TDemoWidget")
            .Field("Left", &DemoWidget::Left)
            .Field("Cursor", &DemoWidget::Cursor)
            .Field("Name", &DemoWidget::Name)
            .Object("Font", [](DemoWidget& w) -> reflect::Reflected* { return &w.font; })
            .Enum("Alignment", &DemoWidget::Alignment, {"gaNo", "gaLeftJustify", "gaRightJustify", "gaCenter"})
            .Field("Speed", &DemoWidget::Speed)
            .Field("Big", &DemoWidget::Big)
            .Field("OnGPShow", &DemoWidget::OnGPShow)
            .Event("OnGPKeyDown", &DemoWidget::OnGPKeyDown, "TKeyEvent")
            .Build();
    return info;
  }
  const reflect::ClassInfo& Class() const override { return StaticClass(); }
};

// A descendant that publishes Caption after the inherited properties.
class DemoButton : public DemoWidget {
 public:
  static const reflect::ClassInfo& StaticClass() {
    static const reflect::ClassInfo info =
        reflect::ClassBuilder<DemoButton>("TDemoButton", &DemoWidget::StaticClass())
            .Field("Caption", &DemoButton::Caption)
            .Build();
    return info;
  }
  const reflect::ClassInfo& Class() const override { return StaticClass(); }
};

class DemoMain : public reflect::Reflected {
 public:
  std::vector<std::pair<std::string, reflect::Reflected*>> calls;
  static const reflect::ClassInfo& StaticClass() {
    static const reflect::ClassInfo info =
        reflect::ClassBuilder<DemoMain>("TDemoMain")
            .Method("On_Link_OptionPanel_Show",
                    [](DemoMain& m, reflect::Reflected* s, const reflect::EventArgs&) {
                      m.calls.emplace_back("On_Link_OptionPanel_Show", s);
                    })
            .Method("On_Link_KeyDown_SetKey",
                    [](DemoMain& m, reflect::Reflected* s, const reflect::EventArgs&) {
                      m.calls.emplace_back("On_Link_KeyDown_SetKey", s);
                    },
                    "TKeyEvent")
            .Build();
    return info;
  }
  const reflect::ClassInfo& Class() const override { return StaticClass(); }
};

// Knows "TGPForm" (a DemoWidget) and "TGPButton" (a DemoButton); keeps what it made in order.
class DemoFactory : public IWidgetFactory {
 public:
  reflect::Reflected* CreateWidget(const std::string& className, reflect::Reflected* parent) override {
    std::unique_ptr<DemoWidget> w;
    if (className == "TGPForm") w = std::make_unique<DemoWidget>();
    if (className == "TGPButton") w = std::make_unique<DemoButton>();
    if (!w) return nullptr;
    w->className = className;
    w->parent = parent;
    made.push_back(std::move(w));
    return made.back().get();
  }
  DemoWidget& At(size_t i) { return *made.at(i); }
  std::vector<std::unique_ptr<DemoWidget>> made;
};

}  // namespace gp::testing
