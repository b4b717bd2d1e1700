#include "brickgame/app/overlay.h"

#include <algorithm>

#include "brickgame/app/message_box.h"
#include "brickgame/app/region.h"
#include "engine/draw/draw_device.h"
#include "engine/draw/font.h"
#include "engine/util/constants.h"

namespace glendrix {
namespace {

// The columns first .. first + width - 1 of the picture at (x0, y0), inside the shape when one is given.
// With `keyed` the colour of the picture's top-left pixel is left out (the buttons' and message
// pictures' corners).
void BlitColumns(gp::TDirectDrawSurface& back, const gp::Picture& picture, int first, int width, int x0, int y0,
                 const std::vector<gp::TRect>* shape, bool keyed = false) {
  if (picture.Empty()) return;
  const uint32_t key = picture.At(0, 0) & 0xFFFFFF;
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < width && first + x < picture.width; ++x) {
      if (shape != nullptr && !shape->empty() && !RegionContains(*shape, x, y)) continue;
      if (keyed && (picture.At(first + x, y) & 0xFFFFFF) == key) continue;
      back.SetPixel(x0 + x, y0 + y, back.Format().FromRgb(picture.At(first + x, y)));
    }
  }
}

void Blit(gp::TDirectDrawSurface& back, const gp::Picture& picture, int x0, int y0, const std::vector<gp::TRect>* shape,
          bool keyed = false) {
  BlitColumns(back, picture, 0, picture.width, x0, y0, shape, keyed);
}

// A button's sheet holds its frames side by side, each as wide as the button: disabled, under
// the cursor, normal, pressed. An enabled button shows its normal frame.
void DrawButton(gp::TDirectDrawSurface& back, const TMessageControl& button, int x0, int y0) {
  const int width = button.bounds.Width() > 0 ? button.bounds.Width() : button.picture.width;
  const int frames = width > 0 ? std::max(1, button.picture.width / width) : 1;
  const int frame = button.enabled ? std::min(2, frames - 1) : 0;
  BlitColumns(back, button.picture, frame * width, width, x0, y0, nullptr, true);
}

void Frame(gp::TDirectDrawSurface& back, const gp::TRect& r, uint32_t rgb) {
  const uint32_t pixel = back.Format().FromRgb(rgb);
  for (int x = r.left; x < r.right; ++x) {
    back.SetPixel(x, r.top, pixel);
    back.SetPixel(x, r.bottom - 1, pixel);
  }
  for (int y = r.top; y < r.bottom; ++y) {
    back.SetPixel(r.left, y, pixel);
    back.SetPixel(r.right - 1, y, pixel);
  }
}

gp::TRect Offset(const gp::TRect& r, int dx, int dy) { return {r.left + dx, r.top + dy, r.right + dx, r.bottom + dy}; }

}  // namespace

void DrawMessageBox(gp::TGPDraw& draw, const TDlg_GPMessage& box) {
  gp::TDirectDrawSurface* back = draw.BackSurface();
  if (back == nullptr || back->Empty()) return;
  Blit(*back, box.background, box.left, box.top, &box.region);
  if (box.MessageImage.visible && !box.MessageImage.picture.Empty()) {
    Blit(*back, box.MessageImage.picture, box.left + box.MessageImage.bounds.left,
         box.top + box.MessageImage.bounds.top, nullptr, true);
  }
  // The title: Arial of 16 pixels in 65408, centred; the text: yellow Arial of 11 pixels.
  static gp::TGPFont titleFont, textFont;
  titleFont.SetName(gp::kDefaultFontName);
  titleFont.SetSize(12);
  titleFont.SetCharSet(static_cast<uint8_t>(gp::GameCharset()));
  textFont.SetName(gp::kDefaultFontName);
  textFont.SetSize(8);
  textFont.SetCharSet(static_cast<uint8_t>(gp::GameCharset()));
  if (box.MessageTitle.visible) {
    titleFont.DrawText(*back, box.title, Offset(box.MessageTitle.bounds, box.left, box.top), 65408,
                       gp::TTextAlign::kCenter, false);
  }
  if (box.MessageText.visible) {
    textFont.DrawText(*back, box.text, Offset(box.MessageText.bounds, box.left, box.top), gp::RGBColor(255, 255, 0),
                      box.textCentred ? gp::TTextAlign::kCenter : gp::TTextAlign::kLeft, true);
  }
  for (const TMessageControl* button : {&box.DB_Ok, &box.DB_Cancel}) {
    if (!button->visible) continue;
    if (!button->picture.Empty()) {
      DrawButton(*back, *button, box.left + button->bounds.left, box.top + button->bounds.top);
    } else {
      Frame(*back, Offset(button->bounds, box.left, box.top), button->enabled ? 0xFFFF00 : 0x808080);
    }
  }
}

}  // namespace glendrix
