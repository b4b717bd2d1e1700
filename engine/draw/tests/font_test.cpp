// TGPFont: the name rule, the shared font cache, the published properties and drawing text.
#include <gtest/gtest.h>

#include "engine/draw/font.h"
#include "engine/draw/surface.h"

namespace gp {
namespace {

// The bounds of the pixels equal to `pixel`; left > right when there are none.
TRect InkBounds(const TDirectDrawSurface& s, uint32_t pixel) {
  TRect r{s.Width(), s.Height(), -1, -1};
  for (int y = 0; y < s.Height(); ++y)
    for (int x = 0; x < s.Width(); ++x)
      if (s.Pixel(x, y) == pixel) {
        r.left = std::min(r.left, x), r.top = std::min(r.top, y);
        r.right = std::max(r.right, x), r.bottom = std::max(r.bottom, y);
      }
  return r;
}

TGPFont Sans(int size) {
  TGPFont f;
  f.SetName("DejaVu Sans");
  f.SetSize(size);
  return f;
}

TEST(Font, NamesAreUpperCasedAndCut) {
  TGPFont f;
  f.SetName("abcdefghijklmnopqrstuvwxyzabcdefghijklmn");
  EXPECT_EQ(f.Name(), "ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEF");
  EXPECT_EQ(f.Name().size(), 32u);
  EXPECT_EQ(f.Size(), 14);
  EXPECT_EQ(f.PixelHeight(), 19);  // 14 points at 96 dpi
  f.Height = -12;
  EXPECT_EQ(f.PixelHeight(), 12);
}

TEST(Font, EqualFontsShareOneOpenedFont) {
  FontCache().Clear();
  TGPFont a = Sans(12), b = Sans(12);
  b.SetStyle(fsBold);
  b.SetStyle(0);
  ASSERT_NE(a.GetHandle(), nullptr);
  EXPECT_EQ(a.GetHandle(), b.GetHandle());
  EXPECT_EQ(FontCache().Count(), 1u);
  b.SetSize(20);  // drops the cached font: another one is opened
  EXPECT_NE(b.GetHandle(), a.GetHandle());
  EXPECT_EQ(FontCache().Count(), 2u);
  b.SetSize(12);
  EXPECT_EQ(b.GetHandle(), a.GetHandle());
  FontCache().Clear();
  EXPECT_NE(a.GetHandle(), nullptr);  // opened again, not the closed one
  EXPECT_EQ(FontCache().Count(), 1u);
  FontCache().Clear();
}

TEST(Font, PublishedPropertiesInOrderWithDefaults) {
  const reflect::ClassInfo& info = TGPFont::StaticClass();
  std::vector<std::string> names;
  for (const auto& p : info.properties) names.push_back(p.name);
  EXPECT_EQ(names, (std::vector<std::string>{"Name", "Size", "Style", "CharSet", "Copies", "CopiesDirection", "DX",
                                             "DY", "Rotated", "DSize", "ColorFront", "ColorBackground",
                                             "Direction"}));
  TGPFont f;
  EXPECT_EQ(f.ColorFront, RGBColor(0, 255, 0));
  EXPECT_EQ(f.ColorBackground, RGBColor(0, 0, 255));
  EXPECT_EQ(f.Copies, 1);
  info.FindProperty("name")->setStr(f, "arial");
  EXPECT_EQ(f.Name(), "ARIAL");
  reflect::SetOrdProp(f, *info.FindProperty("Style"), fsItalic | fsUnderline);
  EXPECT_EQ(f.Style(), fsItalic | fsUnderline);
  RegisterFontClass();
  EXPECT_EQ(reflect::FindClass("TGPFont"), &info);
}

TEST(Font, DrawsAlignedBrokenAndRotatedText) {
  TGPFont font = Sans(12);
  TDirectDrawSurface s(nullptr);
  s.SetSize(200, 200);
  const uint32_t red = 0xFF0000;
  const TRect box{50, 50, 150, 150};
  const int height = font.DrawText(s, "Hi", box, RGBColor(255, 0, 0), TTextAlign::kLeft);
  ASSERT_GT(height, 0);
  const TRect left = InkBounds(s, red);
  EXPECT_GE(left.left, 50);
  EXPECT_LT(left.left, 60);
  EXPECT_GE(left.top, 50);

  s.Fill(0);
  font.DrawText(s, "Hi", box, RGBColor(255, 0, 0), TTextAlign::kRight);
  const TRect right = InkBounds(s, red);
  EXPECT_LE(right.right, 149);
  EXPECT_GT(right.right, 140);

  // Word breaking: two words that do not fit one line take two.
  s.Fill(0);
  const int two = font.DrawText(s, "Wide Words", TRect{0, 0, 60, 100}, RGBColor(255, 0, 0), TTextAlign::kLeft);
  EXPECT_EQ(two, 2 * height);
  EXPECT_LE(InkBounds(s, red).right, 59);  // clipped to the rectangle

  // Turned a quarter counter-clockwise: the text runs up from the corner.
  s.Fill(0);
  font.Rotated = 90;
  font.DrawText(s, "Hello", box, RGBColor(255, 0, 0), TTextAlign::kLeft, false);
  const TRect turned = InkBounds(s, red);
  EXPECT_LT(turned.top, 50);
  EXPECT_GE(turned.left, 50);
  EXPECT_LT(turned.right - turned.left, turned.bottom - turned.top);

  EXPECT_GT(font.TextExtent("WWW").x, font.TextExtent("i").x);
}

}  // namespace
}  // namespace gp
