#include "tools/winqor_assets/gem_art.h"

#include <cmath>

namespace winqor_assets {
namespace {

constexpr float kPi = 3.14159265358979f;

struct GemCut {
  int sides;          // corners of the outline
  float startDeg;     // angle of the first corner (0 = right, 90 = down)
  float radius;       // corner radius of the outline, in board pixels
  float clipRadius;   // the outline is also cut by this circle (rounds the corners)
  float aspect;       // width / height of the outline
  float table;        // size of the flat top facet, 0..1 of the outline
  bool dome;          // rounded like a cabochon
  Rgba colour;
};

const GemCut kCuts[kGemColours] = {
    {4, 45, 28.5f, 23.0f, 1.00f, 0.55f, false, Rgb8(232, 28, 48)},     // red: cushion square
    {6, 0, 23.5f, 99.0f, 1.00f, 0.52f, false, Rgb8(255, 132, 18)},     // orange: hexagon
    {4, 90, 26.0f, 99.0f, 0.82f, 0.45f, false, Rgb8(255, 214, 24)},    // yellow: rhombus
    {8, 22.5f, 23.0f, 99.0f, 1.00f, 0.56f, false, Rgb8(40, 205, 70)},  // green: octagon
    {3, 90, 29.0f, 22.5f, 1.00f, 0.42f, false, Rgb8(36, 110, 255)},    // blue: rounded trillion
    {8, 0, 23.0f, 21.5f, 1.00f, 0.50f, true, Rgb8(186, 56, 235)},      // purple: faceted orb
    {10, -90, 23.0f, 22.5f, 1.00f, 0.50f, false, Rgb8(226, 232, 246)},  // white: round brilliant
};

struct Vec3 {
  float x, y, z;
};

Vec3 Normalised(Vec3 v) {
  const float l = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
  return {v.x / l, v.y / l, v.z / l};
}

float Dot(const Vec3& a, const Vec3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

float Hash01(int a, int b, int c) {
  uint32_t h = static_cast<uint32_t>(a) * 73856093u ^ static_cast<uint32_t>(b) * 19349663u ^
               static_cast<uint32_t>(c) * 83492791u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return static_cast<float>((h ^ (h >> 16)) & 0xFFFF) / 65535.f;
}

struct Sample {
  bool inside = false;
  float edge = 0;  // 0 at the centre, 1 on the outline
  Rgba colour;
};

// The gem's colour at (u, v), board pixels from its centre, turned by `angle`.
Sample ShadeGem(const GemCut& cut, int colourIndex, float u, float v, float angle) {
  Sample out;
  const float ca = std::cos(angle), sa = std::sin(angle);
  // Into the cut's own frame.
  float lu = u * ca + v * sa;
  const float lv = -u * sa + v * ca;
  lu /= cut.aspect;
  const float r = std::hypot(lu, lv);
  const float sector = 2 * kPi / cut.sides;
  const float start = cut.startDeg * kPi / 180;
  float rel = std::atan2(lv, lu) - start;
  rel -= std::floor(rel / (2 * kPi)) * 2 * kPi;
  const int k = static_cast<int>(rel / sector) % cut.sides;
  const float f = rel / sector - std::floor(rel / sector);
  const float mid = start + (k + 0.5f) * sector;
  const float apothem = cut.radius * std::cos(sector / 2);
  const float s = (lu * std::cos(mid) + lv * std::sin(mid)) / apothem;
  const float c = r / cut.clipRadius;
  if (s > 1 || c > 1) return out;
  out.inside = true;
  out.edge = std::max(s, c);

  // The facet's normal in the cut's frame.
  Vec3 n{0, 0, 1};
  int facet = 0;
  if (s > cut.table) {
    const bool outer = s > (cut.table + 1) / 2;
    const bool firstHalf = f < 0.5f;
    const float tilt = (outer ? 46.f : 24.f) * kPi / 180;
    const float dir = mid + (firstHalf ? -0.32f : 0.32f) * sector / 2;
    n = {std::cos(dir) * std::sin(tilt), std::sin(dir) * std::sin(tilt), std::cos(tilt)};
    facet = 1 + k * 4 + (outer ? 2 : 0) + (firstHalf ? 0 : 1);
  }
  if (cut.dome) {
    const float rr = std::min(0.97f, r / cut.clipRadius);
    const Vec3 sphere{lu / cut.clipRadius, lv / cut.clipRadius, std::sqrt(1 - rr * rr)};
    n = Normalised({n.x * 0.45f + sphere.x * 0.55f, n.y * 0.45f + sphere.y * 0.55f, n.z * 0.45f + sphere.z * 0.55f});
  }
  // Back to the screen: undo the aspect's squeeze of the normal, then the turn.
  n = Normalised({n.x / cut.aspect, n.y, n.z});
  const Vec3 sn{n.x * ca - n.y * sa, n.x * sa + n.y * ca, n.z};

  const Vec3 light = Normalised({-0.55f, -0.8f, 0.95f});
  const Vec3 half = Normalised({light.x, light.y, light.z + 1});
  const float diffuse = std::max(0.f, Dot(sn, light));
  const float specular = std::pow(std::max(0.f, Dot(sn, half)), 36.f);
  const float jitter = (Hash01(facet, colourIndex, 7) - 0.5f) * 0.22f;
  float lightness = 0.22f + 0.95f * diffuse + jitter;
  // The table glows softly from the upper left, like light inside the stone.
  if (facet == 0) lightness += 0.18f * (1 - Clamp01((u + v + 30) / 60));
  Rgba col = Scaled(cut.colour, lightness);
  const float white = specular * 0.95f + (facet == 0 ? 0.04f : 0);
  col.r += white, col.g += white, col.b += white;
  // A darker rim gives the outline.
  const float rim = SmoothStep(0.9f, 1.0f, out.edge);
  col = Mix(col, Scaled(cut.colour, 0.35f), rim * 0.75f);
  col.a = 1;
  out.colour = col;
  return out;
}

float TurnAngle(const GemCut& cut, int turn) {
  const int symmetry = cut.aspect != 1.f ? 2 : cut.sides;
  return (2 * kPi / symmetry) * static_cast<float>(turn) / kGemFrames;
}

}  // namespace

Canvas RenderGem(int colour, int turn, int glowFrame, int size) {
  const GemCut& cut = kCuts[colour % kGemColours];
  const float scale = size / 49.f;
  const float centre = size / 2.f;
  const float angle = TurnAngle(cut, turn);
  const bool glowing = glowFrame >= 0;
  const float phase = glowing ? static_cast<float>(glowFrame) / kGemFrames : 0;

  Canvas body(size, size);
  body.Paint(
      [&](float x, float y) {
        const float u = (x - centre) / scale, v = (y - centre) / scale;
        Sample s = ShadeGem(cut, colour, u, v, angle);
        if (!s.inside) return Rgba{0, 0, 0, 0};
        Rgba c = s.colour;
        if (glowing) {
          const float pulse = 1.18f + 0.1f * std::sin(2 * kPi * phase);
          c = Scaled(c, pulse);
          // A band of light sweeps across the stone once per glow cycle.
          const float along = (u - v) / 34.f;
          const float band = std::exp(-std::pow((along - (phase * 2.8f - 1.4f)) / 0.22f, 2.f));
          const float add = 0.1f + 0.5f * band;
          c.r += add, c.g += add, c.b += add;
        }
        return c;
      },
      4);

  // A small four-pointed glint on the upper left of the stone.
  const float gx = centre - 8 * scale, gy = centre - 9 * scale;
  body.Paint([&](float x, float y) {
    const float dx = std::fabs(x - gx) / scale, dy = std::fabs(y - gy) / scale;
    const float star = std::max(0.f, 1 - dx * dy * 0.9f - (dx + dy) * 0.18f);
    const float core = std::exp(-(dx * dx + dy * dy) / 3.f);
    const float a = Clamp01(std::max(star * 0.8f, core)) * body.At(static_cast<int>(x), static_cast<int>(y)).a;
    return Rgba{1, 1, 1, a * (glowing ? 1.f : 0.85f)};
  });

  Canvas out(size, size);
  if (glowing) {
    const Rgba halo = Mix(cut.colour, {1, 1, 1, 1}, 0.45f);
    Canvas glow = body.Dilated(1.5f * scale, WithAlpha(halo, 0.9f));
    glow.Blur(2.2f * scale);
    out.Draw(glow, 0, 0);
  } else {
    Canvas shadow = body.Silhouette({0, 0, 0, 0.5f});
    shadow.Blur(1.4f * scale);
    out.Draw(shadow, static_cast<int>(std::lround(1.0f * scale)), static_cast<int>(std::lround(2.0f * scale)));
  }
  out.Draw(body, 0, 0);
  return out;
}

Canvas MakeGemSheet() {
  Canvas sheet(780, 104 * kGemColours);
  for (int c = 0; c < kGemColours; ++c) {
    for (int j = 0; j < kGemFrames; ++j) {
      sheet.Draw(RenderGem(c, j, -1), 2 + 52 * j, 104 * c);
      sheet.Draw(RenderGem(c, 0, j), 2 + 52 * j, 104 * c + 52);
    }
  }
  return sheet;
}

}  // namespace winqor_assets
