// The per-update steps of the board's animations: banner, beginner arrow, move points, selection,
// spin, hint and hover glow of the gems, and the rising point values.
#include <algorithm>
#include <cstdlib>

#include "matchthree/board/board_logic.h"

namespace winqor {

void BoardLogic::ShowBigText(const std::string& text, int updates) {
  bigText = text;
  bigTextTotal = bigTextLeft = updates;
  bigTextPhase = 0;
  bigTextShown = true;
  host_.BannerStarted(text);
}

void BoardLogic::UpdateBanner() {
  if (!bigTextShown) return;
  bigTextPhase += 0.07;
  Dirty();
  if (--bigTextLeft <= 0) bigTextShown = false;
}

void BoardLogic::UpdateBeginnerWobble() {
  if (!beginnerHintShown || Count() % 4 != 0) return;
  beginnerWobble += beginnerWobbleStep;
  if (std::abs(beginnerWobble) >= kBeginnerWobbleTurn) beginnerWobbleStep = -beginnerWobbleStep;
  host_.MarkBeginnerArrowDirty();
}

void BoardLogic::UpdateMovePoints() {
  if (movePointsTime <= 0) return;
  --movePointsTime;
  if (movePointsTime < 50) {
    movePointsAlpha = movePointsTime / 50.0;
    Dirty();
  } else if (movePointsAlpha < 1) {
    movePointsAlpha = std::min(1.0, movePointsAlpha + 0.05);
    Dirty();
  }
}

void BoardLogic::UpdateSelection() {
  if (selected && Count() % 8 == 0) {
    Dirty();
    ++selectAnim;
  }
}

void BoardLogic::UpdateGemAnimations() {
  const int count = Count();
  for (auto& row : grid) {
    for (auto& cell : row) {
      Gem* gem = cell.get();
      if (!gem) continue;
      if (count % 5 == 0 && gem->hintTime > 0) {
        --gem->hintTime;
        ++gem->hintFrame;
        Dirty();
      }
      if (count % 3 == 0 && (gem->spinFrame != 0 || gem == selected)) {
        gem->spinFrame = (gem->spinFrame + 1) % 15;
        Dirty();
        continue;
      }
      if (gem->hovering) {
        gem->glow -= 0.012;
        if (gem->glow < 0) {
          gem->hovering = false;
          Dirty();
        }
      }
      if (state == STATE_IDLE && gem != selected && gem->x <= mouseX && mouseX < gem->x + kGemSize &&
          gem->y <= mouseY && mouseY < gem->y + kGemSize) {
        gem->glow = std::min(1.0, gem->glow + 0.045);
        if (!gem->hovering) {
          gem->hovering = true;
          gem->glowFrame = 0;
        }
      }
      if (count % 3 == 0 && gem->hovering) {
        gem->glowFrame = (gem->glowFrame + 1) % 15;
        Dirty();
      }
    }
  }
}

void BoardLogic::UpdateFloatingTexts() {
  const bool riseStep = Count() % 3 == 0;
  const int ceiling = host_.DigitFontAscent() / 2 + 2;
  for (auto it = floatingTexts.begin(); it != floatingTexts.end();) {
    if (riseStep) {
      Dirty();
      if (it->y > ceiling) --it->y;
    }
    const int fade = std::max(-1, 5 - it->life / 3);
    if (fade != it->fadeIndex) {
      it->fadeIndex = fade;
      Dirty();
    }
    if (--it->life <= 0) {
      it = floatingTexts.erase(it);
      Dirty();
    } else {
      ++it;
    }
  }
}

}  // namespace winqor
