#pragma once
// The description of an image font's glyph strip: a small text file of whitespace-separated items.
//   space-width ascent { character width }...
// The glyphs lie in the strip from x 0 in the order of the pairs, without gaps; each pair gives
// its character the current x and its width, and x advances by the width. A character listed
// twice keeps its last place and width, x still advancing past both. The space gets a width but
// no glyph.
#include <array>
#include <string_view>

namespace Vexa {

// Numbers outside these bounds end the description where they stand (what was read stays).
constexpr int kMaxGlyphWidth = 4096;
constexpr int kMaxFontAscent = 4096;
constexpr int kMaxStripWidth = 1 << 24;

struct ImageFontDescription {
  int ascent = 0;
  // Per byte value: the glyph's x in the strip, or -1 without a glyph.
  std::array<int, 256> glyphX;
  // Per byte value: advance and glyph width in pixels, 0 for an unknown character.
  std::array<int, 256> glyphWidth;

  // No glyphs, every width 0.
  explicit ImageFontDescription(int ascent_ = 0) : ascent(ascent_) {
    glyphX.fill(-1);
    glyphWidth.fill(0);
  }
};

// Reads the items of `text` over an empty description whose ascent is `defaultAscent`. A short or
// malformed text keeps what was read before the first item that is missing or unreadable.
ImageFontDescription ParseImageFontDescription(std::string_view text, int defaultAscent);

}  // namespace Vexa
