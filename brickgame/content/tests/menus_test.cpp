// The menus build through the engine's own interface reader and widget classes: every form and
// widget is made, every value is accepted and every event binds to a handler of the main form.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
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
  // The events the description binds and the other properties it sets, by widget name.
  std::vector<std::tuple<std::string, std::string, std::string>> events;
  std::vector<std::pair<std::string, std::string>> properties;  // class, property
  ASSERT_TRUE(archive.SeekItem("Forms", "GPInterface"));
  archive.SetPosition(archive.Position() + 140);
  std::string text(static_cast<size_t>(archive.Remaining()), '\0');
  archive.ReadBuffer(text.data(), static_cast<int64_t>(text.size()));
  std::string current;
  std::vector<std::string> classes;  // of the open widgets
  for (size_t at = 0, end; (end = text.find("\r\n", at)) != std::string::npos; at = end + 2) {
    std::string line = text.substr(at, end - at);
    // The description ends with its last widget; the archive's next item follows.
    if (classes.empty() && line.rfind("object ", 0) != 0) break;
    if (line.rfind("object ", 0) == 0) classes.push_back(line.substr(line.find(':') + 1));
    if (line == "end") classes.pop_back();
    if (line.rfind("Name=", 0) == 0) current = line.substr(5);
    size_t equals = line.find('=');
    if (line.rfind("On", 0) == 0 && equals != std::string::npos)
      events.emplace_back(current, line.substr(0, equals), line.substr(equals + 1));
    else if (equals != std::string::npos)
      properties.emplace_back(classes.back(), line.substr(0, equals));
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
  // A property the class does not publish would be skipped without a word: every name is one the
  // widget classes publish (their own and their ancestors').
  const std::set<std::string> base = {"Left", "Top", "Cursor", "PatternWidth", "PatternHeight", "Name"};
  const std::set<std::string> form = {"Alignment", "MIDIFile", "Background", "Paint", "Transparent",
                                      "TransparentColor", "TimeShow"};
  const std::set<std::string> label = {"Alignment", "Text", "PaintAlways", "Twinkle", "FontName", "FontSize",
                                       "FontCopies", "FontCopiesDirection", "FontDX", "FontDY", "FontRotated",
                                       "FontColorFront", "FontColorBackground", "FontDirection"};
  const std::set<std::string> button = {"Enabled", "FontName", "Caption"};
  const std::set<std::string> controls = {"FontName", "FontSize", "FontColorFront", "FontColorBackground"};
  const std::set<std::string> check = {"Checked"};
  const std::set<std::string> track = {"Min", "Max", "Value", "Width", "Height"};
  const std::set<std::string> grid = {"ColCount", "RowCount", "FixedCols", "FixedRows", "ColPaint", "RowPaint",
                                      "NameEdit"};
  const std::set<std::string> image = {"Alignment", "Paint", "Transparent", "TransparentColor"};
  const std::map<std::string, std::vector<const std::set<std::string>*>> published = {
      {"TGPForm", {&base, &form}},
      {"TGPLabel", {&base, &label}},
      {"TGPButton", {&base, &form, &button}},
      {"TGPCheckBox", {&base, &form, &button, &check}},
      {"TGPTrackBar", {&base, &form, &button, &track}},
      {"TGPEdit", {&base, &form, &button, &controls}},
      {"TGPCustomGrid", {&base, &form, &button, &controls, &grid}},
      {"TGPImage", {&base, &image}}};
  for (const auto& [type, property] : properties) {
    ASSERT_TRUE(published.count(type)) << type;
    bool found = false;
    for (const auto* names : published.at(type)) found = found || names->count(property);
    EXPECT_TRUE(found) << type << "." << property;
  }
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
