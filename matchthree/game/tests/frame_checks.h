#pragma once
// What a drawn frame must show, as checks a broken frame fails: not one flat colour, gems of many
// colours in the board's opening, and the score's light-blue digits in the score window.
#include <algorithm>
#include <array>
#include <cstdint>

#include "matchthree/game/tests/game_fixture.h"

namespace winqor::testing {

struct Hsv {
  float h, s, v;
};

inline Hsv ToHsv(uint32_t p) {
  const float r = (p & 0xFF) / 255.f, g = ((p >> 8) & 0xFF) / 255.f, b = ((p >> 16) & 0xFF) / 255.f;
  const float mx = std::max({r, g, b}), mn = std::min({r, g, b}), d = mx - mn;
  float h = 0;
  if (d > 0) {
    if (mx == r) h = (g - b) / d / 6.f;
    else if (mx == g) h = ((b - r) / d + 2) / 6.f;
    else h = ((r - g) / d + 4) / 6.f;
    if (h < 0) h += 1;
  }
  return {h, mx > 0 ? d / mx : 0, mx};
}

// True when every pixel has (nearly) the colour of the first one: a blank or black frame.
inline bool IsFlat(const Frame& f) {
  const uint32_t first = f.pixels.empty() ? 0 : f.pixels[0] & 0xFFFFFF;
  return std::all_of(f.pixels.begin(), f.pixels.end(), [&](uint32_t p) {
    for (int k = 0; k < 3; ++k) {
      if (std::abs(static_cast<int>((p >> (8 * k)) & 0xFF) - static_cast<int>((first >> (8 * k)) & 0xFF)) > 8)
        return false;
    }
    return true;
  });
}

// How many of six hue families show with vivid pixels inside the board's opening;
// the level background alone is dull and shows none, a board of gems shows most.
inline int GemHuesInBoard(const Frame& f) {
  std::array<int, 6> counts{};
  for (int y = 16; y < 422; ++y) {
    for (int x = 203; x < 609; ++x) {
      const Hsv c = ToHsv(f.At(x, y));
      if (c.s > 0.55f && c.v > 0.5f) ++counts[static_cast<size_t>(std::min(5, static_cast<int>(c.h * 6 + 0.5f) % 6))];
    }
  }
  return static_cast<int>(std::count_if(counts.begin(), counts.end(), [](int n) { return n >= 60; }));
}

// Light-blue digit pixels in the score window (the score is drawn at baseline 106 around x 93).
inline int ScorePixels(const Frame& f) {
  int n = 0;
  for (int y = 80; y < 112; ++y) {
    for (int x = 20; x < 166; ++x) {
      const uint32_t p = f.At(x, y);
      const int r = p & 0xFF, g = (p >> 8) & 0xFF, b = (p >> 16) & 0xFF;
      if (b > 170 && g > 150 && r > 100) ++n;
    }
  }
  return n;
}

// Where the dark (text) pixels of a rectangle lie: their count and the outermost columns.
struct InkExtent {
  int count = 0, left = 1 << 30, right = -1;
};
inline InkExtent DarkInk(const Frame& f, int x0, int y0, int w, int h) {
  InkExtent ink;
  for (int y = y0; y < y0 + h; ++y) {
    for (int x = x0; x < x0 + w; ++x) {
      const uint32_t p = f.At(x, y);
      if ((p & 0xFF) < 70 && ((p >> 8) & 0xFF) < 70 && ((p >> 16) & 0xFF) < 70) {
        ++ink.count;
        ink.left = std::min(ink.left, x);
        ink.right = std::max(ink.right, x);
      }
    }
  }
  return ink;
}

}  // namespace winqor::testing
