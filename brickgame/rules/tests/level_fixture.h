#pragma once
// A level set and its companion archive packed by the project's writer into a folder of their
// own, and the level flow on the rules' world.
#include <filesystem>
#include <fstream>
#include <string>

#include "brickgame/rules/level_flow.h"
#include "brickgame/rules/tests/rules_fixture.h"
#include "tools/gpr/formats.h"

namespace glendrix::testing {

inline std::string SetHeader(int levels, const std::string& companion = "Test.gpr") {
  std::string s = "header signature \"ZQK\" version 11 caption \"Test Set\" classlist \"\" companion \"" + companion +
                  "\"\ninterface name \"Test\" hud 0 unused1 0 x 0 y 0 width 576 height 576 unused2 0\n"
                  "identification text1 \"\" value1 0 bytes1 \"0000000000000000\" text2 \"\" value2 0 bytes2 "
                  "\"0000000000000000\"\n";
  for (int i = 0; i < levels; ++i) {
    s += "index key " + std::to_string(i + 1) + " flag 0 level " + std::to_string(i) + "\n";
  }
  return s;
}

// A level: the paddle, a ball held on it and one brick of strength 2, with its own name.
inline std::string SimpleLevel(const std::string& name, const std::string& extra = "") {
  return "level speeds 1 1.25 1.5 1 1 1 id 1 prize 50 spawn 20 wander 2 name \"" + name +
         "\" balls 3 paddleline 490 nation5 4 freeze 100 wall 300 gauge 600\n"
         "nation 3\nobject class 1 x 240 y 490 active 1\n"
         "nation 4\nobject class 62 x 281 y 520 active 1 mindamage 1 defaultslide 1\n"
         "nation 0\nobject class 12 x 0 y 64 toughness 2 active 1\n" +
         extra;
}

struct LevelWorld : RulesWorld {
  std::filesystem::path folder;
  TLevelFlow flow{*kernel, session, host, rules, bonus};

  LevelWorld() {
    folder = std::filesystem::temp_directory_path() /
             ("glendrix_rules_" + std::to_string(::getpid()) + "_" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    host.resourceFolder = folder.string() + "/";
    flow.BindKernel();
    rules.BindKernel();
    Describe(42, 16, 16);
    Describe(43, 16, 16);
    Describe(32, 16, 16);
    Describe(33, 16, 16);
  }
  ~LevelWorld() { std::filesystem::remove_all(folder); }

  void Write(const std::string& name, const std::string& bytes) {
    std::ofstream(folder / name, std::ios::binary) << bytes;
  }
  // The set "Test.lv" with its levels and the companion "Test.gpr" with its "Default" lines.
  std::string MakeSet(const std::string& levels, const std::string& defaults = "item \"TLC\" int32 1\n") {
    Write("set.txt", levels);
    Write("Test.lv", gpr::PackArchive("collection \"Subjects\"\nitem \"Subject\" levelset \"set.txt\"\n", folder.string()));
    Write("Test.gpr", gpr::PackArchive("collection \"Default\"\n" + defaults, folder.string()));
    return (folder / "Test.lv").string();
  }

  gp::TGPNation* NationOf(int key) { return gp::FindNation(kernel.get(), key); }
};

}  // namespace glendrix::testing
