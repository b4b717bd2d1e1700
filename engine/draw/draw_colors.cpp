#include "engine/draw/draw_colors.h"

namespace gp {

TDrawColors::TDrawColors()
    : black(RGBColor(0, 0, 0)),
      maroon(RGBColor(128, 0, 0)),
      green(RGBColor(0, 128, 0)),
      olive(RGBColor(128, 128, 0)),
      navy(RGBColor(0, 0, 128)),
      purple(RGBColor(128, 0, 128)),
      teal(RGBColor(0, 128, 128)),
      grey(RGBColor(128, 128, 128)),
      silver(RGBColor(192, 192, 192)),
      red(RGBColor(255, 0, 0)),
      lime(RGBColor(0, 255, 0)),
      yellow(RGBColor(255, 255, 0)),
      blue(RGBColor(0, 0, 255)),
      fuchsia(RGBColor(255, 0, 255)),
      aqua(RGBColor(0, 255, 255)),
      lightGrey(RGBColor(192, 192, 192)),
      darkGrey(RGBColor(128, 128, 128)),
      white(RGBColor(255, 255, 255)),
      none(0x1FFFFFFF),
      extra(RGBColor(60, 158, 58)) {
  table[0] = RGBColor(30, 220, 30);
}

void TDrawColors::Convert(const TDirectDrawPixelFormat& format) {
  if (converted) return;
  converted = true;
  for (uint32_t& c : table) c = format.FromColor(static_cast<TColor>(c));
  for (uint32_t* c : {&black, &maroon, &green, &olive, &navy, &purple, &teal, &grey, &silver, &red, &lime,
                      &yellow, &blue, &fuchsia, &aqua, &lightGrey, &darkGrey, &white, &none, &extra}) {
    *c = format.FromColor(static_cast<TColor>(*c));
  }
}

TDrawColors& DrawColors() {
  static TDrawColors colors;
  return colors;
}

void ResetDrawColors() { DrawColors() = TDrawColors(); }

}  // namespace gp
