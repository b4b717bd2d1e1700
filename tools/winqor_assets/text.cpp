#include "tools/winqor_assets/text.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <cstring>
#include <sstream>

namespace winqor_assets {

struct FontFace::Impl {
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  int size = 0;
  ~Impl() {
    if (face) FT_Done_Face(face);
    if (library) FT_Done_FreeType(library);
  }
  void SetSize(int pixelSize) {
    if (pixelSize != size) {
      FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize));
      size = pixelSize;
    }
  }
};

namespace {

// The file fontconfig matches for the pattern, when the match is of the asked family.
std::string MatchFontFile(const std::string& family, const std::string& style, std::string* error) {
  FcConfig* config = FcInitLoadConfigAndFonts();
  if (!config) {
    *error = "fontconfig could not be initialised";
    return {};
  }
  std::string file;
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  FcPatternAddString(pattern, FC_STYLE, reinterpret_cast<const FcChar8*>(style.c_str()));
  FcConfigSubstitute(config, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(config, pattern, &result);
  if (match) {
    FcChar8* matchedFamily = nullptr;
    FcChar8* path = nullptr;
    if (FcPatternGetString(match, FC_FAMILY, 0, &matchedFamily) == FcResultMatch &&
        FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch &&
        family == reinterpret_cast<const char*>(matchedFamily)) {
      file = reinterpret_cast<const char*>(path);
    } else {
      *error = "no font of the family \"" + family + "\" is installed (install fonts-dejavu-core)";
    }
    FcPatternDestroy(match);
  } else {
    *error = "fontconfig found no font for \"" + family + "\"";
  }
  FcPatternDestroy(pattern);
  FcConfigDestroy(config);
  return file;
}

}  // namespace

std::unique_ptr<FontFace> FontFace::Open(const std::string& family, const std::string& style,
                                         std::string* error) {
  const std::string file = MatchFontFile(family, style, error);
  if (file.empty()) return nullptr;
  std::unique_ptr<FontFace> out(new FontFace);
  out->impl_ = std::make_unique<Impl>();
  if (FT_Init_FreeType(&out->impl_->library) != 0 ||
      FT_New_Face(out->impl_->library, file.c_str(), 0, &out->impl_->face) != 0) {
    *error = "FreeType could not open " + file;
    return nullptr;
  }
  return out;
}

FontFace::~FontFace() = default;

int FontFace::Ascender(int pixelSize) {
  impl_->SetSize(pixelSize);
  return static_cast<int>(std::ceil(impl_->face->size->metrics.ascender / 64.0));
}

int FontFace::Descender(int pixelSize) {
  impl_->SetSize(pixelSize);
  return static_cast<int>(std::ceil(-impl_->face->size->metrics.descender / 64.0));
}

float FontFace::Advance(unsigned char ch, int pixelSize) {
  impl_->SetSize(pixelSize);
  if (FT_Load_Char(impl_->face, ch, FT_LOAD_DEFAULT) != 0) return 0;
  return impl_->face->glyph->advance.x / 64.f;
}

float FontFace::MeasureText(const std::string& text, int pixelSize) {
  float w = 0;
  for (unsigned char ch : text) w += Advance(ch, pixelSize);
  return w;
}

void FontFace::DrawMask(Canvas& canvas, float x, int baseline, const std::string& text, int pixelSize) {
  impl_->SetSize(pixelSize);
  FT_Face face = impl_->face;
  for (unsigned char ch : text) {
    // The pen's fraction goes into the outline, so that glyphs sit where their advances put them.
    const float fraction = x - std::floor(x);
    FT_Vector delta{static_cast<FT_Pos>(std::lround(fraction * 64)), 0};
    FT_Set_Transform(face, nullptr, &delta);
    if (FT_Load_Char(face, ch, FT_LOAD_RENDER | FT_LOAD_TARGET_NORMAL) == 0) {
      const FT_GlyphSlot g = face->glyph;
      const FT_Bitmap& bm = g->bitmap;
      const int left = static_cast<int>(std::floor(x)) + g->bitmap_left;
      const int top = baseline - g->bitmap_top;
      for (unsigned row = 0; row < bm.rows; ++row) {
        for (unsigned col = 0; col < bm.width; ++col) {
          const float a = bm.buffer[row * static_cast<unsigned>(bm.pitch) + col] / 255.f;
          if (a > 0) canvas.Blend(left + static_cast<int>(col), top + static_cast<int>(row), {1, 1, 1, 1}, a);
        }
      }
      x += g->advance.x / 64.f;
    }
    FT_Set_Transform(face, nullptr, nullptr);
  }
}

Canvas ApplyTextStyle(const Canvas& mask, const TextStyle& style, int textTop, int textBottom) {
  Canvas out(mask.Width(), mask.Height());
  if (style.glow > 0 && style.glowColour.a > 0) {
    Canvas glow = mask.Dilated(std::max(1.f, style.outline), style.glowColour);
    glow.Blur(style.glow);
    out.Draw(glow, 0, 0);
  }
  if (style.shadowColour.a > 0) {
    Canvas shadow = style.outline > 0 ? mask.Dilated(style.outline, style.shadowColour)
                                      : mask.Silhouette(style.shadowColour);
    shadow.Blur(style.shadowBlur);
    out.Draw(shadow, static_cast<int>(std::lround(style.shadowX)), static_cast<int>(std::lround(style.shadowY)));
  }
  if (style.outline > 0) out.Draw(mask.Dilated(style.outline, style.outlineColour), 0, 0);
  Canvas fill(mask.Width(), mask.Height());
  const float span = static_cast<float>(std::max(1, textBottom - textTop));
  for (int y = 0; y < mask.Height(); ++y) {
    const Rgba c = Mix(style.fillTop, style.fillBottom, Clamp01((y - textTop) / span));
    for (int x = 0; x < mask.Width(); ++x) fill.Blend(x, y, c, mask.At(x, y).a);
  }
  out.Draw(fill, 0, 0);
  return out;
}

Canvas FontFace::Styled(const std::string& text, int pixelSize, const TextStyle& style, int pad) {
  const int ascender = Ascender(pixelSize), descender = Descender(pixelSize);
  const int width = static_cast<int>(std::ceil(MeasureText(text, pixelSize))) + 2 * pad;
  Canvas mask(width, ascender + descender + 2 * pad);
  DrawMask(mask, static_cast<float>(pad), pad + ascender, text, pixelSize);
  // The fill gradient spans the capitals' height.
  const int capTop = pad + ascender - static_cast<int>(pixelSize * 0.73f);
  return ApplyTextStyle(mask, style, capTop, pad + ascender);
}

void FontFace::DrawCentred(Canvas& canvas, float cx, int baseline, const std::string& text, int pixelSize,
                           const TextStyle& style) {
  const int pad = static_cast<int>(std::ceil(style.outline + std::max(std::fabs(style.shadowX), std::fabs(style.shadowY)) +
                                             3 * std::max(style.shadowBlur, style.glow))) + 2;
  const Canvas t = Styled(text, pixelSize, style, pad);
  canvas.Draw(t, static_cast<int>(std::lround(cx - t.Width() / 2.f)), baseline - pad - Ascender(pixelSize));
}

FontStrip MakeFontStrip(FontFace& face, int pixelSize, const TextStyle& style, int pad, int tighten) {
  const int ascender = face.Ascender(pixelSize), descender = face.Descender(pixelSize);
  const int height = ascender + descender + 2 * pad;
  const int baseline = pad + ascender;
  struct Cell {
    unsigned char ch;
    Canvas picture;
  };
  std::vector<Cell> cells;
  int total = 0;
  for (int ch = 33; ch <= 126; ++ch) {
    const unsigned char c = static_cast<unsigned char>(ch);
    const std::string text(1, static_cast<char>(c));
    const int width = static_cast<int>(std::lround(face.Advance(c, pixelSize))) + 2 * pad - tighten;
    Canvas mask(width, height);
    face.DrawMask(mask, static_cast<float>(pad) - tighten / 2.f, baseline, text, pixelSize);
    const int capTop = baseline - static_cast<int>(pixelSize * 0.73f);
    cells.push_back({c, ApplyTextStyle(mask, style, capTop, baseline)});
    total += width;
  }
  FontStrip out;
  out.strip = Canvas(total, height);
  const int spaceWidth = static_cast<int>(std::lround(face.Advance(' ', pixelSize))) + 2 * pad - tighten;
  out.description = std::to_string(spaceWidth) + " " + std::to_string(baseline) + "\n";
  int x = 0;
  for (const Cell& cell : cells) {
    out.strip.Draw(cell.picture, x, 0);
    x += cell.picture.Width();
    out.description += std::string(1, static_cast<char>(cell.ch)) + " " + std::to_string(cell.picture.Width()) + "\n";
  }
  return out;
}

int MeasureStripText(const std::string& description, const std::string& text) {
  std::istringstream in(description);
  int widths[256] = {};
  int space = 0, ascent = 0;
  in >> space >> ascent;
  widths[static_cast<unsigned char>(' ')] = space;
  char ch;
  int width;
  while (in >> ch >> width) widths[static_cast<unsigned char>(ch)] = width;
  int total = 0;
  for (char c : text) total += widths[static_cast<unsigned char>(c)];
  return total;
}

}  // namespace winqor_assets
