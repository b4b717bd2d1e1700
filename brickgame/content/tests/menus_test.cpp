// The menus build through the engine's own interface reader and widget classes: every form and
// widget is made, every value is accepted and every event binds to a handler of the main form.
#include <gtest/gtest.h>

#include <functional>
#include <tuple>

#include "engine/data/resource.h"
#include "engine/interface/interfaces_stream.h"
#include "engine/widgets/form.h"
#include "engine/widgets/tests/widget_fixture.h"
#include "engine/widgets/widget_events.h"
#include "engine/widgets/widget_factory.h"

namespace {

// The main form as the menus see it: its published On_Link_ handlers.
class MainForm : public gp::reflect::Reflected {
 public:
  static const gp::reflect::ClassInfo& StaticClass() {
    static const gp::reflect::ClassInfo info = [] {
      gp::reflect::ClassBuilder<MainForm> b("TDlg_Glendrix");
      for (const char* name :
           {"On_Link_About_Show", "On_Link_CallBackMain", "On_Link_Credits_Create", "On_Link_Credits_Show",
            "On_Link_DXKeyDown", "On_Link_Difficulty_CheckBox", "On_Link_Enter_Button", "On_Link_Enter_ImageLoad",
            "On_Link_Enter_ImageSave", "On_Link_Exit_Button", "On_Link_Glendrix_Exit", "On_Link_Help",
            "On_Link_HelpHTML", "On_Link_LoadSave_Show", "On_Link_Load_Games", "On_Link_Load_Show",
            "On_Link_Logo_Hide", "On_Link_Logo_Key", "On_Link_Logo_Show", "On_Link_MainPanel_Show",
            "On_Link_MainPanel_ShowLocalTopList", "On_Link_Main_DXKey_Cancel", "On_Link_Main_DXKey_Ok",
            "On_Link_Message_DXKey_Ok", "On_Link_NewGame_DXKey_Ok", "On_Link_NewGame_Hide", "On_Link_NewGame_Show",
            "On_Link_OnClick_Concel", "On_Link_OnClick_Halt", "On_Link_OnClick_LoadSave", "On_Link_OnClick_Option",
            "On_Link_OnClick_StartNewGame", "On_Link_OnClick_Tema", "On_Link_OptionGrid_Click",
            "On_Link_OptionGrid_Exit", "On_Link_OptionPanel_Hide", "On_Link_OptionPanel_MIDI_Value",
            "On_Link_OptionPanel_Ok", "On_Link_OptionPanel_Reset", "On_Link_OptionPanel_Show",
            "On_Link_OptionPanel_Wav_Value", "On_Link_Option_DXKey_Ok", "On_Link_Option_Option_Show",
            "On_Link_Save_Games", "On_Link_ShowHelp", "On_Link_Updata_Show", "On_Link_cWav_cMIDI_Button"})
        b.Method(name, [](MainForm&, gp::reflect::Reflected*, const gp::reflect::EventArgs&) {});
      b.Method("On_Link_KeyDown_SetKey", [](MainForm&, gp::reflect::Reflected*, const gp::reflect::EventArgs&) {},
               gp::kKeyEvent);
      return b.Build();
    }();
    return info;
  }
  const gp::reflect::ClassInfo& Class() const override { return StaticClass(); }
};

gp::TGPStructure* FindWidget(gp::TGPStructure* root, const std::string& name) {
  if (root->Name() == name) return root;
  for (int i = 0; i < root->GetChildCount(); ++i) {
    if (gp::TGPStructure* found = FindWidget(root->GetChild(i), name)) return found;
  }
  return nullptr;
}

TEST(GlendrixContent, TheMenusBuildThroughTheEnginesReader) {
  gp::TGPResource archive(std::string(GLENDRIX_RESOURCE_DIR) + "/Glendrix.gpr", gp::fm::OpenRead);
  ASSERT_EQ(archive.Status(), 0);
  // The events the description binds, by widget name.
  std::vector<std::tuple<std::string, std::string, std::string>> events;
  ASSERT_TRUE(archive.SeekItem("Forms", "GPInterface"));
  archive.SetPosition(archive.Position() + 140);
  std::string text(static_cast<size_t>(archive.Remaining()), '\0');
  archive.ReadBuffer(text.data(), static_cast<int64_t>(text.size()));
  std::string current;
  for (size_t at = 0, end; (end = text.find("\r\n", at)) != std::string::npos; at = end + 2) {
    std::string line = text.substr(at, end - at);
    if (line.rfind("Name=", 0) == 0) current = line.substr(5);
    size_t equals = line.find('=');
    if (line.rfind("On", 0) == 0 && equals != std::string::npos)
      events.emplace_back(current, line.substr(0, equals), line.substr(equals + 1));
  }
  ASSERT_GT(events.size(), 50u);

  gp::testing::WidgetFixture f;
  MainForm main;
  gp::TWidgetFactory factory(*f.kernel);
  gp::TLevelHeader header = gp::TLevelHeader::Make("ZQK", 1, "");
  ASSERT_TRUE(archive.SeekItem("Forms", "GPInterface"));
  auto reader = gp::TBaseInterfacesStream::Create({{}, &archive, gp::fm::OpenRead},
                                                  {f.kernel.get(), &main, &factory, nullptr}, header);
  ASSERT_EQ(reader->Widgets().size(), 9u);
  for (const char* name :
       {"Logo", "MainPanel", "NewGames", "OptionPanel", "Help", "Load_Games", "Credits", "MessageBox", "Pause"}) {
    auto* form = dynamic_cast<gp::TGPForm*>(f.kernel->FindChild(name));
    ASSERT_NE(form, nullptr) << name;
    EXPECT_NE(form->CursorKind(), -1) << name;
  }
  EXPECT_EQ(dynamic_cast<gp::TGPForm*>(f.kernel->FindChild("Logo"))->TimeShow(), 150);
  for (const auto& [widget, property, handler] : events) {
    gp::TGPStructure* w = FindWidget(f.kernel.get(), widget);
    ASSERT_NE(w, nullptr) << widget;
    const gp::reflect::PropertyInfo* p = w->Class().FindProperty(property);
    ASSERT_NE(p, nullptr) << widget << "." << property;
    gp::reflect::MethodRef bound = p->getMethod(*w);
    ASSERT_TRUE(bound) << widget << "." << property << " = " << handler;
    EXPECT_EQ(bound.method->name, handler);
  }
}

}  // namespace
