#include "engine/widgets/text_render.h"

#include <cmath>

#include "engine/util/geometry.h"

namespace gp {
namespace {

int Channel(TColor colour, int shift) { return (colour >> shift) & 0xFF; }

TTextAlign AlignOf(TGPAlignment alignment) {
  switch (alignment) {
    case TGPAlignment::gaRightJustify: return TTextAlign::kRight;
    case TGPAlignment::gaCenter: return TTextAlign::kCenter;
    default: return TTextAlign::kLeft;
  }
}

}  // namespace

void RenderTextCopies(IWidgetSurface& surface, TGPFont& font, const std::string& text, int width, int height,
                      TGPAlignment alignment) {
  surface.Fill(0);
  const int copies = font.Copies;
  if (copies <= 0) return;
  int steps[3];
  for (int i = 0; i < 3; ++i) {
    steps[i] = static_cast<int>(
        RoundEven(static_cast<double>(Channel(font.ColorBackground, 8 * i) - Channel(font.ColorFront, 8 * i)) / copies));
  }
  const int32_t baseSize = font.Size();
  TRect r{0, 0, width, height};
  for (int k = 1; k <= copies; ++k) {
    const bool up = font.CopiesDirection == TCopiesDirection::cdUp;
    const int a = up ? k : copies - k;
    const int n = up ? k - 1 : a;
    TColor colour = 0;
    for (int i = 0; i < 3; ++i) colour |= ((Channel(font.ColorFront, 8 * i) + n * steps[i]) & 0xFF) << (8 * i);
    if (alignment != TGPAlignment::gaNo) {
      const int dx = static_cast<int>(RoundEven(a * font.DX));
      const int dy = static_cast<int>(RoundEven(a * font.DY));
      r = TRect{r.left + dx, r.top + dy, r.right + dx, r.bottom + dy};
    }
    if (font.DSize != 0) font.SetSize(static_cast<int32_t>(RoundEven(((a - 1) * font.DSize + 1) * baseSize)));
    surface.DrawText(font, text, r, colour, AlignOf(alignment), true);
  }
  if (font.Size() != baseSize) font.SetSize(baseSize);
}

}  // namespace gp
