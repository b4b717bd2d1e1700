#pragma once
// The drawing context handed to every draw operation: a destination image, a translation, a clip
// rectangle, a colour, a font, a draw mode and an image-tinting flag. Copies are cheap and share the
// image and the font (neither is owned).
#include <memory>
#include <string>

#include "framework/graphics/blend_mode.h"
#include "framework/graphics/color.h"
#include "framework/graphics/geometry.h"

namespace Vexa {

class Font;
class Image;

class Graphics {
 public:
  // Draws into `image`; a null image stands for an empty one of size 0 x 0.
  explicit Graphics(Image* image = nullptr);
  Graphics(const Graphics& other) = default;
  Graphics& operator=(const Graphics& other) = default;
  virtual ~Graphics() = default;

  std::unique_ptr<Graphics> Clone() const { return std::make_unique<Graphics>(*this); }

  Image* GetDestImage() const { return destImage_; }

  void SetFont(Font* font) { font_ = font; }
  Font* GetFont() const { return font_; }
  void SetColor(const Color& color) { color_ = color; }
  Color& GetColor() { return color_; }
  const Color& GetColor() const { return color_; }
  void SetBlendMode(int mode) { blendMode_ = mode; }
  int GetBlendMode() const { return blendMode_; }
  void SetImageTinting(bool tint) { tintImages_ = tint; }
  bool GetImageTinting() const { return tintImages_; }

  void Translate(int dx, int dy) {
    transX_ += dx;
    transY_ += dy;
  }
  int GetTransX() const { return transX_; }
  int GetTransY() const { return transY_; }

  // The clip, in destination coordinates.
  const Rect& GetClipRect() const { return clipRect_; }
  void NarrowClip(int x, int y, int width, int height);
  void NarrowClip(const Rect& r) { NarrowClip(r.x, r.y, r.width, r.height); }

  void FillRect(int x, int y, int width, int height);
  void FillRect(const Rect& r) { FillRect(r.x, r.y, r.width, r.height); }
  // A one-pixel outline covering x .. x + width and y .. y + height.
  void DrawRect(int x, int y, int width, int height);
  void DrawRect(const Rect& r) { DrawRect(r.x, r.y, r.width, r.height); }
  void DrawLine(int x1, int y1, int x2, int y2);
  // Text with its baseline at y, in the current font and colour.
  void DrawString(int x, int y, const std::string& text);
  void DrawImage(Image* image, int x, int y);
  void DrawImageRect(Image* image, int x, int y, const Rect& source);
  void DrawImageStretched(Image* image, const Rect& dest, const Rect& source);
  // A frame built from the image's 3 x 3 cells: corners as they are, edges and centre tiled.
  void DrawNineGrid(const Rect& rect, Image* image);

 private:
  const Color& ImageColor() const { return tintImages_ ? color_ : Color::White; }

  Image* destImage_;
  int transX_ = 0;
  int transY_ = 0;
  Rect clipRect_;
  Color color_;
  Font* font_ = nullptr;
  int blendMode_ = BLENDMODE_NORMAL;
  bool tintImages_ = false;
};

}  // namespace Vexa
