#pragma once
// Text from a Debian font: the face is found through fontconfig and rendered by FreeType, for
// the labels drawn into pictures and for the glyph strips of the image fonts with their
// description files.
#include <memory>
#include <string>

#include "tools/winqor_assets/canvas.h"

namespace winqor_assets {

// How a text is dressed: a vertical fill gradient, an outline, a drop shadow and a glow.
struct TextStyle {
  Rgba fillTop{1, 1, 1, 1};
  Rgba fillBottom{1, 1, 1, 1};
  float outline = 0;  // pixels; 0 for none
  Rgba outlineColour{0, 0, 0, 0.85f};
  float shadowX = 0, shadowY = 0, shadowBlur = 0;  // no shadow while the colour is transparent
  Rgba shadowColour{0, 0, 0, 0};
  float glow = 0;  // blur of the glow; 0 for none
  Rgba glowColour{1, 1, 1, 0};
};

class FontFace {
 public:
  // The font fontconfig picks for `family` and `style` ("DejaVu Sans", "Bold"); none, with the
  // reason in `error`, when no font of that family is installed.
  static std::unique_ptr<FontFace> Open(const std::string& family, const std::string& style,
                                        std::string* error);
  ~FontFace();
  FontFace(const FontFace&) = delete;
  FontFace& operator=(const FontFace&) = delete;

  int Ascender(int pixelSize);   // pixels above the baseline
  int Descender(int pixelSize);  // pixels below it (positive)
  float Advance(unsigned char ch, int pixelSize);
  float MeasureText(const std::string& text, int pixelSize);

  // White glyph coverage of `text` with the pen starting at (x, baseline) on `canvas`.
  void DrawMask(Canvas& canvas, float x, int baseline, const std::string& text, int pixelSize);

  // The text in the style on a transparent picture with `pad` pixels around the line box; the
  // baseline lies at pad + Ascender.
  Canvas Styled(const std::string& text, int pixelSize, const TextStyle& style, int pad);
  // Draws the styled text with its line box centred on (cx, baseline).
  void DrawCentred(Canvas& canvas, float cx, int baseline, const std::string& text, int pixelSize,
                   const TextStyle& style);

 private:
  FontFace() = default;
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// The style applied to a white text mask (pixels of `mask` hold the coverage as alpha).
Canvas ApplyTextStyle(const Canvas& mask, const TextStyle& style, int textTop, int textBottom);

// A glyph strip for the image fonts and its description file ("space-width ascent" then
// "character width" pairs for the printable characters 33..126).
struct FontStrip {
  Canvas strip;
  std::string description;
};
FontStrip MakeFontStrip(FontFace& face, int pixelSize, const TextStyle& style, int pad, int tighten);

// The width of `text` drawn with a strip of this description, as the game's image font measures
// it (a character without a glyph counts 0).
int MeasureStripText(const std::string& description, const std::string& text);

}  // namespace winqor_assets
