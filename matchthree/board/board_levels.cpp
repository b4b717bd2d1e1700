// Levels, the bonus bar, the timed mode's clock, the level change, the start of play, hints, the
// shown score, pauses and the end of a game.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "matchthree/board/board_logic.h"
#include "matchthree/board/board_math.h"
#include "matchthree/board/sound_ids.h"

namespace winqor {
namespace {

constexpr int kBarPictureNormal = 23;
constexpr int kBarPictureFlash = 24;

}  // namespace

// --- levels

void BoardLogic::SetUpLevel() {
  const LevelValues previous{pointMultiplier, levelPoints, drainRate, drainAccel};
  const bool hasPrevious = pointMultiplier > 0 && levelPoints > 0;
  host_.BuildNextBackground(level);
  const LevelValues values =
      GuardedLevel(difficulty_, timed, level, hasPrevious ? &previous : nullptr);
  pointMultiplier = values.pointMultiplier;
  levelPoints = values.levelPoints;
  drainRate = values.drainRate;
  drainAccel = values.drainAccel;
  drain = 0;
}

int BoardLogic::Progress() const { return shownScore - levelStartScore - TruncInt(drain); }

int BoardLogic::LevelSpan() const { return std::max(1, levelTargetScore - levelStartScore); }

int BoardLogic::BarTarget() const {
  const int64_t p = Progress();
  const int64_t span = LevelSpan();
  const int64_t target = timed ? (p * kBarLength / 2) / span + kBarLength / 2 : p * kBarLength / span;
  return static_cast<int>(std::clamp<int64_t>(target, 0, kBarLength));
}

bool BoardLogic::UpdateBar() {
  const int target = BarTarget();
  bool growing = false;
  for (int step = 0; step < 2; ++step) {
    if (barValue < target) {
      ++barValue;
      growing = true;
      Dirty();
    } else if (barValue > target) {
      --barValue;
      Dirty();
    }
  }
  return growing;
}

void BoardLogic::UpdateBarPicture(bool growing) {
  const bool flashOn = (Count() / 8) % 2 == 1;
  int picture = timed ? (barValue * 24 - 1) / kBarLength : kBarPictureNormal;
  if (timed && !growing && state != STATE_GAME_OVER && state != STATE_NO_GAME) {
    const double fill = static_cast<double>(barValue) / kBarLength;
    const int interval = std::max(80, TruncInt(fill * 1600));
    if (interval <= 240 && Count() - lastWarningTick >= interval) {
      Sound(sound::kWarning);
      lastWarningTick = Count();
    }
    if (fill < 0.15 && flashOn) picture = kBarPictureFlash;
  }
  if (state == STATE_LEVEL_UP && flashOn) picture = kBarPictureFlash;
  if (picture != barImage) {
    barImage = picture;
    Dirty();
  }
}

void BoardLogic::UpdateTimedClock() {
  if (!timed || clockDelay != 0) return;
  if (state != STATE_IDLE && state != STATE_SWAPPING) return;
  drain += drainRate / 100;
  drainRate += drainAccel / 100;
}

void BoardLogic::CheckLevelAndTime() {
  const int p = Progress();
  const int span = LevelSpan();
  if (p >= span) {
    StartLevelUp();
    return;
  }
  if (p <= -span) {
    ShowBigText("TIME UP!", 400);
    EndGame(200);
  }
}

// --- the level change

void BoardLogic::StartLevelUp() {
  whirlSound.reset();
  whirlSound = host_.NewSoundInstance(sound::kWhirlpool);
  if (whirlSound) whirlSound->PlayLooping();
  levelBannerShown = false;
  whirlVolume = 0;
  holeFrame = 0;
  selected = nullptr;
  for (auto& row : grid) {
    for (auto& gem : row) {
      if (!gem) continue;
      const int dx = TruncInt(gem->x + kHalfGem - GetBoardCenterX());
      const int dy = TruncInt(gem->y + kHalfGem - GetBoardCenterY());
      gem->whirlAngle = std::atan2(dy, dx);
      gem->whirlRadius = std::sqrt(static_cast<double>(dx) * dx + static_cast<double>(dy) * dy);
      gem->whirlSpeed = 0;
    }
  }
  state = STATE_LEVEL_UP;
}

void BoardLogic::UpdateWhirlpool() {
  whirlVolume = std::min(1.0, whirlVolume + 0.02);
  if (whirlSound) whirlSound->SetVolume(whirlVolume);
  const double size = GetBoardSize();
  const int k = TruncInt(TruncInt(std::sqrt(size * size + size * size)) / 2.2);
  bool allArrived = true;
  double largestBefore = 0;
  double largestAfter = 0;
  const bool shrinkStep = Count() % 8 == 0;
  for (auto& row : grid) {
    for (auto& gem : row) {
      if (!gem) continue;
      gem->x = std::cos(gem->whirlAngle) * gem->whirlRadius + GetBoardCenterX() - kHalfGem;
      gem->y = std::sin(gem->whirlAngle) * gem->whirlRadius + GetBoardCenterY() - kHalfGem;
      largestBefore = std::max(largestBefore, gem->whirlRadius);
      gem->whirlRadius -= 1;
      if (gem->whirlRadius < 0) {
        gem->whirlRadius = 0;
      } else {
        allArrived = false;
      }
      largestAfter = std::max(largestAfter, gem->whirlRadius);
      gem->whirlSpeed += (k - gem->whirlRadius) / 110000;
      gem->whirlAngle += gem->whirlSpeed;
      if (shrinkStep) {
        const int g = TruncInt(6 - gem->whirlRadius * 6 / 96 - 1);
        if (g >= 0) {
          if (!gem->shrinking) {
            gem->shrinking = true;
            gem->shrinkFrame = 0;
          } else if (gem->shrinkFrame < g) {
            ++gem->shrinkFrame;
          }
        }
      }
    }
  }
  if (largestBefore >= 80 && largestAfter < 80) Sound(sound::kLevelUp);
  if (largestBefore >= 64 && largestAfter < 64) {
    levelBannerShown = true;
    char text[32];
    std::snprintf(text, sizeof text, "LEVEL %d", level + 2);
    ShowBigText(text, 400);
  }
  if (allArrived) {
    ++level;
    SetUpLevel();
    ClearGrid();
    levelStartScore = score;
    levelTargetScore = score + levelPoints;
    Sound(sound::kFireCrackle);
    state = STATE_NEW_LEVEL;
    wipeY = 0;
  }
  Dirty();
}

void BoardLogic::UpdateHoleFrame() {
  if (whirlVolume > 0 && Count() % 2 == 0) holeFrame = holeFrame == 0 ? 8 : holeFrame - 1;
}

void BoardLogic::UpdateNewLevel() {
  host_.CopyNextBackgroundStrip(wipeY, 3);
  whirlVolume -= 0.015;
  if (whirlVolume >= 0) {
    if (whirlSound) whirlSound->SetVolume(whirlVolume);
  } else {
    whirlVolume = 0;
    whirlSound.reset();
  }
  if (Count() % 4 == 0) wipeShift = random_.Below(128);
  Dirty();
  wipeY += 3;
  if (wipeY > kScreenHeight) {
    levelNumber = level + 1;
    clockDelay = 200;
    NewGame();
  }
}

// --- start of play, idle reminder and hints

void BoardLogic::StartOfPlay() {
  Sound(sound::kGo);
  if (host_.BeginnerHintWanted() && host_.GamesPlayed() < 5) {
    host_.OpenBeginnerHint();
    beginnerHintShown = true;
  } else {
    ShowBigText("GO!", 250);
  }
}

void BoardLogic::UpdateIdleReminder() {
  ++idleTicks;
  if (idleTicks > 1500 && state == STATE_IDLE) {
    hintPulseLength = hintPulseTime = 400;
    idleTicks = 0;
  }
}

void BoardLogic::UpdateHintPulse() {
  if (hintPulseTime <= 0) return;
  --hintPulseTime;
  const int g = hintPulseLength / 3;
  if (hintPulseTime == 0 || g <= 0) {
    hintPulse = 0;
  } else {
    hintPulse = 1 - std::abs(hintPulseTime % g - g / 2) / (g * 0.5);
  }
  host_.MarkHintPulseDirty();
}

void BoardLogic::ShowHint() {
  if (state != STATE_IDLE) return;
  score = std::max(0, TruncInt(score - 50 * pointMultiplier));
  Move move;
  if (FindMove(&move, 0, true, true)) {
    Gem* gem = At(move.fromCol, move.fromRow);
    gem->hintTime = 58;
    gem->hintFrame = 0;
    gem->spinFrame = 1;
  }
  idleTicks = 0;
  Dirty();
}

// --- the score as shown

// The shown score counts towards the score in steps of one, two or three times the multiplier.
// Each step is at least one point, so that a multiplier below 1 still counts, and the last small
// step stops on the score, so that a multiplier of 2 or more cannot leave it one point off.
void BoardLogic::UpdateShownScore() {
  const double m = pointMultiplier;
  const auto step = [m](int times) { return std::max(1, TruncInt(times * m)); };
  const bool even = Count() % 2 == 0;
  const int before = shownScore;
  int d = score - shownScore;
  if (d > 0) {
    if (d >= TruncInt(150 * m)) {
      shownScore += step(3);
    } else if (d >= TruncInt(100 * m)) {
      shownScore += step(2);
    } else if (d >= TruncInt(50 * m) || even) {
      shownScore += std::min(step(1), d);
    }
  }
  d = score - shownScore;
  if (d < 0) {
    if (d <= TruncInt(-150 * m)) {
      shownScore -= step(3);
    } else if (d <= TruncInt(-100 * m)) {
      shownScore -= step(2);
    } else if (d <= TruncInt(-50 * m) || even) {
      shownScore -= std::min(step(1), -d);
    }
  }
  if (shownScore != before) Dirty();
}

// --- pauses and the play clock

void BoardLogic::Pause(bool userPause) {
  if (pauseDepth == 0) {
    playSeconds = ElapsedPlaySeconds();
    Dirty();
  }
  if (userPause) {
    if (userPauseCount == 0) Dirty();
    ++userPauseCount;
  }
  ++pauseDepth;
}

void BoardLogic::Resume(bool userPause) {
  if (userPause && userPauseCount > 0) {
    if (--userPauseCount == 0) Dirty();
  }
  if (pauseDepth > 0) {
    if (--pauseDepth == 0) clockStart = clock_.NowMs();
  }
}

int BoardLogic::ElapsedPlaySeconds() const {
  if (pauseDepth > 0) return playSeconds;  // the seconds up to the pause are counted already
  return static_cast<int>(platform::TicksBetween(clockStart, clock_.NowMs()) / 1000) + playSeconds;
}

// --- the end of a game

void BoardLogic::EndGame(int delay) {
  host_.CountGamePlayed();
  selected = nullptr;
  beginnerHintShown = false;
  host_.CloseBeginnerHint();
  finalSeconds = ElapsedPlaySeconds();
  state = STATE_GAME_OVER;
  endDelay = delay;
}

void BoardLogic::AbandonGame() {
  EndGame(50);
  restartAfterEnd = true;
}

void BoardLogic::UpdateGameOver() {
  Dirty();
  if (endDelay >= 1) {
    --endDelay;
    const bool exploding = endDelay == 0;
    if (exploding) Sound(sound::kExplode);
    if (exploding || Count() % 6 == 0) {
      for (auto& row : grid) {
        for (auto& gem : row) {
          if (!gem) continue;
          gem->x = GetColumnX(gem->col) + random_.Below(9) - 4;
          gem->y = GetRowY(gem->row) + random_.Below(9) - 4;
          if (exploding) {
            gem->velY = random_.Below(8) - 6;
            gem->velX = random_.Below(7) - 3;
          }
        }
      }
    }
    return;
  }
  bool allGone = true;
  for (auto& row : grid) {
    for (auto& gem : row) {
      if (!gem) continue;
      gem->x += gem->velX;
      gem->y += gem->velY;
      gem->velY += 0.15;
      if (gem->y < kScreenHeight + kGemSize) allGone = false;
    }
  }
  if (!allGone) return;
  if (restartAfterEnd) {
    host_.StartNewBoard();  // this board is queued for deletion: touch nothing more
    return;
  }
  Sound(sound::kGameOver);
  state = STATE_NO_GAME;
  host_.ShowGameOver();
}

}  // namespace winqor
