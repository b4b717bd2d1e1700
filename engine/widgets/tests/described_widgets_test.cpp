#include <gtest/gtest.h>

#include "engine/data/level_stream.h"
#include "engine/interface/interfaces_stream.h"
#include "engine/kernel/kernel.h"
#include "engine/widgets/button.h"
#include "engine/widgets/grid.h"
#include "engine/widgets/tests/widget_fixture.h"
#include "engine/widgets/widget_events.h"
#include "engine/widgets/widget_factory.h"
#include "tools/gpr/formats.h"

namespace gp {
namespace {

using testing::WidgetFixture;

// The game's main window as the widgets see it: published handlers only.
class MainWindow : public reflect::Reflected {
 public:
  std::vector<std::pair<std::string, reflect::Reflected*>> calls;
  static const reflect::ClassInfo& StaticClass() {
    static const reflect::ClassInfo info = [] {
      reflect::ClassBuilder<MainWindow> b("TDlg_Glendrix");
      for (const char* name : {"On_Link_OptionPanel_Show", "On_Link_OnClick_Concel"}) {
        b.Method(name, [name](MainWindow& m, reflect::Reflected* sender, const reflect::EventArgs&) {
          m.calls.emplace_back(name, sender);
        });
      }
      b.Method("On_Link_KeyDown_SetKey",
               [](MainWindow& m, reflect::Reflected* sender, const reflect::EventArgs& args) {
                 m.calls.emplace_back("key " + std::to_string(args.a), sender);
                 *static_cast<uint16_t*>(args.data) = 0;
               },
               kKeyEvent);
      return b.Build();
    }();
    return info;
  }
  const reflect::ClassInfo& Class() const override { return StaticClass(); }
};

std::string Description(const std::vector<std::string>& lines) {
  const TLevelHeader h = TLevelHeader::Make("ZQK", 1, "GPInterface");
  std::string s(h.bytes.begin(), h.bytes.end());
  s += std::string("\x01\x00\x00\x00", 4);
  for (const std::string& line : lines) s += line + "\r\n";
  return s;
}

TEST(DescribedWidgets, AnOptionPanelFromItsDescription) {
  WidgetFixture f;
  MainWindow main;
  TWidgetFactory factory(*f.kernel);
  TLevelHeader header = TLevelHeader::Make("ZQK", 1, "");
  TMemoryStream s(Description({"object OptionPanel:TGPForm", "Name=OptionPanel", "OnGPShow=On_Link_OptionPanel_Show",
                               "Cursor=-1", "TimeShow=0", "object Ok:TGPButton", "Name=TB_Ok", "Caption='&Ok'",
                               "Enabled=False", "OnGPMouseDown=on_link_onclick_concel", "end",
                               "object Keys:TGPCustomGrid", "Name=CG_Keys", "ColCount=2",
                               "OnGPKeyDown=On_Link_KeyDown_SetKey", "OnGPClick=On_Link_KeyDown_SetKey", "end",
                               "object Track:TGPTrackBar", "Max=10", "end", "end"}));
  auto reader = TBaseInterfacesStream::Create({{}, &s, fm::OpenRead}, {f.kernel.get(), &main, &factory, nullptr},
                                              header);
  ASSERT_EQ(reader->Widgets().size(), 1u);
  auto* panel = dynamic_cast<TGPForm*>(f.kernel->FindChild("OptionPanel"));
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(reader->Widgets()[0], panel);
  EXPECT_EQ(panel->ClassId(), kDescribedWidgetClass);
  EXPECT_EQ(panel->CursorKind(), -1);
  auto* ok = dynamic_cast<TGPButton*>(panel->FindChild("TB_Ok"));
  ASSERT_NE(ok, nullptr);
  EXPECT_EQ(ok->Caption(), "&Ok");
  EXPECT_FALSE(ok->Enabled());
  auto* grid = dynamic_cast<TGPCustomGrid*>(panel->FindChild("CG_Keys"));
  ASSERT_NE(grid, nullptr);
  EXPECT_EQ(grid->ColCount(), 2);
  EXPECT_FALSE(static_cast<bool>(grid->OnGPClick));  // a key handler does not fit a click
  EXPECT_EQ(panel->GetChildCount(), 3);
  EXPECT_EQ(panel->GetChild(2)->Name(), "TGPTrackBar2");

  // The kernel shows it by name; the handler gets the form as its sender.
  f.kernel->ClickControl("OptionPanel", nullptr, 4);
  f.kernel->Tick();
  EXPECT_TRUE(panel->Visible());
  ok->OnGPMouseDown(ok);
  uint16_t key = 65;
  f.kernel->SetFocusedControl(grid);
  f.kernel->KeyDown(nullptr, key, 0);
  EXPECT_EQ(key, 0);  // the handler changed the key
  EXPECT_EQ(main.calls, (std::vector<std::pair<std::string, reflect::Reflected*>>{
                            {"On_Link_OptionPanel_Show", panel}, {"On_Link_OnClick_Concel", ok}, {"key 65", grid}}));
  // Events read back the handler they were bound to.
  const reflect::PropertyInfo* onShow = panel->Class().FindProperty("OnGPShow");
  ASSERT_NE(onShow, nullptr);
  EXPECT_EQ(reflect::GetPropText(*panel, *onShow), "On_Link_OptionPanel_Show");
}

// A description packed by the archive tools, as the game's "GPInterface" item is made.
TEST(DescribedWidgets, APackedDescription) {
  WidgetFixture f;
  MainWindow main;
  TWidgetFactory factory(*f.kernel);
  const std::string bytes = gpr::Pack(gpr::Format::Interface,
                                      "header signature \"ZQK\" version 1 caption \"\" classlist \"\" companion \"\"\n"
                                      "body\n"
                                      "object Logo:TGPForm\nName=Logo\nTimeShow=50\nOnGPShow=On_Link_OptionPanel_Show\n"
                                      "object Go:TGPButton\nName=TB_Go\nCaption='Go'\nend\nend\n"
                                      "object MainPanel:TGPForm\nName=MainPanel\nend\n");
  TMemoryStream s(bytes);
  TLevelHeader header = TLevelHeader::Make("ZQK", 1, "");
  auto reader = TBaseInterfacesStream::Create({{}, &s, fm::OpenRead}, {f.kernel.get(), &main, &factory, nullptr},
                                              header);
  ASSERT_EQ(reader->Widgets().size(), 2u);
  auto* logo = dynamic_cast<TGPForm*>(f.kernel->FindChild("Logo"));
  ASSERT_NE(logo, nullptr);
  EXPECT_EQ(logo->TimeShow(), 50);
  auto* go = dynamic_cast<TGPButton*>(logo->FindChild("TB_Go"));
  ASSERT_NE(go, nullptr);
  EXPECT_EQ(go->Caption(), "Go");
  EXPECT_NE(f.kernel->FindChild("MainPanel"), nullptr);
  logo->Show(nullptr, 0);
  ASSERT_EQ(main.calls.size(), 1u);
  EXPECT_EQ(main.calls[0].second, logo);
}

TEST(DescribedWidgets, PublishedPropertiesInheritedFirst) {
  const auto& table = TGPButton::StaticClass().properties;
  std::vector<std::string> names;
  for (const auto& p : table) names.push_back(p.name);
  auto at = [&](const std::string& n) { return std::find(names.begin(), names.end(), n) - names.begin(); };
  EXPECT_LT(at("Left"), at("OnGPClick"));
  EXPECT_LT(at("OnGPClick"), at("Alignment"));
  EXPECT_LT(at("OnGPHide"), at("Enabled"));
  EXPECT_LT(at("Enabled"), at("Caption"));
  EXPECT_EQ(std::count(names.begin(), names.end(), "Name"), 1);  // published again, stored once
  for (size_t i = 0; i < table.size(); ++i) EXPECT_EQ(table[i].index, static_cast<int>(i));
}

TEST(DescribedWidgets, UnknownClassesAreRefused) {
  WidgetFixture f;
  TWidgetFactory factory(*f.kernel);
  EXPECT_EQ(factory.CreateWidget("TGPPanel", nullptr), nullptr);
  EXPECT_EQ(factory.CreateWidget("tgpform", nullptr), nullptr);
  EXPECT_NE(factory.CreateWidget("TGPRollImage", nullptr), nullptr);
}

}  // namespace
}  // namespace gp
