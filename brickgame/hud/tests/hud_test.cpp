#include "brickgame/hud/hud_builder.h"

#include <gtest/gtest.h>

#include "brickgame/hud/hud_description.h"
#include "engine/widgets/text.h"
#include "brickgame/rules/tests/rules_fixture.h"
#include "engine/data/level_stream.h"
#include "engine/objects/tests/object_world_fixture.h"
#include "engine/widgets/hud.h"

namespace glendrix::testing {
namespace {

TEST(HudDescriptionTest, KeysReadUpToTheirSeparators) {
  const std::string line = "TGPDataText.Create(OwnerClass=1, IDClass=4, Field=fd_Level; TxtFormat=Level %D)";
  EXPECT_EQ(HudKeyValue(line, "OwnerClass"), "1");
  EXPECT_EQ(HudKeyValue(line, "IDClass"), "4");
  EXPECT_EQ(HudKeyValue(line, "Field"), "fd_Level; TxtFormat=Level %D");  // a comma comes first
  EXPECT_EQ(HudKeyValue("TGPText.Create(IDClass=3)", "IDClass"), "3");
  EXPECT_EQ(HudKeyValue("TGPText.Create IDClass=3; x", "IDClass"), "3");
  EXPECT_EQ(HudKeyValue("IDClass=12", "IDClass"), "12");
  EXPECT_EQ(HudKeyValue(line, "Left"), std::nullopt);
}

TEST(HudDescriptionTest, CorrespondenceListsNeedTheSpaceAfterEachComma) {
  EXPECT_EQ(ParseCorrespondence("[5, 6, 7])"), (std::vector<int32_t>{5, 6, 7}));
  EXPECT_EQ(ParseCorrespondence("[9]"), (std::vector<int32_t>{9}));
  EXPECT_EQ(ParseCorrespondence("[5,6,7]"), std::nullopt);
  EXPECT_EQ(ParseCorrespondence("[5, x]"), std::nullopt);
  EXPECT_EQ(ParseCorrespondence("[5, 6"), std::nullopt);
}

TEST(HudDescriptionTest, LinesAreTakenByPanelClassAndCommentsNeverAre) {
  std::vector<std::string> lines = {";TGPText.Create(OwnerClass=1, IDClass=1)", "", "TGPText.Create(OwnerClass=x)",
                                    "TGPCount.Create(OwnerClass=2, IDClass=18)", "TGPText.Create(OwnerClass=1, IDClass=5)"};
  std::string line;
  ASSERT_TRUE(TakeNextDescription(lines, 1, line));
  EXPECT_EQ(line, "TGPText.Create(OwnerClass=1, IDClass=5)");
  EXPECT_FALSE(TakeNextDescription(lines, 1, line));
  EXPECT_TRUE(TakeNextDescription(lines, -1, line));  // an owner class that is no number
  EXPECT_EQ(line, "TGPText.Create(OwnerClass=x)");
  EXPECT_FALSE(TakeNextDescription(lines, 7, line));
  EXPECT_EQ(lines.size(), 3u);
}

struct HudTest : ::testing::Test {
  gp::testing::ObjectWorld w;
  FakeHost host;
  THudBuilder builder{*w.kernel, host};
  gp::TRecordInterfaceGame record;

  HudTest() {
    record.hudFlag = 1;
    for (int c : {1, 2}) {
      gp::THierarchyOfInterface p;
      p.classId = c;
      p.name = "Panel" + std::to_string(c);
      record.panels.push_back(p);
    }
  }
  std::vector<gp::TGPStructure*> Widgets(int panel) {
    gp::TGPStructure* p = w.kernel->ExtraStructures()->Items(panel);
    std::vector<gp::TGPStructure*> out;
    for (int i = 0; i < p->GetChildCount(); ++i) out.push_back(p->GetChild(i));
    return out;
  }
};

TEST_F(HudTest, DescribedWidgetsTakeTheirKeys) {
  std::vector<std::string> lines = {
      "; the side panel",
      "TGPDataText.Create(OwnerClass=1, IDClass=1, Field=fd_Level, TxtFormat=Level %D, Offset=1, Left=29, Top=122, "
      "FlagChange=1)",
      "TGPIcon.Create(OwnerClass=1, IDClass=2, Field=fd_Difficulty, Left=25, Correspondence=[5, 6, 7])",
      "TGPIcon.Create(OwnerClass=1, IDClass=3, Field=fd_Difficulty, Correspondence=[5,6,7])",
      "TGPCount.Create(OwnerClass=2, IDClass=18, Field=fd_Life, MinValue=0, MaxValue=24, FlagChange=2)",
      "TGPText.Create(OwnerClass=9, IDClass=1)"};
  builder.Build(record, lines);
  EXPECT_TRUE(host.calls.empty());
  const auto side = Widgets(0);
  ASSERT_EQ(side.size(), 3u);
  auto* level = dynamic_cast<gp::TGPDataText*>(side[0]);
  ASSERT_NE(level, nullptr);
  EXPECT_EQ(level->Left(), 29);
  EXPECT_EQ(level->Top(), 122);
  w.kernel->Variables().refs.fd_Level->SetValue(4);
  level->Draw();
  EXPECT_EQ(level->Text(), "Level 5");
  EXPECT_EQ(dynamic_cast<gp::TGPIcon*>(side[1])->Icons(), (std::vector<int32_t>{5, 6, 7}));
  EXPECT_TRUE(dynamic_cast<gp::TGPIcon*>(side[2])->Icons().empty());
  const auto lives = Widgets(1);
  ASSERT_EQ(lives.size(), 1u);
  EXPECT_EQ(dynamic_cast<gp::TGPCount*>(lives[0])->MaxValue(), 24);
  // The line for a panel class that no panel has is left over.
  EXPECT_EQ(lines, (std::vector<std::string>{"; the side panel", "TGPText.Create(OwnerClass=9, IDClass=1)"}));
}

TEST_F(HudTest, AnUnknownConstructorEndsTheProgramWithMessage27) {
  std::vector<std::string> lines = {"TGPText.Create(OwnerClass=1, IDClass=1, UserName=1)",
                                    "TGPThing.Create(OwnerClass=2, IDClass=1)"};
  EXPECT_THROW(builder.Build(record, lines), EHudError);
  EXPECT_EQ(host.calls, std::vector<std::string>{"system 27 mode -1 "});
  auto* name = dynamic_cast<gp::TGPText*>(Widgets(0).at(0));
  ASSERT_NE(name, nullptr);
  EXPECT_EQ(name->Text(), "Player");
}

TEST_F(HudTest, APanelWithoutLinesEndsTheProgram) {
  std::vector<std::string> lines = {"; nothing but a comment", "TGPCount.Create(OwnerClass=2, IDClass=18, Field=fd_Life)"};
  EXPECT_THROW(builder.Build(record, lines), EHudError);
  EXPECT_EQ(host.calls, std::vector<std::string>{"system 27 mode -1 "});
}

TEST_F(HudTest, WithoutDescriptionsTheBuiltInLayoutIsUsed) {
  std::vector<std::string> lines;
  gp::THierarchyOfInterface top;
  top.classId = 3;
  record.panels.push_back(top);
  EXPECT_TRUE(builder.Build(record, lines).empty());  // no font to install
  EXPECT_EQ(Widgets(0).size(), 8u);
  EXPECT_EQ(Widgets(1).size(), 1u);
  EXPECT_EQ(Widgets(2).size(), 1u);
  auto* score = dynamic_cast<gp::TGPDataText*>(Widgets(0).at(4));
  ASSERT_NE(score, nullptr);
  w.kernel->Variables().refs.fd_Count->SetValue(1234);
  score->Draw();
  EXPECT_EQ(score->Text(), "1234");
  // Texts draw only with a named font: every built-in text has one.
  for (gp::TGPStructure* widget : Widgets(0)) {
    if (auto* text = dynamic_cast<gp::TGPText*>(widget)) EXPECT_EQ(text->Font().Name(), "DEJAVU SANS");
  }
  EXPECT_EQ(dynamic_cast<gp::TGPIcon*>(Widgets(0).at(7))->Icons(), (std::vector<int32_t>{23, 24, 25}));
  EXPECT_NE(w.kernel->Variables().refs.fd_Life, nullptr);
}

}  // namespace
}  // namespace glendrix::testing
