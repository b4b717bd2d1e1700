#include "framework/fonts/sys_font.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <mutex>

#include "platform/font_files.h"
#include "framework/graphics/dd_image.h"
#include "framework/graphics/graphics.h"
#include "framework/graphics/pixel_format.h"
#include "framework/graphics/surface.h"
#include "platform/codepage.h"

namespace Vexa {
namespace {

// Screens are taken to have 96 dots per inch, as the games' systems had.
constexpr unsigned kDotsPerInch = 96;

// SDL2_ttf's set-up count and FreeType's library are shared by every font, and fonts are made on
// the loading thread as well as the main thread.
std::mutex& TtfMutex() {
  static std::mutex mutex;
  return mutex;
}

std::string ToUtf8(const std::string& text) { return platform::ToUtf8(text, platform::CodePage::Cp1252); }

// A surface pixel read as an opaque packed colour and written back from one.
uint32_t ReadPixel(const uint8_t* row, int x, const PixelFormat& format) {
  uint32_t value = format.bitsPerPixel == 16 ? reinterpret_cast<const uint16_t*>(row)[x]
                                             : reinterpret_cast<const uint32_t*>(row)[x];
  return FormatToPacked(value, format);
}
void WritePixel(uint8_t* row, int x, const PixelFormat& format, uint32_t packed) {
  uint32_t value = PackedToFormat(packed, format);
  if (format.bitsPerPixel == 16) {
    reinterpret_cast<uint16_t*>(row)[x] = static_cast<uint16_t>(value);
  } else {
    reinterpret_cast<uint32_t*>(row)[x] = value;
  }
}

uint32_t Mix(uint32_t over, uint32_t under, uint32_t alpha) {
  uint32_t out = 0xFF000000u;
  for (int shift = 0; shift < 24; shift += 8) {
    uint32_t a = (over >> shift) & 0xFF, b = (under >> shift) & 0xFF;
    out |= ((a * alpha + b * (255 - alpha) + 127) / 255) << shift;
  }
  return out;
}

}  // namespace

SysFont::SysFont(VexaApp* app, const std::string& faceName, int pointSize, bool bold, bool italic, bool underline)
    : app_(app), faceName_(faceName), pointSize_(pointSize), bold_(bold), italic_(italic), underline_(underline) {
  Open();
  if (font_) {
    std::lock_guard<std::mutex> lock(TtfMutex());
    height_ = TTF_FontHeight(font_);
    ascent_ = TTF_FontAscent(font_);
  }
}

SysFont::SysFont(const SysFont& other)
    : Font(other),
      app_(other.app_),
      faceName_(other.faceName_),
      pointSize_(other.pointSize_),
      bold_(other.bold_),
      italic_(other.italic_),
      underline_(other.underline_) {
  Open();
}

SysFont::~SysFont() {
  std::lock_guard<std::mutex> lock(TtfMutex());
  if (font_) TTF_CloseFont(font_);
  if (ttfStarted_) TTF_Quit();
}

void SysFont::Open() {
  std::optional<platform::FontFile> file = platform::FindFontFile(faceName_, bold_, italic_);
  std::lock_guard<std::mutex> lock(TtfMutex());
  // Every font holds one count of SDL2_ttf's set-up; the destructor gives it back.
  ttfStarted_ = TTF_Init() == 0;
  if (!ttfStarted_ || !file || pointSize_ <= 0) return;
  font_ = TTF_OpenFontIndexDPI(file->path.c_str(), pointSize_, file->index, kDotsPerInch, kDotsPerInch);
  if (!font_) return;
  int style = TTF_STYLE_NORMAL;
  if (bold_ && !file->bold) style |= TTF_STYLE_BOLD;
  if (italic_ && !file->italic) style |= TTF_STYLE_ITALIC;
  if (underline_) style |= TTF_STYLE_UNDERLINE;
  TTF_SetFontStyle(font_, style);
}

int SysFont::MeasureWidth(const std::string& text) const {
  if (!font_ || text.empty()) return 0;
  const std::string utf8 = ToUtf8(text);
  std::lock_guard<std::mutex> lock(TtfMutex());
  int width = 0, height = 0;
  return TTF_SizeUTF8(font_, utf8.c_str(), &width, &height) == 0 ? width : 0;
}

void SysFont::DrawString(Graphics& g, int x, int y, const std::string& text, const Color& color,
                         const Rect& clip) const {
  auto* dest = dynamic_cast<DDImage*>(g.GetDestImage());
  if (!dest || !font_ || text.empty()) return;
  Surface* surface = dest->GetSurface();
  if (!surface) return;

  const std::string utf8 = ToUtf8(text);
  SDL_Surface* rendered = nullptr;
  {
    std::lock_guard<std::mutex> lock(TtfMutex());
    const SDL_Color ink{static_cast<Uint8>(color.red), static_cast<Uint8>(color.green),
                        static_cast<Uint8>(color.blue), 255};
    rendered = TTF_RenderUTF8_Blended(font_, utf8.c_str(), ink);
  }
  if (!rendered) return;

  const int left = x + g.GetTransX();
  const int top = y + g.GetTransY() - ascent_ + 1;
  const Rect area = Rect(left, top, rendered->w, rendered->h)
                        .Intersection(clip)
                        .Intersection(Rect(0, 0, surface->Width(), surface->Height()));
  if (!area.IsEmpty() && SDL_LockSurface(rendered) == 0) {
    if (uint8_t* pixels = surface->Lock()) {
      const PixelFormat& format = surface->Format();
      const uint32_t ink = Color::Opaque(color).ToPacked();
      for (int row = area.y; row < area.y + area.height; ++row) {
        const auto* src = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(rendered->pixels) +
                                                            static_cast<size_t>(row - top) * rendered->pitch);
        uint8_t* dst = pixels + static_cast<size_t>(row) * surface->Pitch();
        for (int column = area.x; column < area.x + area.width; ++column) {
          Uint8 r, gr, b, a;
          SDL_GetRGBA(src[column - left], rendered->format, &r, &gr, &b, &a);
          if (a != 0) WritePixel(dst, column, format, Mix(ink, ReadPixel(dst, column, format), a));
        }
      }
      surface->Unlock();
      dest->SurfacePixelsChanged();
    }
    SDL_UnlockSurface(rendered);
  }
  SDL_FreeSurface(rendered);
}

std::unique_ptr<Font> SysFont::Duplicate() const { return std::make_unique<SysFont>(*this); }

}  // namespace Vexa
