#include "framework/fonts/image_font_description.h"

#include <cstdint>
#include <locale>
#include <sstream>
#include <string>

namespace Vexa {

ImageFontDescription ParseImageFontDescription(std::string_view text, int defaultAscent) {
  ImageFontDescription font(defaultAscent);
  std::istringstream in{std::string(text)};
  in.imbue(std::locale::classic());

  int spaceWidth = 0;
  if (!(in >> spaceWidth) || spaceWidth < 0 || spaceWidth > kMaxGlyphWidth) return font;
  font.glyphWidth[' '] = spaceWidth;

  int ascent = 0;
  if (!(in >> ascent) || ascent < -kMaxFontAscent || ascent > kMaxFontAscent) return font;
  font.ascent = ascent;

  int64_t x = 0;
  char character = 0;
  int width = 0;
  while (in >> character >> width) {
    if (width < 0 || width > kMaxGlyphWidth || x + width > kMaxStripWidth) break;
    const unsigned char index = static_cast<unsigned char>(character);
    font.glyphX[index] = static_cast<int>(x);
    font.glyphWidth[index] = width;
    x += width;
  }
  return font;
}

}  // namespace Vexa
