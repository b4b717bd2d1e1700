#pragma once
// The texts of the game-over screen: the name-entry invitation for a qualifying score, the game's
// duration and the tips.
#include <cstdint>
#include <optional>
#include <string>

#include "matchthree/scores/high_scores.h"

namespace winqor {

// The message of the name entry when `score` beats today's best of `mode` or takes an all-time
// place; none when it does neither.
std::optional<std::string> QualificationText(const HighScoreTables& tables, int mode, int32_t score);

// "%2d.%02d" of minutes and seconds: 187 seconds read " 3.07".
std::string FormatGameDuration(int seconds);

constexpr int kTipCount = 9;
// Tip 0..8; any other index gives tip 0.
const char* GameOverTip(int index);

}  // namespace winqor
