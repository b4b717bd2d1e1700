#pragma once
// The font description of the in-game widgets, with its published properties, and its text
// drawing onto a surface. Fonts with equal name, size, style and character set share one opened
// font (font_cache.h).
//
//   TGPFont font;
//   font.SetName("Arial");
//   font.SetSize(12);
//   font.DrawText(surface, "Score", TRect{0, 0, 100, 40}, font.ColorFront, TTextAlign::kCenter);
#include <cstdint>
#include <string>

#include "engine/draw/font_cache.h"
#include "engine/draw/pixel_format.h"
#include "engine/reflect/reflect.h"
#include "engine/util/geometry.h"

namespace gp {

class TDirectDrawSurface;

enum TFontStyle : uint8_t { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };
enum class TCopiesDirection : uint8_t { cdDown, cdUp };
// Horizontal placement of each line inside the text rectangle.
enum class TTextAlign : uint8_t { kLeft, kRight, kCenter };

class TGPFont : public reflect::Reflected {
 public:
  static constexpr size_t kMaxNameLength = 32;

  TGPFont() = default;
  TGPFont(const TGPFont& other);
  TGPFont& operator=(const TGPFont& other);

  // Setting Name, Size, Style or CharSet drops the cached font.
  const std::string& Name() const { return name_; }
  void SetName(const std::string& name);  // kept upper-cased, at most 32 characters
  int32_t Size() const { return size_; }
  void SetSize(int32_t size);
  uint8_t Style() const { return style_; }
  void SetStyle(uint8_t style);
  uint8_t CharSet() const { return charSet_; }
  void SetCharSet(uint8_t charSet);

  uint8_t Copies = 1;
  TCopiesDirection CopiesDirection = TCopiesDirection::cdDown;
  float DX = 0, DY = 0;
  float Rotated = 0;  // degrees, counter-clockwise
  float DSize = 0;
  int32_t ColorFront = RGBColor(0, 255, 0);
  int32_t ColorBackground = RGBColor(0, 0, 255);
  float Direction = 0;

  // Not published: the em height in pixels the font is opened with (0: Size points at 96 dpi),
  // the width (unused by the font files) and the pitch (0 default, 1 variable, 2 fixed).
  int32_t Height = 0;
  int32_t Width = 0;
  uint8_t Pitch = 0;

  // The shared opened font for the current description; nullptr when no font file matches.
  TFontHandle* GetHandle();
  TFontKey Key() const;
  int PixelHeight() const;

  // Draws text (bytes in the archive's code page) into `rect` of the surface in one colour, with
  // a transparent background: lines broken at words to fit the width when `wordBreak`, at line
  // breaks always; tabs expanded; each line placed by `align`; rotated by Rotated degrees about
  // the rectangle's top-left corner. Unrotated text is clipped to the rectangle. Returns the
  // height of the text drawn (0 when there is no font).
  int DrawText(TDirectDrawSurface& target, const std::string& text, const TRect& rect, TColor colour,
               TTextAlign align, bool wordBreak = true);
  // Width and height of one line of text.
  TPoint TextExtent(const std::string& text);

  static const reflect::ClassInfo& StaticClass();
  const reflect::ClassInfo& Class() const override { return StaticClass(); }

 private:
  std::string name_;
  int32_t size_ = 14;
  uint8_t style_ = 0;
  uint8_t charSet_ = 0;
  TFontHandle* handle_ = nullptr;
  uint32_t generation_ = 0;  // the cache's generation when handle_ was taken
};

// Registers TGPFont for creation by name (idempotent).
void RegisterFontClass();

}  // namespace gp
