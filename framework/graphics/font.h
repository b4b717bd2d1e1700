#pragma once
// The abstract font: metrics, measuring and drawing a string through a Graphics. Image fonts and
// system fonts derive from it.
#include <memory>
#include <string>

#include "framework/graphics/color.h"
#include "framework/graphics/geometry.h"

namespace Vexa {

class Graphics;

class Font {
 public:
  Font() = default;
  Font(const Font& other) = default;
  Font& operator=(const Font&) = delete;
  virtual ~Font() = default;

  // Pixels above the baseline.
  virtual int GetAscent() const { return ascent_; }
  // Pixels below the baseline: height - ascent.
  virtual int GetDescent() const { return height_ - ascent_; }
  // The whole line height.
  virtual int GetHeight() const { return height_; }
  // Width of the text in pixels (bytes in the game's 8-bit code page).
  virtual int MeasureWidth(const std::string& text) const { (void)text; return 0; }
  virtual int GlyphWidth(char c) const { return MeasureWidth(std::string(1, c)); }
  // Draws the text with its baseline at y; the font applies the graphics' translation itself.
  virtual void DrawString(Graphics& g, int x, int y, const std::string& text, const Color& color,
                          const Rect& clip) const {
    (void)g, (void)x, (void)y, (void)text, (void)color, (void)clip;
  }
  // A copy on the heap, owned by the caller.
  virtual std::unique_ptr<Font> Duplicate() const = 0;

 protected:
  int ascent_ = 0;
  int height_ = 0;
};

}  // namespace Vexa
