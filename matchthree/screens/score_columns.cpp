#include "matchthree/screens/score_columns.h"

#include <string>

#include "framework/graphics/font.h"
#include "framework/graphics/graphics.h"

namespace winqor {
namespace {

constexpr int kHalfWidth = 74;
constexpr int kPlaceStep = 17;
constexpr int kUnderline = 3;

void Centered(Vexa::Graphics& g, Vexa::Font& font, const std::string& text, int cx, int y) {
  g.DrawString(cx - font.MeasureWidth(text) / 2, y, text);
}

void Title(Vexa::Graphics& g, Vexa::Font& font, const std::string& text, int cx, int y) {
  const int width = font.MeasureWidth(text);
  g.DrawString(cx - width / 2, y, text);
  g.FillRect(cx - width / 2, y + kUnderline, width, 1);
}

void Entry(Vexa::Graphics& g, Vexa::Font& font, const ScoreEntry& e, int cx, int y) {
  const std::string score = std::to_string(e.score);
  g.DrawString(cx - kHalfWidth, y, e.name);
  g.DrawString(cx + kHalfWidth - font.MeasureWidth(score), y, score);
}

}  // namespace

void DrawScoreColumns(Vexa::Graphics& g, Vexa::Font& font, const HighScoreTables& tables,
                      const ScoreColumnsStyle& style) {
  g.SetFont(&font);
  for (int m = 0; m < kScoreModes; ++m) {
    const int cx = style.centers[m];
    const ModeScores& scores = tables.modes[m];
    g.SetColor(style.modeColor);
    Title(g, font, m == 0 ? "NORMAL" : "TIMED", cx, style.modeY);
    g.SetColor(style.titleColor);
    Title(g, font, "TODAY'S HIGH SCORE", cx, style.todayTitleY);
    g.SetColor(style.entryColor(-1));
    if (scores.today.score > 0) {
      Entry(g, font, scores.today, cx, style.todayY);
    } else {
      Centered(g, font, "- Empty -", cx, style.todayY);
    }
    g.SetColor(style.titleColor);
    Title(g, font, "ALL TIME HIGH SCORES", cx, style.allTimeTitleY);
    for (int j = 0; j < kScorePlaces; ++j) {
      g.SetColor(style.entryColor(j));
      Entry(g, font, scores.allTime[j], cx, style.firstPlaceY + kPlaceStep * j);
    }
  }
}

}  // namespace winqor
