#include "framework/fonts/image_font.h"

#include <climits>
#include <cstdint>
#include <optional>

#include "framework/graphics/graphics.h"
#include "framework/graphics/image.h"
#include "platform/files.h"
#include "platform/names.h"

namespace Vexa {
namespace {

// Description files are a few hundred bytes.
constexpr size_t kMaxDescriptionBytes = size_t{1} << 20;

// Case mapping of the plain letters only, as the font files hold them; bytes of 128 and above
// keep their own glyphs.
unsigned char Lower(unsigned char c) { return c >= 'A' && c <= 'Z' ? static_cast<unsigned char>(c + 32) : c; }
unsigned char Upper(unsigned char c) { return c >= 'a' && c <= 'z' ? static_cast<unsigned char>(c - 32) : c; }

int StripHeight(const Image* strip) { return strip ? strip->GetHeight() : 0; }

}  // namespace

ImageFont::ImageFont(Image* strip, const std::string& descriptionFile)
    : image_(strip), layout_(StripHeight(strip)) {
  height_ = ascent_ = StripHeight(strip);
  std::optional<std::string> text =
      platform::ReadWholeFile(platform::ResolveName("", descriptionFile), kMaxDescriptionBytes);
  if (text) layout_ = ParseImageFontDescription(*text, ascent_);
  ascent_ = layout_.ascent;
}

ImageFont::ImageFont(const ImageFont& other, Image* strip) : ImageFont(other) { image_ = strip; }

unsigned char ImageFont::MapChar(unsigned char c) const {
  if (layout_.glyphWidth[c] != 0) return c;
  if (layout_.glyphWidth[Lower(c)] != 0) return Lower(c);
  if (layout_.glyphWidth[Upper(c)] != 0) return Upper(c);
  return c;
}

int ImageFont::MeasureWidth(const std::string& text) const {
  int64_t width = 0;
  for (char c : text) width += layout_.glyphWidth[MapChar(static_cast<unsigned char>(c))];
  return width > INT_MAX ? INT_MAX : static_cast<int>(width);
}

void ImageFont::DrawString(Graphics& g, int x, int y, const std::string& text, const Color& /*color*/,
                           const Rect& /*clip*/) const {
  if (!image_) return;
  const bool tinting = g.GetImageTinting();
  g.SetImageTinting(true);
  const int stripHeight = image_->GetHeight();
  const int top = y - ascent_;
  int64_t penX = x;
  for (char c : text) {
    if (penX > INT_MAX) break;
    const unsigned char mapped = MapChar(static_cast<unsigned char>(c));
    if (layout_.glyphX[mapped] >= 0) {
      g.DrawImageRect(image_, static_cast<int>(penX), top,
                      Rect(layout_.glyphX[mapped], 0, layout_.glyphWidth[mapped], stripHeight));
    }
    penX += layout_.glyphWidth[mapped];
  }
  g.SetImageTinting(tinting);
}

std::unique_ptr<Font> ImageFont::Duplicate() const { return std::make_unique<ImageFont>(*this); }

}  // namespace Vexa
