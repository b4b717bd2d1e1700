#include "brickgame/rules/glendrix_game.h"

#include <gtest/gtest.h>

#include "brickgame/rules/tests/level_fixture.h"

namespace glendrix::testing {
namespace {

// The whole game on the kernel's events: a set with a described HUD.
struct GameTest : ::testing::Test {
  LevelWorld w;
  TGlendrixGame game{*w.kernel, w.host};

  std::string Set(const std::string& script) {
    std::string set = SetHeader(2) + SimpleLevel("One") + SimpleLevel("Two");
    set.replace(set.find("hud 0"), 5, "hud 1");
    set.replace(set.find("identification"), 0, "panel class 1 values 0 0 0 0 0 0 name \"Side\"\nend\n");
    w.Write("set.txt", set);
    w.Write("script.txt", script);
    w.Write("Test.lv", gpr::PackArchive("collection \"Subjects\"\nitem \"Subject\" levelset \"set.txt\"\n"
                                        "collection \"Strings\"\nitem \"Script_Interface\" prefixed \"script.txt\"\n",
                                        w.folder.string()));
    w.Write("Test.gpr", gpr::PackArchive("collection \"Default\"\nitem \"TLC\" int32 1\n", w.folder.string()));
    return (w.folder / "Test.lv").string();
  }
};

TEST_F(GameTest, ASetWithADescribedHudIsPlayedToItsEnd) {
  game.Bind();
  const std::string script = "; the side panel\r\nTGPCount.Create(OwnerClass=1, IDClass=18, Field=fd_Life)\r\n";
  w.kernel->DoCreateGames(Set(script));
  ASSERT_TRUE(w.host.calls.empty()) << w.host.calls.front();
  ASSERT_NE(w.kernel->ExtraStructures(), nullptr);
  EXPECT_EQ(w.kernel->ExtraStructures()->Items(0)->GetChildCount(), 1);
  game.Flow().StartLevel(0, false);
  w.kernel->FireNextLevel();
  EXPECT_EQ(w.Var(w.kernel->Variables().refs.fd_Level), 1);
  w.kernel->FireNextLevel();
  EXPECT_EQ(w.host.calls.back(), "main menu");
}

TEST_F(GameTest, AnUnknownHudConstructorEndsTheProgram) {
  game.Bind();
  EXPECT_THROW(w.kernel->DoCreateGames(Set("TGPGadget.Create(OwnerClass=1, IDClass=1)\r\n")), EHudError);
  EXPECT_EQ(w.host.calls, std::vector<std::string>{"system 27 mode -1 "});
}

}  // namespace
}  // namespace glendrix::testing
