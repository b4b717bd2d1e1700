#include "brickgame/panels/panel_handlers.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "brickgame/input/input_states.h"
#include "brickgame/panels/tests/fake_panel_host.h"
#include "temp_folder.h"

namespace glendrix {
namespace {

struct Panels : ::testing::Test {
  TempFolder temp;
  FakeForm form;
  SavedGames saves{temp / "saves.gpr"};
  PanelHandlers panels{form, saves, ProductInfo{"Glendrix", "1.0", "(c) the makers"}};
  using Log = std::vector<std::string>;
  Log Take() { return std::exchange(form.log, {}); }
};

std::vector<SubjectEntry> Subjects(int n) {
  std::vector<SubjectEntry> s;
  for (int i = 0; i < n; ++i) s.push_back({"Set" + std::to_string(i) + ".lv", "Set " + std::to_string(i), "Set", "Set", 677787, 20});
  return s;
}

TEST_F(Panels, MainPanelButtons) {
  panels.On_Link_MainPanel_Show();
  EXPECT_EQ(Take(), (Log{"end games", "cursor BT_NewGames"}));
  EXPECT_FALSE(form.visible["TB_Updata"]);
  panels.On_Link_OnClick_Option();
  EXPECT_EQ(Take(), (Log{"hide MainPanel", "show OptionPanel from MainPanel"}));
  panels.On_Link_Credits_Create();
  EXPECT_EQ(Take(), (Log{"hide MainPanel", "show Credits from MainPanel"}));
  panels.On_Link_About_Show();
  EXPECT_EQ(Take(), (Log{"unclick", "message 15 image 8 buttons 1"}));
  form.answer = 2;
  panels.On_Link_Glendrix_Exit();
  EXPECT_EQ(Take(), (Log{"unclick", "message 10 image 10 buttons 3"}));
  form.answer = 1;
  gp::TDXInputStates esc = Only(Button(11));
  panels.On_Link_Main_DXKey_Cancel(esc);
  EXPECT_EQ(Take(), (Log{"unclick", "message 10 image 10 buttons 3", "close"}));
  EXPECT_TRUE(esc.none());
  gp::TDXInputStates other = Only(Button(13)) | Only(Button(1));
  panels.On_Link_Main_DXKey_Ok(other);  // not {Enter} alone
  EXPECT_EQ(Take(), Log{});
  panels.On_Link_HelpHTML();
  EXPECT_EQ(Take(), (Log{"unclick", "help file"}));
  EXPECT_EQ(AboutText({"G", "2.1", "C"}), "G\n\nVersion 2.1\n\nC\n\n\n");
  auto strings = [&](const std::string& key) { return form.ArchiveString(key); };
  EXPECT_EQ(ModalMessageTexts(26, strings, {std::string("Gone.lv")}, {}).text, "Gone.lv is missing");
  EXPECT_EQ(ModalMessageTexts(26, strings, {}, {}).text, "%s is missing");  // the format does not fit
  EXPECT_EQ(ModalMessageTexts(15, strings, {}, {"G", "2.1", "C"}).text, "G\n\nVersion 2.1\n\nC\n\n\n");
  EXPECT_EQ(ModalMessageTexts(15, strings, {}, {}).title, "Title_Message_15_409");
}

TEST_F(Panels, NewGameShowsTenSubjectsAndStartsTheChosenOne) {
  panels.Player().difficulty = 0;
  panels.On_Link_NewGame_Show(Subjects(12));
  EXPECT_EQ(panels.Subjects().size(), 10u);
  EXPECT_EQ(panels.SelectedSubject(), 0);
  EXPECT_TRUE(form.checked["CB_Difficulty_1"]);
  EXPECT_TRUE(form.enabled["TB_Start_NewGame"]);
  EXPECT_EQ(form.text["Lb_Subject"], "Subject_409");
  panels.On_Link_Difficulty_CheckBox(3);
  EXPECT_FALSE(form.checked["CB_Difficulty_1"]);
  EXPECT_TRUE(form.checked["CB_Difficulty_3"]);
  panels.On_Link_OnClick_Tema(4);
  Take();
  form.editFocused = true;
  gp::TDXInputStates enter = Only(Button(13));
  panels.On_Link_NewGame_DXKey_Ok(enter);  // Enter in the name edit does not start
  EXPECT_EQ(Take(), Log{});
  form.editFocused = false;
  enter = Only(Button(13));
  panels.On_Link_NewGame_DXKey_Ok(enter);
  EXPECT_EQ(Take(), (Log{"hide NewGames", "start Set4.lv difficulty 3 level -1"}));
  panels.On_Link_NewGame_Hide("A player name longer than twenty");
  EXPECT_EQ(panels.Player().playerName, "A player name longer");
  panels.On_Link_OnClick_StartNewGame();  // the list is gone
  EXPECT_EQ(Take(), Log{});
}

TEST_F(Panels, NewGameWithoutSubjectsCannotStart) {
  panels.On_Link_NewGame_Show({});
  EXPECT_FALSE(form.enabled["TB_Start_NewGame"]);
  Take();
  panels.On_Link_OnClick_StartNewGame();
  EXPECT_EQ(Take(), Log{});
}

TEST_F(Panels, LoadGamesFromTheirSlots) {
  PlayerRecord r;
  r.used = true;
  r.playerName = "Ann";
  r.subjectFile = "Classic.lv";
  r.difficulty = 2;
  r.level = 4;
  r.score = 900;
  ASSERT_TRUE(saves.Write(2, r, "BM picture"));
  r.subjectFile = "Removed.lv";
  ASSERT_TRUE(saves.Write(5, r, ""));
  panels.SetPictureFolder(temp / "data");
  panels.On_Link_Load_Show();
  EXPECT_EQ(form.text["Im_Load_2"], temp / "data/Save_2_Ann.BMP");
  EXPECT_EQ(form.text["Im_Load_1"], "");
  EXPECT_EQ(form.text["Lb_Load_2"], "Ann");
  EXPECT_EQ(form.text["Lb_Load_Count_2"], "Count_900");
  EXPECT_EQ(form.text["Lb_Load_Level_2"], "Level_4");
  EXPECT_EQ(form.text["Lb_Load_1"], "");
  EXPECT_TRUE(panels.SlotUsed("Im_Load_2"));
  EXPECT_FALSE(panels.SlotUsed("Im_Load_3"));
  Take();
  panels.On_Link_Load_Games("Im_Load_3");  // empty slot: nothing
  EXPECT_EQ(Take(), Log{});
  panels.On_Link_Load_Games("Im_Load_5");
  EXPECT_EQ(Take(), Log{"message 26 image 11 buttons 1 Removed.lv"});  // stays on the panel
  panels.On_Link_Load_Games("Im_Load_2");
  EXPECT_EQ(Take(), (Log{"clear nations", "end games", "hide Load_Games", "start Classic.lv difficulty 2 level 3 loaded"}));
  EXPECT_EQ(panels.Player().playerName, "Ann");
}

TEST_F(Panels, CreditsShowTheProduct) {
  panels.On_Link_Credits_Show("");
  EXPECT_EQ(form.text["L_Version_PRG"], "Version 1.0");
  panels.On_Link_Credits_Show("1.2");
  EXPECT_EQ(form.text["L_Version_PRG"], "Version 1.2");
  EXPECT_EQ(form.text["L_Name_PRG"], "Glendrix");
  EXPECT_EQ(form.text["TGrid_Credits:7:0"], "Webmaster");
}

TEST_F(Panels, EscReturnsToTheFormAPanelWasOpenedFrom) {
  form.openedFrom["OptionPanel"] = "MainPanel";
  gp::TDXInputStates esc = Only(Button(11));
  panels.On_Link_DXKeyDown("OptionPanel", esc);
  EXPECT_EQ(Take(), (Log{"keys to OptionPanel", "hide OptionPanel", "show MainPanel from OptionPanel"}));
  EXPECT_TRUE(esc.none());
  esc = Only(Button(11));
  panels.On_Link_DXKeyDown("MainPanel", esc);  // the main panel stays; its own handler asks
  EXPECT_EQ(Take(), Log{"keys to MainPanel"});
  form.state = 0;
  panels.On_Link_DXKeyDown("OptionPanel", esc);  // during play the panels take no keys
  EXPECT_EQ(Take(), Log{});
  panels.On_Link_OnClick_Concel("OptionPanel");
  EXPECT_EQ(Take(), (Log{"hide OptionPanel", "show MainPanel from OptionPanel"}));
  gp::TDXInputStates enter = Only(Button(13));
  panels.On_Link_Message_DXKey_Ok("MessageBox", enter);
  EXPECT_EQ(Take(), Log{"click MessageBox.Ok_Message"});
  panels.On_Link_Enter_Button("BT_NewGames");
  EXPECT_EQ(Take(), Log{"sound 0 BT_NewGames"});
  gp::TDXInputStates none;
  panels.On_Link_Logo_Key(none);
  EXPECT_EQ(Take(), Log{});
  EXPECT_TRUE(enter.none());
  enter = Only(Button(13));
  panels.On_Link_Logo_Key(enter);
  EXPECT_EQ(Take(), Log{"logo ends"});
}

TEST_F(Panels, HelpListsTheKeys) {
  panels.On_Link_ShowHelp(30);
  EXPECT_EQ(form.text["CG_KeyHelp:4"], "key4");  // button 1
  EXPECT_EQ(form.text["CG_ExpanKeyHelp:1:0"], "Help");
  EXPECT_EQ(form.text["CG_ExpanKeyHelp:1:1"], "key15");  // button 12
  EXPECT_EQ(form.text["CG_ExpanKeyHelp:17:1"], "key22");  // button 19, the last row
  EXPECT_EQ(form.text.count("CG_ExpanKeyHelp:18:1"), 0u);
}

}  // namespace
}  // namespace glendrix
