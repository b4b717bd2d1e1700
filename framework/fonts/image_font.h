#pragma once
// A font drawn from a horizontal strip picture of glyphs, laid out by a description file
// (image_font_description.h). Every glyph spans the whole strip height. The strip is not owned
// and must outlive the font.
#include <memory>
#include <string>

#include "framework/fonts/image_font_description.h"
#include "framework/graphics/font.h"

namespace Vexa {

class Image;

class ImageFont : public Font {
 public:
  // Height and ascent start as the strip's height; then the description file (name resolved by
  // the platform layer) is read. A missing file leaves a font that measures every text as 0 and
  // draws nothing.
  ImageFont(Image* strip, const std::string& descriptionFile);
  ImageFont(const ImageFont& other) = default;
  // The metrics and glyph layout of `other`, drawn from `strip` (a recoloured or faded copy).
  ImageFont(const ImageFont& other, Image* strip);

  int MeasureWidth(const std::string& text) const override;
  // Draws each glyph in the graphics' colour (tinting is on while the text is drawn) within the
  // graphics' clip; the colour and clip arguments are not used.
  void DrawString(Graphics& g, int x, int y, const std::string& text, const Color& color,
                  const Rect& clip) const override;
  std::unique_ptr<Font> Duplicate() const override;

  // The character drawn for `c`: itself when it has a width, else its lower-case form, else its
  // upper-case form when that has one, else itself.
  unsigned char MapChar(unsigned char c) const;
  int GlyphX(unsigned char c) const { return layout_.glyphX[c]; }
  int CharWidth(unsigned char c) const { return layout_.glyphWidth[c]; }
  Image* GetImage() const { return image_; }

 private:
  Image* image_;
  ImageFontDescription layout_;
};

}  // namespace Vexa
