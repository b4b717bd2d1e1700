#include "brickgame/input/key_editing.h"

#include <gtest/gtest.h>

namespace glendrix {
namespace {

using SB = KeyGridEditor::StartButton;

TEST(KeyEditing, AKeyShownForAnotherStateIsRefused) {
  KeyGridEditor grid;
  grid.Fill(DefaultKeyAssignList());
  grid.BeginEdit(2);                      // left
  EXPECT_EQ(grid.KeyDown(39), SB::Unchanged);  // Right arrow is right's key
  EXPECT_TRUE(grid.Editing());
  EXPECT_EQ(grid.KeyDown(20), SB::Unchanged);  // Caps Lock is never taken
  EXPECT_EQ(grid.KeyDown('A'), SB::Enable);
  EXPECT_FALSE(grid.Editing());
  KeyAssignList keys = DefaultKeyAssignList();
  grid.Store(keys);
  EXPECT_EQ(keys[kStateLeft][0], 'A');
}

TEST(KeyEditing, EscDiscardsAndBackspaceDisablesStart) {
  KeyGridEditor grid;
  grid.Fill(DefaultKeyAssignList());
  grid.BeginEdit(4);
  EXPECT_EQ(grid.KeyDown(8), SB::Disable);
  EXPECT_EQ(grid.KeyDown(27), SB::Enable);
  EXPECT_EQ(grid.Rows()[4].code, 32);
}

TEST(KeyEditing, KeysWhoseNamesDoNotReadBackSurviveThePanel) {
  KeyAssignList keys = DefaultKeyAssignList();
  keys[kStateUp][0] = 112;       // F1
  keys[Button(1)][0] = 27;       // Esc
  keys[Button(2)][0] = 100;      // numeric pad 4
  KeyGridEditor grid;
  grid.Fill(keys);
  KeyAssignList back = DefaultKeyAssignList();
  grid.Store(back);
  EXPECT_EQ(back[kStateUp][0], 112);
  EXPECT_EQ(back[Button(1)][0], 27);
  EXPECT_EQ(back[Button(2)][0], 100);
}

}  // namespace
}  // namespace glendrix
