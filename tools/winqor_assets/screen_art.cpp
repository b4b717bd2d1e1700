#include "tools/winqor_assets/screen_art.h"

#include <cmath>

#include "tools/winqor_assets/art_helpers.h"
#include "tools/winqor_assets/gem_art.h"
#include "tools/winqor_assets/noise.h"

namespace winqor_assets {
namespace {

struct Spot {
  const char* label;
  int x, y, w, h;
};

Spot SpotOf(MainButton b) {
  switch (b) {
    case MainButton::kNewGame: return {"NEW GAME", 18, 142, 156, 41};
    case MainButton::kNormalMode: return {"NORMAL", 18, 185, 78, 31};
    case MainButton::kTimedMode: return {"TIME TRIAL", 96, 185, 78, 31};
    case MainButton::kOptions: return {"OPTIONS", 18, 241, 156, 41};
    case MainButton::kQuit: return {"QUIT", 18, 405, 156, 40};
  }
  return {"", 0, 0, 1, 1};
}

constexpr int kHintX = 64, kHintY = 303;

const Rgba kGoldLight = Rgb8(255, 236, 160);
const Rgba kGoldDark = Rgb8(120, 74, 12);

// The marbled violet stone of the frame and the panel.
Rgba Stone(float x, float y) {
  const float n = FractalNoise(x / 90.f, y / 90.f, 11, 5);
  const float veins = std::pow(1 - std::fabs(std::sin((x * 0.012f + y * 0.02f + n * 7.f))), 6.f);
  const float depth = 0.75f + 0.25f * (1 - y / 480.f);
  Rgba c = Mix(Rgb8(26, 18, 70), Rgb8(58, 34, 110), n);
  c = Mix(c, Rgb8(120, 96, 190), veins * 0.35f);
  return Scaled(c, depth);
}

TextStyle LabelStyle(bool pressed) {
  TextStyle s;
  s.fillTop = {1, 1, 1, 1};
  s.fillBottom = pressed ? Rgb8(200, 200, 220) : Rgb8(214, 220, 255);
  s.outline = 1.2f;
  s.outlineColour = {0.05f, 0.03f, 0.15f, 0.9f};
  s.shadowX = 0, s.shadowY = 1.5f, s.shadowBlur = 1, s.shadowColour = {0, 0, 0, 0.6f};
  return s;
}

void DrawButtonFace(Canvas& c, const Fonts& fonts, const Spot& s, int x, int y, ButtonLook look) {
  const bool pressed = look == ButtonLook::kPressed;
  const bool chosen = look == ButtonLook::kChosen;
  const RectF r{x + 1.f, y + 1.f, s.w - 2.f, s.h - 2.f};
  const Rgba top = chosen ? Rgb8(60, 214, 170) : Rgb8(92, 78, 200);
  const Rgba bottom = chosen ? Rgb8(10, 104, 84) : Rgb8(38, 26, 110);
  DrawPlate(c, r, 9, top, bottom, Rgb8(8, 4, 24), pressed);
  if (!pressed) DrawGloss(c, r, 9, chosen ? 0.35f : 0.22f);
  const bool small = s.h < 35;
  const int size = small ? 12 : 16;
  FontFace* face = small ? fonts.condensed : fonts.bold;
  TextStyle style = LabelStyle(pressed);
  if (chosen) style.glow = 2.5f, style.glowColour = {0.6f, 1, 0.85f, 0.7f};
  const int baseline = y + s.h / 2 + static_cast<int>(size * 0.36f) + (pressed ? 1 : 0);
  face->DrawCentred(c, x + s.w / 2.f + (pressed ? 1 : 0), baseline, s.label, size, style);
}

void DrawHint(Canvas& c, const Fonts& fonts, int x, int y, bool lit) {
  const RectF r{x + 1.f, y + 1.f, 51, 71};
  DrawPlate(c, r, 12, lit ? Rgb8(255, 214, 90) : Rgb8(92, 78, 200), lit ? Rgb8(170, 90, 10) : Rgb8(38, 26, 110),
            Rgb8(8, 4, 24));
  DrawGloss(c, r, 12, lit ? 0.4f : 0.22f);
  const Canvas gem = RenderGem(2, 0, lit ? 6 : -1, 36);
  c.Draw(gem, x + 9, y + 6);
  TextStyle style = LabelStyle(false);
  if (lit) style.glow = 2.5f, style.glowColour = {1, 0.95f, 0.6f, 0.8f};
  fonts.bold->DrawCentred(c, x + 26.5f, y + 62, "HINT", 13, style);
}

}  // namespace

Canvas MakeButtonFace(const Fonts& fonts, MainButton button, ButtonLook look) {
  const Spot s = SpotOf(button);
  Canvas c(s.w, s.h);
  DrawButtonFace(c, fonts, s, 0, 0, look);
  return c;
}

Canvas MakeHintButton(const Fonts& fonts, bool lit) {
  Canvas c(53, 73);
  DrawHint(c, fonts, 0, 0, lit);
  return c;
}

Canvas MakeFrame(const Fonts& fonts) {
  Canvas c(640, 480);
  c.Paint([](float x, float y) { return Stone(x, y); });

  // The opening over the board, where the level's checkerboard shows through.
  const RectF opening{196, 11, 420, 417};
  // Shade the stone around the opening and the panel so that they seem to stand out.
  Canvas shade(640, 480);
  shade.FillShape([&](float x, float y) { return SdRoundRect(x, y, opening.x - 8, opening.y - 8, opening.w + 16, opening.h + 16, 18); },
                  Rgba{0, 0, 0, 0.7f});
  shade.FillShape([](float x, float y) { return SdRoundRect(x, y, 4, 4, 184, 472, 16); }, Rgba{0, 0, 0, 0.7f});
  shade.Blur(5);
  c.Draw(shade, 2, 3);

  // The left panel.
  const RectF panel{8, 6, 178, 468};
  c.FillShape([&](float x, float y) { return SdRoundRect(x, y, panel.x, panel.y, panel.w, panel.h, 14); },
              [](float x, float y) { return Mix(Scaled(Stone(x * 1.3f + 40, y), 0.7f), Rgb8(16, 10, 44), 0.35f); });
  DrawMetalRing(c, panel, 14, 3, kGoldLight, kGoldDark);

  // The title on the panel.
  TextStyle logo;
  logo.fillTop = Rgb8(255, 246, 190);
  logo.fillBottom = Rgb8(236, 150, 20);
  logo.outline = 2;
  logo.outlineColour = Rgb8(60, 24, 0, 0.95f);
  logo.glow = 4, logo.glowColour = Rgb8(190, 120, 255, 0.55f);
  fonts.bold->DrawCentred(c, 97, 45, "ORVANA", 30, logo);

  // The score window: the game writes the score on it.
  const RectF scoreBox{16, 60, 154, 58};
  DrawSlot(c, scoreBox, 10, Rgb8(20, 40, 90));
  TextStyle caption;
  caption.fillTop = Rgb8(150, 210, 255);
  caption.fillBottom = Rgb8(110, 170, 240);
  fonts.condensed->DrawCentred(c, 93, 76, "SCORE", 10, caption);

  // The buttons in their resting look; the game lays the pressed and chosen pictures over them.
  for (MainButton b : {MainButton::kNewGame, MainButton::kNormalMode, MainButton::kTimedMode, MainButton::kOptions,
                       MainButton::kQuit}) {
    const Spot s = SpotOf(b);
    DrawButtonFace(c, fonts, s, s.x, s.y, ButtonLook::kNormal);
  }
  DrawHint(c, fonts, kHintX, kHintY, false);

  // Small gems as ornaments on the panel.
  for (int i = 0; i < 3; ++i) c.Draw(RenderGem(i * 2 + 1, 0, -1, 22), 34 + i * 52, 380 - (i == 1 ? 4 : 0));

  // The opening: cut out, with a gold ring and a shadow falling onto the board.
  for (int y = 0; y < 480; ++y) {
    for (int x = 0; x < 640; ++x) {
      const float cover = Coverage(SdRoundRect(x + 0.5f, y + 0.5f, opening.x, opening.y, opening.w, opening.h, 10));
      if (cover > 0) {
        Rgba& p = c.At(x, y);
        const float keep = 1 - cover;
        p.r *= keep, p.g *= keep, p.b *= keep, p.a *= keep;
      }
    }
  }
  DrawInnerShadow(c, opening, 10, 10, 0.65f);
  DrawMetalRing(c, opening, 10, 5, kGoldLight, kGoldDark);

  // The bonus bar's slot below the board and the level badge beside it.
  DrawSlot(c, {233, 440, 348, 33}, 9, Rgb8(16, 20, 50));
  const RectF badge{585, 434, 44, 42};
  DrawPlate(c, badge, 10, Rgb8(255, 238, 170), Rgb8(214, 150, 40), Rgb8(60, 30, 0));
  DrawGloss(c, badge, 10, 0.35f);
  TextStyle badgeCaption;
  badgeCaption.fillTop = badgeCaption.fillBottom = Rgb8(90, 40, 0);
  fonts.condensed->DrawCentred(c, 607, 445, "LEVEL", 9, badgeCaption);
  TextStyle bonus;
  bonus.fillTop = Rgb8(255, 236, 160);
  bonus.fillBottom = Rgb8(230, 170, 60);
  bonus.shadowY = 1, bonus.shadowColour = {0, 0, 0, 0.8f};
  fonts.condensed->DrawCentred(c, 214, 461, "BONUS", 9, bonus);
  return c;
}

Canvas MakeTitleScreen(const Fonts& fonts) {
  Canvas c(640, 480);
  // A violet nebula with stars.
  c.Paint([](float x, float y) {
    const float d = std::hypot((x - 320) / 420.f, (y - 190) / 330.f);
    Rgba base = Mix(Rgb8(70, 30, 130), Rgb8(6, 4, 22), Clamp01(d));
    const float cloud = FractalNoise(x / 140.f, y / 140.f, 5, 5);
    const float cloud2 = FractalNoise(x / 60.f + 9, y / 60.f, 9, 4);
    base = Mix(base, Rgb8(40, 90, 190), SmoothStep(0.5f, 0.85f, cloud) * 0.45f);
    base = Mix(base, Rgb8(200, 80, 200), SmoothStep(0.6f, 0.9f, cloud2) * 0.25f);
    return base;
  });
  Random rnd(1980);
  for (int i = 0; i < 260; ++i) {
    const float sx = rnd.Range(0, 640), sy = rnd.Range(0, 480), b = rnd.Range(0.2f, 1.f);
    const float size = rnd.Range(0.6f, 1.6f);
    c.PaintArea(static_cast<int>(sx) - 6, static_cast<int>(sy) - 6, static_cast<int>(sx) + 7, static_cast<int>(sy) + 7,
                [&](float x, float y) {
                  const float dx = std::fabs(x - sx), dy = std::fabs(y - sy);
                  const float core = std::exp(-(dx * dx + dy * dy) / (size * size));
                  const float rays = size > 1.3f ? std::exp(-dx * dy * 3) * std::exp(-(dx + dy) / 3) : 0;
                  return Rgba{1, 1, 1, Clamp01((core + rays * 0.6f) * b)};
                });
  }

  // Gems floating around the title, the far ones small and soft.
  struct Float {
    int colour, turn, size;
    float x, y, blur;
  };
  const Float gems[] = {{5, 3, 64, 60, 60, 1.5f},   {0, 5, 100, 48, 330, 0},  {3, 9, 84, 560, 70, 0.8f},
                        {4, 2, 110, 540, 330, 0},   {1, 7, 56, 140, 420, 1.2f}, {6, 4, 60, 470, 430, 1.0f},
                        {2, 11, 46, 300, 40, 2.0f}, {5, 1, 40, 610, 230, 2.2f}, {3, 4, 36, 20, 200, 2.5f}};
  for (const Float& g : gems) {
    Canvas gem = RenderGem(g.colour, g.turn, -1, g.size);
    if (g.blur > 0) gem.Blur(g.blur);
    c.Draw(gem, static_cast<int>(g.x - g.size / 2.f), static_cast<int>(g.y - g.size / 2.f), g.blur > 0 ? 0.8f : 1.f);
  }

  // The name of the game.
  TextStyle logo;
  logo.fillTop = Rgb8(255, 250, 210);
  logo.fillBottom = Rgb8(240, 140, 10);
  logo.outline = 3.5f;
  logo.outlineColour = Rgb8(70, 24, 0, 1);
  logo.shadowY = 5, logo.shadowBlur = 4, logo.shadowColour = {0, 0, 0, 0.75f};
  logo.glow = 10, logo.glowColour = Rgb8(200, 120, 255, 0.8f);
  fonts.bold->DrawCentred(c, 320, 190, "ORVANA", 104, logo);
  TextStyle sub;
  sub.fillTop = Rgb8(210, 230, 255);
  sub.fillBottom = Rgb8(150, 180, 255);
  sub.shadowY = 2, sub.shadowBlur = 1.5f, sub.shadowColour = {0, 0, 0, 0.8f};
  fonts.condensed->DrawCentred(c, 320, 262, "THE  JEWEL  PUZZLE", 20, sub);

  // The slot of the loading bar (the bar itself is drawn at 143, 314) and a panel for the link.
  DrawMetalRing(c, {141, 312, 344, 28}, 8, 3, kGoldLight, kGoldDark);
  DrawSlot(c, {141, 312, 344, 28}, 8, Rgb8(10, 24, 30));
  Canvas panel(640, 480);
  panel.FillShape([](float x, float y) { return SdRoundRect(x, y, 170, 376, 300, 42, 14); }, Rgba{0, 0, 0, 0.55f});
  panel.Blur(2);
  c.Draw(panel, 0, 0);
  return c;
}

Canvas MakeTitleBar() {
  Canvas c(340, 24);
  const RectF r{0, 0, 340, 24};
  c.FillShape([&](float x, float y) { return SdRoundRect(x, y, r.x, r.y, r.w + 20, r.h, 8); },
              [](float x, float y) {
                const float t = y / 24.f;
                Rgba col = Mix(Rgb8(170, 255, 120), Rgb8(20, 130, 20), t);
                // Diagonal stripes of light, like a filling glass tube.
                const float stripe = 0.5f + 0.5f * std::sin((x + y) * 0.35f);
                return Mix(col, Rgb8(230, 255, 200), stripe * 0.12f);
              });
  DrawGloss(c, {0, 0, 360, 24}, 8, 0.45f);
  return c;
}

Canvas MakeTimerBar() {
  Canvas c(340, 25);
  c.FillShape([](float x, float y) { return SdRoundRect(x, y, 0, 0, 360, 25, 9); },
              [](float x, float y) {
                const float t = y / 25.f;
                const float v = 1.0f - 0.45f * t;
                const float wave = 0.5f + 0.5f * std::sin(x * 0.18f - y * 0.25f);
                return Rgba{v - 0.06f * wave, v - 0.06f * wave, v - 0.06f * wave, 1};
              });
  DrawGloss(c, {0, 0, 360, 25}, 9, 0.55f);
  return c;
}

Canvas MakeCheckerTextures() {
  Canvas c(510, 51);
  for (int t = 0; t < 5; ++t) {
    for (int half = 0; half < 2; ++half) {
      const int ox = 102 * t + 51 * half;
      const uint32_t seed = static_cast<uint32_t>(100 + t * 10 + half);
      c.PaintArea(ox, 0, ox + 51, 51, [&](float gx, float y) {
        const float x = gx - ox;
        float v = 0;
        switch (t) {
          case 0: {  // marble
            const float n = FractalNoise(x / 18.f, y / 18.f, seed, 4);
            v = 0.78f + 0.2f * std::pow(1 - std::fabs(std::sin(x * 0.08f + y * 0.05f + n * 6)), 5.f) - 0.1f * n;
            break;
          }
          case 1: {  // brushed metal
            const float n = FractalNoise(x / 40.f, y * 1.5f, seed, 3);
            v = 0.72f + 0.22f * n + 0.06f * std::sin(x * 0.3f);
            break;
          }
          case 2: {  // granite
            const float n = FractalNoise(x / 3.f, y / 3.f, seed, 2);
            const float m = FractalNoise(x / 12.f, y / 12.f, seed + 5, 3);
            v = 0.7f + 0.25f * m + (n > 0.78f ? 0.15f : n < 0.2f ? -0.15f : 0);
            break;
          }
          case 3: {  // woven cloth
            const float a = std::sin(x * 0.9f) * std::sin(y * 0.9f);
            v = 0.75f + 0.12f * a + 0.08f * FractalNoise(x / 6.f, y / 6.f, seed, 2);
            break;
          }
          default: {  // rippled sand
            const float n = FractalNoise(x / 20.f, y / 20.f, seed, 3);
            v = 0.76f + 0.14f * std::sin(y * 0.45f + n * 5) + 0.05f * n;
            break;
          }
        }
        if (half == 1) v *= 0.78f;
        // A bevel gives each tile the look of an inlaid stone.
        if (x < 1.5f || y < 1.5f) v += 0.14f;
        if (x > 49.5f || y > 49.5f) v -= 0.2f;
        v = Clamp01(v);
        return Rgba{v, v * 0.98f, v * 0.95f, 1};
      });
    }
  }
  return c;
}

}  // namespace winqor_assets
