#pragma once
// An RGBA colour of four ints (each meant to lie in 0..255, never clamped) and its packed form:
// red in bits 0-7, green 8-15, blue 16-23, alpha 24-31, the layout of a memory image's pixel.
#include <cstdint>

namespace Vexa {

struct Color {
  int red = 0;
  int green = 0;
  int blue = 0;
  int alpha = 255;

  // Opaque black.
  constexpr Color() = default;
  constexpr explicit Color(uint32_t packed)
      : red(static_cast<int>(packed & 0xFF)),
        green(static_cast<int>((packed >> 8) & 0xFF)),
        blue(static_cast<int>((packed >> 16) & 0xFF)),
        alpha(static_cast<int>(packed >> 24)) {}
  constexpr Color(int r, int g, int b) : red(r), green(g), blue(b), alpha(255) {}
  constexpr Color(int r, int g, int b, int a) : red(r), green(g), blue(b), alpha(a) {}
  // Red, green and blue from three bytes in that order; opaque.
  constexpr explicit Color(const unsigned char* rgb) : red(rgb[0]), green(rgb[1]), blue(rgb[2]), alpha(255) {}

  // Copies keep all four fields; the opaque form of another colour is asked for by name.
  constexpr Color(const Color&) = default;
  constexpr Color& operator=(const Color&) = default;
  static constexpr Color Opaque(const Color& c) { return Color(c.red, c.green, c.blue, 255); }

  constexpr int GetRed() const { return red; }
  constexpr int GetGreen() const { return green; }
  constexpr int GetBlue() const { return blue; }
  constexpr int GetAlpha() const { return alpha; }

  // The packed 32-bit form (each field cut to its low byte).
  constexpr uint32_t ToPacked() const {
    return (static_cast<uint32_t>(red) & 0xFF) | (static_cast<uint32_t>(green) & 0xFF) << 8 |
           (static_cast<uint32_t>(blue) & 0xFF) << 16 | (static_cast<uint32_t>(alpha) & 0xFF) << 24;
  }

  friend constexpr bool operator==(const Color&, const Color&) = default;

  static const Color Black;
  // The neutral colour of image drawing: images drawn with it are drawn untinted.
  static const Color White;
};

inline constexpr Color Color::Black{0, 0, 0, 255};
inline constexpr Color Color::White{255, 255, 255, 255};

}  // namespace Vexa
