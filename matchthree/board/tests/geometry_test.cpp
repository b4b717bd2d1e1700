#include "matchthree/board/board_geometry.h"

#include <gtest/gtest.h>

#include "board_fixture.h"

namespace winqor::testing {
namespace {

TEST(BoardGeometry, CellsSizeCentreAndPan) {
  EXPECT_EQ(GetColumnX(0), 203);
  EXPECT_EQ(GetColumnX(7), 560);
  EXPECT_EQ(GetRowY(0), 16);
  EXPECT_EQ(GetRowY(7), 373);
  EXPECT_EQ(GetBoardSize(), 406);
  EXPECT_EQ(GetBoardCenterX(), 406);
  EXPECT_EQ(GetBoardCenterY(), 219);

  struct { int x, pan; } const pans[] = {
      {203, -800}, {406, 0}, {609, 800}, {227, -705}, {0, -1600}, {407, 3}, {405, -3}};
  for (const auto& p : pans) EXPECT_EQ(GetPanForX(p.x), p.pan) << "x " << p.x;
}

class GemAtTest : public BoardTest {};

TEST_F(GemAtTest, FindsTheGemByItsAnimatedPosition) {
  Make();
  Layout(kNoMoveRows);
  EXPECT_EQ(board->GemAt(203, 16), board->At(0, 0));
  EXPECT_EQ(board->GemAt(251, 64), board->At(0, 0));   // last pixel of the 49 x 49 picture
  EXPECT_EQ(board->GemAt(252, 16), nullptr);           // the 2-pixel gap between cells
  EXPECT_EQ(board->GemAt(254, 67), board->At(1, 1));
  EXPECT_EQ(board->GemAt(202, 16), nullptr);
  EXPECT_EQ(board->GemAt(608, 421), board->At(7, 7));

  // A gem is found where it is drawn, not by its cell.
  Gem* moved = board->At(2, 2);
  moved->x = 10;
  moved->y = 10;
  EXPECT_EQ(board->GemAt(20, 20), moved);
  EXPECT_EQ(board->GemAt(GetColumnX(2) + 5, GetRowY(2) + 5), nullptr);
}

}  // namespace
}  // namespace winqor::testing
