// The per-update animation steps: banner, rising texts, move points, spin, sparkle and hover.
#include <gtest/gtest.h>

#include <algorithm>

#include "board_fixture.h"

namespace winqor::testing {
namespace {

class EffectsTest : public BoardTest {
 protected:
  void SetUp() override {
    Make(false);
    Layout(kNoMoveRows);
    SkipStartOfPlay();
  }
};

TEST_F(EffectsTest, ABannerCountsDownItsUpdates) {
  board->ShowBigText("GO!", 250);
  EXPECT_EQ(host.banners, std::vector<std::string>{"GO!"});
  EXPECT_EQ(board->bigTextTotal, 250);
  RunFor(249);
  EXPECT_TRUE(board->bigTextShown);
  EXPECT_EQ(board->bigTextLeft, 1);
  EXPECT_NEAR(board->bigTextPhase, 249 * 0.07, 1e-9);
  board->Update();
  EXPECT_FALSE(board->bigTextShown);
}

TEST_F(EffectsTest, AFloatingTextRisesFadesAndGoes) {
  board->floatingTexts.push_back({300, 200, 110, -1, 40});
  std::vector<int> fades;
  for (int i = 0; i < 109; ++i) {
    board->Update();
    fades.push_back(board->floatingTexts.front().fadeIndex);
  }
  EXPECT_EQ(board->floatingTexts.front().y, 200 - 36);  // one pixel every third update
  // Opaque until its life is down to 17, then through the six faded fonts.
  EXPECT_EQ(std::count(fades.begin(), fades.end(), -1), 93);
  EXPECT_EQ(fades.back(), 5);
  board->Update();
  EXPECT_TRUE(board->floatingTexts.empty());

  // A text near the top stops rising below the digit font's half ascent.
  board->floatingTexts.push_back({300, 13, 110, -1, 40});
  RunFor(30);
  EXPECT_EQ(board->floatingTexts.front().y, 12);
}

TEST_F(EffectsTest, TheMovePointsFadeInAndOut) {
  board->movePointsTime = 300;
  RunFor(10);
  EXPECT_NEAR(board->movePointsAlpha, 0.5, 1e-9);
  RunFor(30);
  EXPECT_EQ(board->movePointsAlpha, 1);
  RunFor(300 - 40 - 25);
  EXPECT_EQ(board->movePointsTime, 25);
  EXPECT_NEAR(board->movePointsAlpha, 0.5, 1e-9);
  RunFor(25);
  EXPECT_EQ(board->movePointsAlpha, 0);
  EXPECT_EQ(board->movePointsTime, 0);
}

TEST_F(EffectsTest, SpinSparkleSelectionAndHover) {
  Gem* hinted = board->At(1, 1);
  hinted->hintTime = 58;
  hinted->spinFrame = 1;
  Gem* chosen = board->At(5, 5);
  board->selected = chosen;
  board->MouseMove(GetColumnX(5) + 10, GetRowY(5) + 10);  // over the selected gem: no glow
  host.updates = 299;  // the next update is divisible by 3 and by 5
  RunFor(3 * 14);
  EXPECT_EQ(hinted->spinFrame, 0);  // one turn and it stops
  EXPECT_EQ(chosen->spinFrame, 14);
  RunFor(3);
  EXPECT_EQ(hinted->spinFrame, 0);
  EXPECT_EQ(chosen->spinFrame, 0);  // the selected gem keeps turning
  EXPECT_EQ(hinted->hintTime, 58 - 9);  // one less every fifth update (300, 305, ..., 340)
  EXPECT_EQ(hinted->hintFrame, 9);
  EXPECT_FALSE(chosen->hovering);
  EXPECT_EQ(board->selectAnim, 6);  // every eighth update while selected: 304, 312, ..., 344

  board->selected = nullptr;
  Gem* under = board->At(6, 2);
  board->MouseMove(GetColumnX(6) + 48, GetRowY(2));
  board->Update();
  EXPECT_TRUE(under->hovering);
  EXPECT_NEAR(under->glow, 0.045, 1e-9);
  RunFor(30);
  EXPECT_EQ(under->glow, 1);
  board->HoverEnd();
  RunFor(83);
  EXPECT_TRUE(under->hovering);
  RunFor(2);
  EXPECT_FALSE(under->hovering);

  // Only an idle board glows under the pointer.
  board->state = STATE_FALLING;
  board->MouseMove(GetColumnX(0) + 1, GetRowY(0) + 1);
  board->Update();
  EXPECT_FALSE(board->At(0, 0)->hovering);
}

TEST_F(EffectsTest, TheBeginnerArrowBobsBetweenMinusAndPlusThree) {
  board->beginnerHintShown = true;
  host.updates = 3;
  int low = 0, high = 0;
  for (int i = 0; i < 200; ++i) {
    board->Update();
    low = std::min(low, board->beginnerWobble);
    high = std::max(high, board->beginnerWobble);
  }
  EXPECT_EQ(low, -3);
  EXPECT_EQ(high, 3);
}

}  // namespace
}  // namespace winqor::testing
