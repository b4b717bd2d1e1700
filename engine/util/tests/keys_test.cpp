#include "engine/util/keys.h"

#include <gtest/gtest.h>

namespace gp {
namespace {

TEST(KeyNames, CodeToName) {
  struct Case {
    int code;
    const char* name;
  } cases[] = {{16, "Shift"}, {17, "Ctrl"}, {18, "Alt"}, {19, "Pause"}, {27, "Esc"}, {32, "Space"},
               {37, "Left"}, {38, "Up"}, {39, "Right"}, {40, "Down"}, {46, "Delete"}, {48, "0"},
               {57, "9"}, {65, "A"}, {90, "Z"}, {106, "*"}, {107, "+"}, {109, "-"}, {110, "."},
               {111, "/"}, {112, "F1"}, {113, "F2"}, {126, "F15"}, {127, ""}, {0, ""}, {91, ""}};
  for (const Case& c : cases) EXPECT_EQ(KeyCodeToName(c.code), c.name) << c.code;
}

TEST(KeyNames, NameToCode) {
  struct Case {
    const char* name;
    int code;
  } cases[] = {{"", -1},      {"a", 97},    {"A", 65},     {"Shift", 16}, {"Ctrl", 17},
               {"Alt", 18},   {"Pause", 19}, {"Space", 32}, {"Left", 37},  {"Up", 38},
               {"Right", 39}, {"Down", 40},  {"F2", -1},    {"shift", -1}, {"Esc", -1}};
  for (const Case& c : cases) EXPECT_EQ(KeyNameToCode(c.name), c.code) << c.name;
}

TEST(Switches, FindSwitchAndValue) {
  SetCommandLine({"-window", "/Level", "three", "-x"});
  auto [param, next] = FindSwitch("level");
  EXPECT_EQ(param, "/Level");
  EXPECT_EQ(next, "THREE");
  EXPECT_EQ(FindSwitch("-X").second, "");
  EXPECT_EQ(FindSwitch("none").first, "");
  EXPECT_EQ(FindSwitchValue("Level"), "three");
  EXPECT_EQ(FindSwitchValue("level"), "");
  EXPECT_EQ(FindSwitchValue("-x"), "");
  SetCommandLine({});
}

}  // namespace
}  // namespace gp
