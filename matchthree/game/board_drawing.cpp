// What the board draws: the background, the whirlpool, the gems with their glow and shrinking,
// hint sparkles, selection frames, rising points, the beginner hint, the level-change wipe, the
// banner with its wave, the pause screen and the score, bar, level and move-point displays.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "framework/app/image_utils.h"
#include "framework/graphics/dd_image.h"
#include "framework/graphics/dd_interface.h"
#include "framework/graphics/span_kernels.h"
#include "framework/graphics/font.h"
#include "framework/graphics/graphics.h"
#include "framework/graphics/memory_image.h"
#include "matchthree/board/board_math.h"
#include "matchthree/game/banner_wave.h"
#include "matchthree/game/board.h"
#include "matchthree/game/winqor_app.h"

namespace winqor {
namespace {

constexpr int kCentreX = GetBoardCenterX();
constexpr int kCentreY = GetBoardCenterY();
constexpr int kFrames = 15;  // turning and glow frames per gem
constexpr int kHintPulseX = 64, kHintPulseY = 303;  // the hint button's glow, over the button

std::string Decimal(int value) {
  char text[16];
  std::snprintf(text, sizeof text, "%d", value);
  return text;
}

int Trunc(double v) { return TruncInt(v); }

void DrawText(Vexa::Graphics& g, Vexa::Font* font, int x, int y, const std::string& text) {
  if (!font) return;
  g.SetFont(font);
  g.DrawString(x, y, text);
}

int Measure(Vexa::Font* font, const std::string& text) { return font ? font->MeasureWidth(text) : 0; }

bool ValidFrames(const Gem& gem) {
  return gem.color >= 0 && gem.color < 7 && gem.spinFrame >= 0 && gem.spinFrame < kFrames && gem.glowFrame >= 0 &&
         gem.glowFrame < kFrames && gem.shrinkFrame >= 0 && gem.shrinkFrame < 6;
}

}  // namespace

void Board::Draw(Vexa::Graphics* graphics) {
  Vexa::Graphics& g = *graphics;
  const BoardLogic& b = *logic_;
  g.DrawImage(background_.get(), 0, 0);

  if (b.whirlVolume > 0) {
    g.SetImageTinting(true);
    g.SetColor(Vexa::Color(255, 255, 255, Trunc(255 * b.whirlVolume)));
    g.SetBlendMode(Vexa::BLENDMODE_ADDITIVE);
    g.DrawImageRect(app_.Picture(pic::kWhirlpool), kCentreX - 128, kCentreY - 128,
                    Vexa::Rect(256 * b.holeFrame, 0, 256, 256));
    g.SetBlendMode(Vexa::BLENDMODE_NORMAL);
    g.SetImageTinting(false);
  }

  if (b.userPauseCount == 0) {
    DrawGems(g);
    DrawSparkles(g);
    DrawSelection(g);
    DrawFloatingTexts(g);
    if (b.beginnerHintShown) DrawBeginnerHint(g);
    if (b.state == STATE_NEW_LEVEL) DrawWipe(g);
    if (b.bigTextShown) DrawBanner(g);
    if (b.whirlVolume > 0) {
      Vexa::Image* mask = app_.Picture(pic::kWhirlpoolMask);
      if (mask) {
        g.SetImageTinting(true);
        g.SetColor(Vexa::Color(255, 255, 255, Trunc(255 * b.whirlVolume)));
        g.DrawImage(mask, kCentreX - mask->GetWidth() / 2, kCentreY - mask->GetHeight() / 2);
        g.SetImageTinting(false);
      }
    }
  } else if (HasFocus()) {
    DrawPauseScreen(g);
  }
  DrawDisplays(g);
}

void Board::DrawGems(Vexa::Graphics& board) {
  Vexa::Image* sheet = app_.Picture(pic::kGemSheet);
  if (!sheet) return;
  Vexa::Graphics g(board);
  g.NarrowClip(194, 12, 428, 416);
  for (const auto& row : logic_->grid) {
    for (const auto& cell : row) {
      const Gem* gem = cell.get();
      if (!gem || !ValidFrames(*gem)) continue;
      const int x = Trunc(gem->x), y = Trunc(gem->y);
      const int sx = 2 + 52 * gem->spinFrame, sy = 104 * gem->color;
      if (gem->hovering && gem->spinFrame == 0 && !gem->shrinking) {
        std::unique_ptr<Vexa::MemoryImage> glowing(app_.BlendImages(
            sheet, Vexa::Rect(sx, sy, 49, 49), sheet, Vexa::Rect(sx + 52 * gem->glowFrame, sy + 52, 49, 49), gem->glow));
        if (glowing) g.DrawImage(glowing.get(), x, y);
      } else if (gem->shrinking) {
        if (Vexa::Image* small = app_.ShrunkGem(gem->color, gem->shrinkFrame)) g.DrawImage(small, x, y);
      } else {
        g.DrawImageRect(sheet, x, y, Vexa::Rect(sx, sy, 49, 49));
      }
    }
  }
}

void Board::DrawSparkles(Vexa::Graphics& g) {
  Vexa::Image* sparkle = app_.Picture(pic::kSparkle);
  if (!sparkle) return;
  g.SetBlendMode(Vexa::BLENDMODE_ADDITIVE);
  auto frame = [&](int f, double x, double y) {
    if (f >= 0) g.DrawImageRect(sparkle, Trunc(x), Trunc(y), Vexa::Rect(40 * f, 0, 40, 40));
  };
  for (const auto& row : logic_->grid) {
    for (const auto& cell : row) {
      const Gem* gem = cell.get();
      if (!gem || gem->hintTime <= 0) continue;
      if (gem->hintTime >= 16) frame(gem->hintFrame % 14, gem->x + 13, gem->y - 7);
      if (gem->hintTime >= 8) frame((gem->hintFrame - 8) % 14, gem->x - 10, gem->y + 3);
      frame((gem->hintFrame - 16) % 14, gem->x + 5, gem->y + 19);
    }
  }
  g.SetBlendMode(Vexa::BLENDMODE_NORMAL);
}

void Board::DrawSelection(Vexa::Graphics& g) {
  Vexa::Image* target = app_.Picture(pic::kSelection);
  if (!target) return;
  const BoardLogic& b = *logic_;
  const Vexa::Rect frame(52 * (((b.selectAnim % 6) + 6) % 6), 0, 52, 52);
  for (const Gem* gem : {static_cast<const Gem*>(b.selected), static_cast<const Gem*>(b.swapA),
                         static_cast<const Gem*>(b.swapB)}) {
    if (gem) g.DrawImageRect(target, Trunc(gem->x - 2), Trunc(gem->y - 2), frame);
  }
}

void Board::DrawFloatingTexts(Vexa::Graphics& g) {
  Vexa::Font* digits = app_.DigitFont();
  if (!digits) return;
  g.SetColor(Vexa::Color::White);
  for (const FloatingText& t : logic_->floatingTexts) {
    const std::string text = Decimal(t.value);
    Vexa::Font* font = t.fadeIndex < 0 ? digits : app_.FadedDigitFont(t.fadeIndex);
    DrawText(g, font, t.x - digits->MeasureWidth(text) / 2, t.y + digits->GetAscent() / 2, text);
  }
}

int Board::BeginnerArrowColumn() const {
  const BoardLogic& b = *logic_;
  const Gem* first = b.At(b.beginnerCol, b.beginnerRow);
  return (first && b.IsSelected(first)) ? b.beginnerCol2 : b.beginnerCol;
}

void Board::DrawBeginnerHint(Vexa::Graphics& g) {
  const BoardLogic& b = *logic_;
  if (b.beginnerCol < 0 || b.beginnerRow < 0) return;
  if (Vexa::Image* swap = app_.Picture(pic::kSwapHint))
    g.DrawImage(swap, GetColumnX(b.beginnerCol) + 3, GetRowY(b.beginnerRow) + 38);
  if (Vexa::Image* arrow = app_.Picture(pic::kHintArrow))
    g.DrawImage(arrow, GetColumnX(BeginnerArrowColumn()) - 5, GetRowY(b.beginnerRow) + b.beginnerWobble - 42);
}

void Board::MarkHintPulseDirty() {
  if (Vexa::Image* hint = app_.Picture(pic::kHint))
    MarkDirtyArea(Vexa::Rect(kHintPulseX, kHintPulseY, hint->GetWidth(), hint->GetHeight()));
}

void Board::MarkBeginnerArrowDirty() {
  const BoardLogic& b = *logic_;
  Vexa::Image* arrow = app_.Picture(pic::kHintArrow);
  if (!arrow || b.beginnerCol < 0 || b.beginnerRow < 0) return;
  // Every place of its bob, so that a pixel it left is drawn again at every step, as a whole draw
  // would do, until it settles.
  const int reach = std::max(BoardLogic::kBeginnerWobbleTurn, std::abs(b.beginnerWobble)) + std::abs(b.beginnerWobbleStep);
  MarkDirtyArea(Vexa::Rect(GetColumnX(BeginnerArrowColumn()) - 5, GetRowY(b.beginnerRow) - 42 - reach,
                           arrow->GetWidth(), arrow->GetHeight() + 2 * reach));
}

void Board::DrawWipe(Vexa::Graphics& board) {
  const BoardLogic& b = *logic_;
  Vexa::Graphics g(board);
  g.NarrowClip(0, b.wipeY - 8, Width(), 16);
  g.SetBlendMode(Vexa::BLENDMODE_ADDITIVE);
  if (Vexa::Image* spark = app_.Picture(pic::kSparkLine)) {
    const int count = (Width() + b.wipeShift + 127) / 128;
    for (int i = 0; i < count; ++i) g.DrawImage(spark, 128 * i - b.wipeShift, b.wipeY - 8);
  }
  g.SetBlendMode(Vexa::BLENDMODE_NORMAL);
  if (Vexa::Image* frame = app_.Picture(pic::kFrame)) g.DrawImage(frame, 0, 0);
}

void Board::DrawBanner(Vexa::Graphics& g) {
  RenderBigTextWave();
  if (!bigTextWave_ || bigTextWave_->GetWidth() == 0) return;
  g.DrawImage(bigTextWave_.get(), kCentreX - bigTextWave_->GetWidth() / 2,
              kCentreY - bigTextWave_->GetHeight() / 2 - GetBoardSize() / 6);
}

void Board::DrawPauseScreen(Vexa::Graphics& g) {
  Vexa::Font* font = app_.TitleFont();
  if (!font) return;
  g.SetColor(Vexa::Color::White);
  const std::string paused = "*** GAME PAUSED ***";
  const std::string resume = "Click Here to Continue!";
  DrawText(g, font, kCentreX - font->MeasureWidth(paused) / 2, kCentreY - font->GetHeight() / 2, paused);
  DrawText(g, font, kCentreX - font->MeasureWidth(resume) / 2, kCentreY + font->GetHeight(), resume);
}

void Board::DrawDisplays(Vexa::Graphics& g) {
  const BoardLogic& b = *logic_;
  const std::string score = Decimal(b.shownScore);
  g.SetColor(Vexa::Color(173, 231, 255));
  DrawText(g, app_.ScoreFont(), 93 - Measure(app_.ScoreFont(), score) / 2, 106, score);

  if (Vexa::Image* bar = app_.BarPicture(b.barImage); bar && b.barValue > 0)
    g.DrawImageRect(bar, 237, 444, Vexa::Rect(0, 0, b.barValue, 25));

  Vexa::Font* font = app_.TitleFont();
  const std::string level = Decimal(b.levelNumber);
  g.SetColor(Vexa::Color::Black);
  DrawText(g, font, 606 - Measure(font, level) / 2, 465, level);

  if (b.movePointsAlpha > 0) {
    const std::string points = "+" + Decimal(b.movePoints);
    g.SetColor(Vexa::Color(255, 255, 255, Trunc(255 * b.movePointsAlpha)));
    DrawText(g, font, 91 - Measure(font, points) / 2 - Measure(font, "+") / 3, 350, points);
  }

  if (b.hintPulse > 0) {
    if (Vexa::Image* hint = app_.Picture(pic::kHint)) {
      g.SetImageTinting(true);
      g.SetColor(Vexa::Color(255, 255, 255, Trunc(255 * b.hintPulse)));
      g.DrawImage(hint, kHintPulseX, kHintPulseY);
      g.SetImageTinting(false);
    }
  }
}

void Board::BannerStarted(const std::string& text) {
  Vexa::Font* font = app_.BannerFont();
  bigTextImage_.reset();
  bigTextWave_.reset();
  bigTextColumns_.clear();
  if (!font) return;
  const int width = font->MeasureWidth(text);
  bigTextImage_ = std::make_unique<Vexa::MemoryImage>(&app_.MemoryImages());
  bigTextImage_->Create(width, font->GetHeight());
  bigTextImage_->ForceTransparencyFlags(true, true);
  bigTextWave_ = std::make_unique<Vexa::MemoryImage>(&app_.MemoryImages());
  bigTextWave_->Create(width, font->GetHeight() + 48);
  bigTextWave_->ForceTransparencyFlags(true, true);
  Vexa::Graphics g(bigTextImage_.get());
  g.SetColor(Vexa::Color::White);
  DrawText(g, font, 0, font->GetAscent(), text);
  bigTextColumns_ = TextByColumns(bigTextImage_->GetPixelBuffer(), bigTextImage_->GetWidth(), bigTextImage_->GetHeight());
}

void Board::RenderBigTextWave() {
  if (!bigTextImage_ || !bigTextWave_) return;
  const int w = bigTextImage_->GetWidth(), h = bigTextImage_->GetHeight();
  const int waveH = bigTextWave_->GetHeight();
  if (w <= 0 || h <= 0 || bigTextWave_->GetWidth() != w) return;
  const BoardLogic& b = *logic_;
  if (bigTextColumns_.size() != bigTextImage_->PixelCount()) return;
  uint32_t* wave = bigTextWave_->GetPixelBuffer();
  // The wave is remade every frame: its display values are written beside its pixels, so that
  // drawing it converts nothing.
  const Vexa::DDInterface* dd = app_.GetDDInterface();
  const Vexa::PixelFormat format = dd ? dd->GetFormat() : Vexa::PixelFormat::Xrgb8888();
  uint32_t* display = bigTextWave_->BeginDisplayFormatWrite(format);

  const int elapsed = b.bigTextTotal - b.bigTextLeft;
  const int a = elapsed < 75 ? elapsed * 255 / 75 : b.bigTextLeft < 75 ? b.bigTextLeft * 255 / 75 : 255;
  const uint32_t opacity = static_cast<uint32_t>(std::clamp(a, 0, 255));
  // Each column of the text moves down by its own shift; the colour ramp runs over the wave's rows.
  const std::vector<int> shift = WaveShifts(w, b.bigTextPhase);

  std::vector<uint32_t> colours(static_cast<size_t>(waveH));
  for (int row = 0; row < waveH; ++row) colours[static_cast<size_t>(row)] = Vexa::HSLToRGB((4 * row) % 256, 255, 148);
  // On an x8r8g8b8 display the display values are made with the colours, row by row.
  const bool xrgb = display && format == Vexa::PixelFormat::Xrgb8888();
  DrawWave(bigTextColumns_, w, h, waveH, shift.data(), colours.data(), opacity, waveColumns_, wave,
           xrgb ? display : nullptr);
  if (display && !xrgb) Vexa::ToDisplaySpan(display, wave, static_cast<int>(bigTextWave_->PixelCount()), format);
}

}  // namespace winqor
