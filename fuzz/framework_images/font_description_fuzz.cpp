#include <cstdlib>
#include <string_view>

#include "framework/fonts/image_font_description.h"

// Whatever the text, every glyph lies within the strip bounds the reader promises.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto font = Vexa::ParseImageFontDescription(std::string_view(reinterpret_cast<const char*>(data), size), 24);
  if (font.ascent < -Vexa::kMaxFontAscent || font.ascent > Vexa::kMaxFontAscent) std::abort();
  for (int c = 0; c < 256; ++c) {
    const int width = font.glyphWidth[c];
    const int x = font.glyphX[c];
    if (width < 0 || width > Vexa::kMaxGlyphWidth) std::abort();
    if (x < -1 || (x >= 0 && static_cast<long long>(x) + width > Vexa::kMaxStripWidth)) std::abort();
  }
  return 0;
}
