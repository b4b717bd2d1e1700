#include "tools/glendrix_assets/pictures.h"

#include <algorithm>
#include <cmath>

namespace glendrix_assets {

using winqor_assets::Mix;
using winqor_assets::Scaled;
using winqor_assets::SdRoundRect;
using winqor_assets::WithAlpha;

namespace {
constexpr float kPi = 3.14159265f;

Canvas Blank(int w, int h) { return Canvas(w, h); }

void Disc(Canvas& c, float cx, float cy, float r, const Rgba& inner, const Rgba& outer) {
  c.FillShape([=](float x, float y) { return std::hypot(x - cx, y - cy) - r; },
              [=](float x, float y) {
                float t = std::clamp(std::hypot(x - cx + r * 0.35f, y - cy + r * 0.35f) / (r * 1.6f), 0.f, 1.f);
                return Mix(inner, outer, t);
              });
}

void Star(Canvas& c, float cx, float cy, float r, float turn, const Rgba& colour) {
  std::vector<float> xy;
  for (int i = 0; i < 10; ++i) {
    float a = turn + i * kPi / 5 - kPi / 2;
    float rr = i % 2 ? r * 0.45f : r;
    xy.push_back(cx + rr * std::cos(a));
    xy.push_back(cy + rr * std::sin(a));
  }
  c.FillShape([&](float x, float y) { return winqor_assets::SdPolygon(x, y, xy); }, colour);
}

Canvas Brick(const UnitClass& u, int frame, bool broken) {
  Canvas c = Blank(u.width, u.height);
  Rgba base = Colour(u.colour);
  // Frame 0 is the most worn: more frames left means a stronger brick.
  float wear = u.frames > 1 ? 1.f - static_cast<float>(frame) / static_cast<float>(u.frames - 1) : 0.f;
  Rgba top = Mix(Scaled(base, 1.25f), base, 0.3f), bottom = Scaled(base, 0.55f);
  RectF r{1, 1, static_cast<float>(u.width - 2), static_cast<float>(u.height - 2)};
  if (broken) {
    for (int k = 0; k < 6; ++k) {
      float x = 4.f + k * (u.width - 8) / 6.f, y = 4.f + (k % 3) * 5.f;
      c.FillShape([=](float px, float py) { return SdRoundRect(px, py, x, y, 8, 6, 2); }, WithAlpha(base, 0.9f));
    }
    return c;
  }
  winqor_assets::DrawPlate(c, r, 4, top, bottom, Scaled(base, 0.35f));
  winqor_assets::DrawGloss(c, r, 4, 0.35f);
  if (u.art == UnitArt::Stone) {
    for (int k = 0; k < 3; ++k) {
      float x = 10.f + k * 20.f;
      c.FillShape([=](float px, float py) { return winqor_assets::SdSegment(px, py, x, 6, x + 8, 18) - 1.2f; },
                  Rgb8(60, 64, 72));
    }
  }
  for (int k = 0; k < static_cast<int>(wear * 4 + 0.5f); ++k) {
    float x0 = 8.f + k * 14.f, y0 = 3.f + (k % 2) * 8.f;
    c.FillShape([=](float px, float py) { return winqor_assets::SdSegment(px, py, x0, y0, x0 + 7, y0 + 12) - 0.7f; },
                Rgb8(20, 20, 28));
  }
  return c;
}

Canvas Paddle(const UnitClass& u, int frame, bool broken) {
  Canvas c = Blank(u.width, u.height);
  Rgba base = Colour(u.colour);
  if (frame == 1) base = Mix(base, Rgb8(120, 255, 160), 0.5f);
  if (frame == 2) base = Mix(base, Rgb8(255, 140, 80), 0.5f);
  RectF r{2, 2, static_cast<float>(u.width - 4), static_cast<float>(u.height - 4)};
  float alpha = broken ? 0.5f : 1.f;
  winqor_assets::DrawPlate(c, r, 8, WithAlpha(Scaled(base, 1.2f), alpha), WithAlpha(Scaled(base, 0.5f), alpha),
                           Rgb8(20, 30, 60, alpha));
  for (float x : {10.f, static_cast<float>(u.width - 18)}) {
    c.FillShape([=](float px, float py) { return SdRoundRect(px, py, x, 4, 8, static_cast<float>(u.height - 8), 3); },
                Rgb8(230, 236, 250, alpha));
  }
  winqor_assets::DrawGloss(c, r, 8, 0.4f);
  return c;
}

Canvas Ball(const UnitClass& u, int row) {
  Canvas c = Blank(u.width, u.height);
  Rgba tint = row == 0 ? Colour(u.colour) : row == 1 ? Rgb8(255, 200, 90) : Rgb8(255, 90, 90);
  float r = u.width / 2.f - 1;
  Disc(c, u.width / 2.f, u.height / 2.f, r, Rgb8(255, 255, 255), Scaled(tint, 0.7f));
  return c;
}

Canvas Capsule(const UnitClass& u, int frame) {
  Canvas c = Blank(u.width, u.height);
  Rgba base = Colour(u.colour);
  float shine = 0.5f + 0.5f * std::cos(frame * kPi / 2);
  RectF r{1, 1, static_cast<float>(u.width - 2), static_cast<float>(u.height - 2)};
  winqor_assets::DrawPlate(c, r, (u.height - 2) / 2.f, Mix(base, Rgb8(255, 255, 255), 0.2f * shine), Scaled(base, 0.5f),
                           Scaled(base, 0.3f));
  Label(c, u.width / 2.f, u.height - 4, u.mark, u.height - 5, Rgb8(255, 255, 255));
  return c;
}

Canvas Letter(const UnitClass& u, int frame) {
  Canvas c = Blank(u.width, u.height);
  float r = u.width / 2.f - 1;
  Rgba base = Colour(u.colour);
  Disc(c, u.width / 2.f, u.height / 2.f, r, Mix(base, Rgb8(255, 255, 255), 0.4f + 0.15f * (frame % 2)), Scaled(base, 0.5f));
  Label(c, u.width / 2.f, u.height - 7, u.mark, u.height - 10, Rgb8(90, 40, 10));
  return c;
}

Canvas Drifter(const UnitClass& u, int frame, bool broken) {
  Canvas c = Blank(u.width, u.height);
  Rgba base = Colour(u.colour);
  float turn = frame * 2 * kPi / static_cast<float>(u.frames);
  float cx = u.width / 2.f, cy = u.height / 2.f;
  if (broken) {
    for (int k = 0; k < 6; ++k) {
      float a = turn + k * kPi / 3;
      Disc(c, cx + 10 * std::cos(a), cy + 10 * std::sin(a), 3, base, Scaled(base, 0.4f));
    }
  } else if (u.id == 32) {
    Disc(c, cx, cy, 12, Rgb8(255, 255, 255), Scaled(base, 0.6f));
    for (int k = 0; k < 3; ++k) {
      float a = turn + k * 2 * kPi / 3;
      Disc(c, cx + 12 * std::cos(a), cy + 12 * std::sin(a), 3.5f, Rgb8(255, 255, 255), base);
    }
  } else if (u.id == 33) {
    std::vector<float> xy;
    for (int k = 0; k < 4; ++k) {
      xy.push_back(cx + 13 * std::cos(turn / 2 + k * kPi / 2));
      xy.push_back(cy + 13 * std::sin(turn / 2 + k * kPi / 2));
    }
    c.FillShape([&](float x, float y) { return winqor_assets::SdPolygon(x, y, xy); }, base);
    Disc(c, cx, cy, 5, Rgb8(255, 255, 255), base);
  } else {
    Star(c, cx, cy, 14, turn / 5, base);
    Disc(c, cx, cy, 4, Rgb8(255, 255, 255), base);
  }
  return c;
}
Canvas Rocket(const UnitClass& u, int frame, bool broken) {
  Canvas c = Blank(u.width, u.height);
  float w = static_cast<float>(u.width), h = static_cast<float>(u.height);
  if (broken) {
    Disc(c, w / 2, h / 2, w / 2 - 1, Rgb8(255, 240, 180), Rgb8(255, 90, 30));
    return c;
  }
  // A flame that flickers between the two frames, below a pointed body.
  float flame = frame ? 6.f : 4.f;
  c.FillShape([=](float x, float y) { return winqor_assets::SdSegment(x, y, w / 2, h - 7, w / 2, h - 7 + flame) - 2.2f; },
              Rgb8(255, 200, 60));
  std::vector<float> body = {w / 2, 0, w - 1, 7, w - 1, h - 7, 1, h - 7, 1, 7};
  c.FillShape([&](float x, float y) { return winqor_assets::SdPolygon(x, y, body); },
              [=](float x, float) { return Mix(Rgb8(255, 255, 255), Colour(u.colour), std::fabs(x - w / 2) / (w / 2)); });
  return c;
}
}  // namespace

Rgba Colour(unsigned rgb, float alpha) { return Rgb8((rgb >> 16) & 255, (rgb >> 8) & 255, rgb & 255, alpha); }

Canvas UnitSheet(const UnitClass& u, int condition) {
  bool death = condition == 6;
  std::vector<Canvas> frames;
  for (int row = 0; row < u.rows; ++row) {
    for (int f = 0; f < u.frames; ++f) {
      switch (u.art) {
        case UnitArt::Brick: case UnitArt::Stone: frames.push_back(Brick(u, f, death)); break;
        case UnitArt::Paddle: frames.push_back(Paddle(u, f, death)); break;
        case UnitArt::Ball: frames.push_back(Ball(u, row)); break;
        case UnitArt::Prize: frames.push_back(Capsule(u, f)); break;
        case UnitArt::Letter: frames.push_back(Letter(u, f)); break;
        case UnitArt::Drifter: frames.push_back(Drifter(u, f, death)); break;
        case UnitArt::Rocket: frames.push_back(Rocket(u, f, death)); break;
      }
    }
  }
  return Grid(frames, u.frames);
}

Canvas EffectSheet(const EffectClass& e) {
  std::vector<Canvas> frames;
  for (int f = 0; f < e.frames; ++f) {
    Canvas c = Blank(e.width, e.height);
    float t = e.frames > 1 ? f / static_cast<float>(e.frames - 1) : 0;
    float cx = e.width / 2.f, cy = e.height / 2.f;
    switch (e.art) {
      case EffectArt::Blank:
        break;
      case EffectArt::Flash:
        Disc(c, cx, cy, 4 + t * (e.width / 2.f - 5), Rgb8(255, 255, 255, 1 - t * 0.6f), Rgb8(120, 180, 255, 0.7f - t * 0.5f));
        break;
      case EffectArt::Explosion:
        Disc(c, cx, cy, 6 + t * (e.width / 2.f - 8), Rgb8(255, 240, 180, 1 - t * 0.7f), Rgb8(255, 90, 30, 0.9f - t * 0.6f));
        for (int k = 0; k < 8; ++k) {
          float a = k * kPi / 4 + t;
          Disc(c, cx + t * 38 * std::cos(a), cy + t * 38 * std::sin(a), 4 * (1 - t) + 1, Rgb8(255, 220, 120), Rgb8(200, 60, 20));
        }
        break;
      case EffectArt::Wall:
        winqor_assets::DrawPlate(c, {1, 2, static_cast<float>(e.width - 2), static_cast<float>(e.height - 4)}, 4,
                                 Rgb8(120, 220, 255, 0.7f + 0.3f * std::sin(f * kPi / 2)), Rgb8(30, 90, 200), Rgb8(10, 30, 80));
        break;
      case EffectArt::Gauge: {
        winqor_assets::DrawSlot(c, {1, 1, static_cast<float>(e.width - 2), static_cast<float>(e.height - 2)}, 6, Rgb8(8, 10, 24));
        float w = (e.width - 6) * (f + 1) / static_cast<float>(e.frames);
        c.FillShape([=](float x, float y) { return SdRoundRect(x, y, 3, 3, w, e.height - 6.f, 4); },
                    [=](float x, float) { return Mix(Rgb8(80, 200, 255), Rgb8(255, 80, 60), x / e.width); });
        break;
      }
      case EffectArt::Life:
        Disc(c, cx, cy, e.width / 2.f - 1, Rgb8(255, 255, 255), Rgb8(90, 150, 255));
        break;
      case EffectArt::Letters:
        Disc(c, cx, cy, e.width / 2.f - 1, Rgb8(255, 230, 140), Rgb8(200, 130, 20));
        Label(c, cx, e.height - 6, std::string(1, e.text[f]), e.height - 8, Rgb8(90, 40, 10));
        break;
      case EffectArt::NamePlate:
        // Drawn over the player's name: only its rim, the slot under the name is the panel's.
        winqor_assets::DrawMetalRing(c, {1, 1, static_cast<float>(e.width - 2), static_cast<float>(e.height - 2)}, 8, 2,
                                     Rgb8(120, 130, 170), Rgb8(30, 34, 60));
        break;
      case EffectArt::ScorePlate:
        winqor_assets::DrawSlot(c, {1, 1, static_cast<float>(e.width - 2), static_cast<float>(e.height - 2)}, 8,
                                Rgb8(10, 14, 34));
        break;
      case EffectArt::Difficulty: case EffectArt::Badge: {
        Rgba tint = e.id == 23 ? Rgb8(60, 170, 90) : e.id == 24 ? Rgb8(200, 170, 50) : e.id == 25 ? Rgb8(200, 60, 60) : Rgb8(70, 90, 170);
        winqor_assets::DrawPlate(c, {1, 1, static_cast<float>(e.width - 2), static_cast<float>(e.height - 2)}, 6,
                                 Scaled(tint, 1.2f), Scaled(tint, 0.5f), Scaled(tint, 0.3f));
        Label(c, cx, static_cast<int>(e.height * 0.72f), e.text, std::max(10, e.height / 2), Rgb8(255, 255, 255));
        break;
      }
    }
    frames.push_back(std::move(c));
  }
  return Row(frames);
}

Canvas PanelPicture(const PanelClass& p) {
  Canvas c(p.width, p.height);
  c.Paint([&](float, float y) { return Mix(Rgb8(22, 26, 54), Rgb8(8, 10, 24), y / p.height); });
  winqor_assets::DrawMetalRing(c, {3, 3, p.width - 6.f, p.height - 6.f}, 8, 3, Rgb8(200, 210, 235), Rgb8(50, 56, 80));
  if (p.id == 1) {
    // The slot of the player's name, under the name plate's rim (166 x 50 at 25, 50).
    winqor_assets::DrawSlot(c, {26, 51, 164, 48}, 8, Rgb8(10, 14, 34));
    LabelLeft(c, 26, 30, "Player", 15, Rgb8(170, 190, 230));
    LabelLeft(c, 26, 178, "Score", 15, Rgb8(170, 190, 230));
    LabelLeft(c, 26, 300, "Difficulty", 15, Rgb8(170, 190, 230));
    LabelLeft(c, 26, 400, "Letters", 15, Rgb8(170, 190, 230));
    LabelLeft(c, 26, 460, "Power", 15, Rgb8(170, 190, 230));
  } else if (p.id == 2) {
    LabelLeft(c, 18, 62, "Balls", 15, Rgb8(170, 190, 230));
  }
  return c;
}

Canvas ElementPicture(const ElementClass& e, int width, int height, int wall) {
  Canvas c(width + wall, height);
  DrawSpace(c, static_cast<unsigned>(e.id), Colour(e.top), Colour(e.bottom));
  for (int x = 0; x <= width; x += 64) {
    c.PaintArea(x, 0, std::min(width, x + 1), height, [](float, float) { return Rgb8(255, 255, 255, 0.05f); });
  }
  // The field's right wall, between the field and the side panel.
  if (wall > 0) {
    c.PaintArea(width, 0, width + wall, height, [&](float x, float) {
      const float t = (x - width) / wall;
      return Mix(Rgb8(70, 78, 108), Rgb8(24, 28, 48), std::abs(t - 0.35f) * 1.6f);
    });
  }
  return c;
}

Canvas CursorPicture(const CursorClass& k) {
  Canvas c(32, 32);
  std::vector<float> arrow = {1, 1, 1, 24, 7, 18, 12, 29, 16, 27, 11, 17, 19, 17};
  if (k.id == 2) arrow = {8, 1, 12, 1, 12, 12, 24, 14, 24, 28, 8, 28, 3, 16, 8, 14};
  c.FillShape([&](float x, float y) { return winqor_assets::SdPolygon(x, y, arrow) - 1.5f; }, Rgb8(10, 14, 30));
  c.FillShape([&](float x, float y) { return winqor_assets::SdPolygon(x, y, arrow); },
              [](float, float y) { return Mix(Rgb8(255, 255, 255), Rgb8(170, 200, 255), y / 32); });
  return c;
}

namespace {
Canvas ButtonFrame(const FormPicture& p, int frame) {
  Canvas c(p.width, p.height);
  Rgba base = Colour(p.colour);
  if (frame == 0) base = Rgb8(90, 94, 104);
  if (frame == 1) base = Mix(base, Rgb8(255, 255, 255), 0.3f);
  RectF r{2, 2, p.width - 4.f, p.height - 4.f};
  winqor_assets::DrawPlate(c, r, p.height / 3.f, Scaled(base, 1.15f), Scaled(base, 0.5f), Scaled(base, 0.3f), frame == 3);
  winqor_assets::DrawGloss(c, r, p.height / 3.f, frame == 3 ? 0.15f : 0.35f);
  Label(c, p.width / 2.f, static_cast<int>(p.height * 0.68f) + (frame == 3 ? 1 : 0), p.text, p.height * 9 / 20,
        frame == 0 ? Rgb8(170, 170, 176) : Rgb8(255, 255, 255));
  return c;
}

Canvas CheckFrame(const FormPicture& p, int frame) {
  Canvas c(p.width, p.height);
  bool hover = frame == 1 || frame == 3, ticked = frame >= 3;
  float s = p.height - 4.f;
  winqor_assets::DrawSlot(c, {2, 2, s, s}, 5, hover ? Rgb8(30, 40, 80) : Rgb8(12, 16, 36));
  if (ticked) {
    c.FillShape([=](float x, float y) {
      return std::min(winqor_assets::SdSegment(x, y, 7, s / 2 + 2, s / 2, s - 4), winqor_assets::SdSegment(x, y, s / 2, s - 4, s - 3, 6)) - 2.2f;
    }, Colour(p.colour));
  }
  Rgba text = frame == 0 ? Rgb8(120, 120, 128) : hover ? Rgb8(255, 255, 255) : Rgb8(210, 220, 240);
  LabelLeft(c, s + 12, static_cast<int>(p.height * 0.72f), p.text, p.height * 11 / 20, text);
  return c;
}

Canvas TrackFrame(const FormPicture& p, int frame) {
  Canvas c(p.width, p.height);
  float w = static_cast<float>(p.width), h = static_cast<float>(p.height);
  Rgba base = frame == 0 || frame == 1 ? Rgb8(90, 94, 104) : frame == 2 || frame == 3 ? Mix(Colour(p.colour), Rgb8(255, 255, 255), 0.3f)
                                                                                    : Colour(p.colour);
  if (frame <= 5 || frame == 8 || frame == 9) {
    bool left = frame % 2 == 0;
    std::vector<float> tri = left ? std::vector<float>{w - 5, 4, w - 5, h - 4, 5, h / 2} : std::vector<float>{5, 4, 5, h - 4, w - 5, h / 2};
    if (frame >= 8) base = Rgb8(255, 255, 255);
    c.FillShape([&](float x, float y) { return winqor_assets::SdPolygon(x, y, tri); }, base);
  } else if (frame == 10) {
    winqor_assets::DrawSlot(c, {0, h / 2 - 3, w, 6}, 3, Rgb8(12, 16, 36));
  } else if (frame == 11) {
    Disc(c, w / 2, h / 2, h / 2 - 3, Rgb8(255, 255, 255), Colour(p.colour));
  }
  return c;
}

Canvas Badge(const FormPicture& p, bool medal) {
  Canvas c(p.width, p.height);
  Rgba base = Colour(p.colour);
  float cx = p.width / 2.f, cy = p.height / 2.f;
  if (medal) {
    c.FillShape([=](float x, float y) { return std::min(winqor_assets::SdSegment(x, y, cx - 14, 0, cx - 4, 30), winqor_assets::SdSegment(x, y, cx + 14, 0, cx + 4, 30)) - 5; },
                Rgb8(200, 40, 60));
    Disc(c, cx, cy + 10, 32, Mix(base, Rgb8(255, 255, 255), 0.5f), Scaled(base, 0.5f));
    Star(c, cx, cy + 10, 20, 0, WithAlpha(Rgb8(255, 255, 255), 0.35f));
    Label(c, cx, static_cast<int>(cy + 20), p.text, 24, Rgb8(255, 255, 255));
  } else {
    int n = std::atoi(p.text);
    winqor_assets::DrawPlate(c, {8, 8, p.width - 16.f, p.height - 16.f}, 10, Rgb8(40, 60, 110), Rgb8(14, 20, 44), Rgb8(8, 10, 24));
    int chevrons = std::min(6, (n - 1) % 6 + 1);
    for (int k = 0; k < chevrons; ++k) {
      float y = 26.f + k * 9.f;
      c.FillShape([=](float x, float py) {
        return std::min(winqor_assets::SdSegment(x, py, cx - 24, y, cx, y + 8), winqor_assets::SdSegment(x, py, cx, y + 8, cx + 24, y)) - 2.5f;
      }, base);
    }
    for (int k = 0; k < (n - 1) / 6; ++k) Star(c, cx - 20 + k * 20.f, 18, 7, 0, Rgb8(255, 220, 90));
  }
  return c;
}
}  // namespace

Canvas MenuPicture(const FormPicture& p) {
  std::vector<Canvas> frames;
  switch (p.art) {
    case PictureArt::Screen: {
      Canvas c(p.width, p.height);
      DrawSpace(c, static_cast<unsigned>(p.colour), Colour(p.colour), Rgb8(4, 4, 14));
      bool logo = std::string(p.name) == "Form_Logo";
      Label(c, p.width / 2.f, logo ? 300 : 86, p.text, logo ? 96 : 56, Rgb8(255, 214, 100));
      if (logo) Label(c, p.width / 2.f, 360, "press any key", 20, Rgb8(170, 190, 230), false);
      // The menus' widgets stand on a dark glass pane.
      if (!logo && std::string(p.name) != "Form_Main")
        winqor_assets::DrawSlot(c, {36, 114, p.width - 72.f, 474}, 16, Rgb8(10, 12, 30, 0.6f));
      if (std::string(p.name) == "Form_Options") {
        const char* rows[] = {"Up", "Down", "Left", "Right", "Fire and launch", "Launch, special"};
        for (int i = 0; i < 6; ++i) {
          LabelLeft(c, 420, 186 + i * 32, rows[i], 18, Rgb8(200, 210, 240));
          winqor_assets::DrawSlot(c, {594, 166.f + i * 32, 150, 30}, 6, Rgb8(8, 10, 26));
        }
      }
      if (std::string(p.name) == "Form_Help") {
        const char* rows[] = {"Up", "Down", "Left", "Right", "Fire and launch", "Launch, special"};
        for (int i = 0; i < 6; ++i) LabelLeft(c, 60, 166 + i * 28, rows[i], 17, Rgb8(200, 210, 240));
      }
      if (std::string(p.name) == "Form_NewGames") {
        winqor_assets::DrawSlot(c, {56, 156, 248, 36}, 8, Rgb8(10, 14, 30));
        winqor_assets::DrawSlot(c, {56, 340, 300, 196}, 8, Rgb8(10, 14, 30));
      }
      frames.push_back(std::move(c));
      break;
    }
    case PictureArt::Overlay: {
      Canvas c(p.width, p.height);
      DrawPanel(c, {6, 6, p.width - 12.f, p.height - 12.f}, Colour(p.colour));
      if (*p.text) Label(c, p.width / 2.f, 64, p.text, 40, Rgb8(255, 214, 100));
      frames.push_back(std::move(c));
      break;
    }
    case PictureArt::Slot: {
      Canvas c(p.width, p.height);
      winqor_assets::DrawSlot(c, {1, 1, p.width - 2.f, p.height - 2.f}, 8, Colour(p.colour));
      frames.push_back(std::move(c));
      break;
    }
    case PictureArt::Button: case PictureArt::SmallButton:
      for (int f = 0; f < 4; ++f) frames.push_back(ButtonFrame(p, f));
      break;
    case PictureArt::CheckBox:
      for (int f = 0; f < 5; ++f) frames.push_back(CheckFrame(p, f));
      break;
    case PictureArt::TrackBar:
      for (int f = 0; f < 12; ++f) frames.push_back(TrackFrame(p, f));
      break;
    case PictureArt::Icon: {
      Canvas c(p.width, p.height);
      Disc(c, p.width / 2.f, p.height / 2.f, p.width / 2.f - 4, Mix(Colour(p.colour), Rgb8(255, 255, 255), 0.4f), Scaled(Colour(p.colour), 0.45f));
      Label(c, p.width / 2.f, p.height * 2 / 3 + 4, p.text, p.height / 2, Rgb8(255, 255, 255));
      frames.push_back(std::move(c));
      break;
    }
    case PictureArt::Medal: frames.push_back(Badge(p, true)); break;
    case PictureArt::Rank: frames.push_back(Badge(p, false)); break;
    case PictureArt::Plain: {
      Canvas c(p.width, p.height);
      winqor_assets::DrawSlot(c, {1, 1, p.width - 2.f, p.height - 2.f}, 8, Colour(p.colour));
      Label(c, p.width / 2.f, p.height / 2 + 6, p.text, 18, Rgb8(120, 130, 160), false);
      frames.push_back(std::move(c));
      break;
    }
  }
  return Row(frames);
}

Canvas PreviewPicture(const std::string& caption, int width, int height) {
  Canvas c(width, height);
  DrawSpace(c, 7, Rgb8(30, 20, 70), Rgb8(6, 4, 20));
  const unsigned colours[] = {0xe04848, 0xf09030, 0xf0d840, 0x50c858, 0x40c8d8, 0x4070e8};
  // Bricks stand one a map cell, half a cell high.
  const float cell = (width - 24) / 9.f;
  for (int row = 0; row < 4; ++row) {
    for (int col = 0; col < 9; ++col) {
      float x = 12.f + col * cell, y = 14.f + row * cell;
      c.FillShape([=](float px, float py) { return SdRoundRect(px, py, x, y, cell - 2, cell / 2 - 1, 2); }, Colour(colours[row]));
    }
  }
  Disc(c, width / 2.f, height - 46.f, 5, Rgb8(255, 255, 255), Rgb8(150, 180, 255));
  c.FillShape([=](float px, float py) { return SdRoundRect(px, py, width / 2.f - 24, height - 30.f, 48, 8, 4); }, Rgb8(90, 160, 255));
  Label(c, width / 2.f, height - 8, caption, 16, Rgb8(255, 220, 120));
  return c;
}

}  // namespace glendrix_assets
