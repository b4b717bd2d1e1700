#include "matchthree/screens/game_over_texts.h"

#include <cstdio>

namespace winqor {

std::optional<std::string> QualificationText(const HighScoreTables& tables, int mode, int32_t score) {
  const bool today = tables.modes[mode].today.score < score;
  const int rank = tables.RankFor(mode, score);
  const std::string place = std::to_string(rank) + OrdinalSuffix(rank);
  if (today && rank > 0) {
    return "You got the highest score of\nthe day and " + place + " place\nof all time!";
  }
  if (today) return std::string("You got the highest score\nof the day!");
  if (rank > 0) return "You got " + place + " place of all time!";
  return std::nullopt;
}

std::string FormatGameDuration(int seconds) {
  if (seconds < 0) seconds = 0;
  char text[32];
  std::snprintf(text, sizeof text, "%2d.%02d", seconds / 60, seconds % 60);
  return text;
}

const char* GameOverTip(int index) {
  static const char* const kTips[kTipCount] = {
      "TIP- You can click and drag a gem instead of clicking twice",
      "TIP- Fill the bonus bar to proceed to higher-scoring levels",
      "TIP- Make cascades of chain-reacting gems for extra points",
      "TIP- Create rows of 4 or 5 gems for extra points",
      "TIP- Complete 2 rows with one move for bonus points",
      "TIP- Replenish the bonus bar in Timetrial by scoring combos",
      "TIP- You can click and drag a gem to swap it with another",
      "TIP- Press any key to pause the game in Timetrial mode",
      "TIP- Visit the Tessaly web site for more great games",
  };
  return kTips[index >= 0 && index < kTipCount ? index : 0];
}

}  // namespace winqor
