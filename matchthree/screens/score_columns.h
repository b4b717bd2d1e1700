#pragma once
// The two columns of high scores (normal and timed) that the game-over screen and the high-score
// dialog draw: each a heading, today's best and the five all-time places. Every title is centred
// on its column with a 1-pixel line of its width 3 pixels below its baseline; names start at
// centre - 74, scores end at centre + 74.
#include <array>
#include <functional>

#include "framework/graphics/color.h"
#include "matchthree/scores/high_scores.h"

namespace Vexa {
class Font;
class Graphics;
}  // namespace Vexa

namespace winqor {

struct ScoreColumnsStyle {
  std::array<int, kScoreModes> centers{};  // x of each mode's column centre
  int modeY = 0;          // "NORMAL" / "TIMED"
  int todayTitleY = 0;    // "TODAY'S HIGH SCORE"
  int todayY = 0;         // today's best, or "- Empty -"
  int allTimeTitleY = 0;  // "ALL TIME HIGH SCORES"
  int firstPlaceY = 0;    // place 1; the others follow 17 pixels apart
  Vexa::Color modeColor;
  Vexa::Color titleColor;
  // The colour of today's best (place -1) and of the places 0..4.
  std::function<Vexa::Color(int place)> entryColor;
};

void DrawScoreColumns(Vexa::Graphics& g, Vexa::Font& font, const HighScoreTables& tables,
                      const ScoreColumnsStyle& style);

}  // namespace winqor
