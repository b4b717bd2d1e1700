#include "engine/draw/font_cache.h"

#include <SDL_ttf.h>
#include <algorithm>
#include <fontconfig/fontconfig.h>

#include "engine/util/constants.h"

namespace gp {
namespace {

// Font style bits (as TGPFont keeps them).
constexpr uint8_t kBold = 1, kItalic = 2, kUnderline = 4, kStrikeOut = 8;

struct FontFile {
  std::string path;
  int index = 0;
  bool bold = false;
  bool italic = false;
};

// The file fontconfig matches best for a face name (the default sans face for an empty one).
bool MatchFontFile(const std::string& face, bool bold, bool italic, FontFile& out) {
  static FcConfig* config = FcInitLoadConfigAndFonts();
  if (config == nullptr) return false;
  FcPattern* pattern = FcPatternCreate();
  if (pattern == nullptr) return false;
  const std::string family = face.empty() ? std::string("sans-serif") : TextToUtf8(face);
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(pattern, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
  FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
  FcConfigSubstitute(config, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(config, pattern, &result);
  FcPatternDestroy(pattern);
  if (match == nullptr) return false;
  FcChar8* file = nullptr;
  bool found = false;
  if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file != nullptr) {
    out.path = reinterpret_cast<const char*>(file);
    FcPatternGetInteger(match, FC_INDEX, 0, &out.index);
    int weight = FC_WEIGHT_REGULAR, slant = FC_SLANT_ROMAN;
    FcPatternGetInteger(match, FC_WEIGHT, 0, &weight);
    FcPatternGetInteger(match, FC_SLANT, 0, &slant);
    out.bold = weight >= FC_WEIGHT_BOLD;
    out.italic = slant != FC_SLANT_ROMAN;
    found = true;
  }
  FcPatternDestroy(match);
  return found;
}

std::unique_ptr<TFontHandle> Open(const TFontKey& key) {
  if (TTF_WasInit() == 0 && TTF_Init() != 0) return nullptr;
  FontFile file;
  const bool bold = (key.style & kBold) != 0, italic = (key.style & kItalic) != 0;
  if (!MatchFontFile(key.name, bold, italic, file)) return nullptr;
  TTF_Font* font = TTF_OpenFontIndex(file.path.c_str(), std::max(1, key.pixelHeight), file.index);
  if (font == nullptr) return nullptr;
  int style = TTF_STYLE_NORMAL;
  if (bold && !file.bold) style |= TTF_STYLE_BOLD;
  if (italic && !file.italic) style |= TTF_STYLE_ITALIC;
  if ((key.style & kUnderline) != 0) style |= TTF_STYLE_UNDERLINE;
  if ((key.style & kStrikeOut) != 0) style |= TTF_STYLE_STRIKETHROUGH;
  TTF_SetFontStyle(font, style);
  return std::make_unique<TFontHandle>(font, file.path);
}

}  // namespace

TFontHandle::~TFontHandle() {
  if (font_ != nullptr && TTF_WasInit() != 0) TTF_CloseFont(font_);
}

TFontCache::~TFontCache() { Clear(); }

TFontHandle* TFontCache::Find(const TFontKey& key) const {
  for (const auto& entry : entries_) {
    if (entry.first == key) return entry.second.get();
  }
  return nullptr;
}

TFontHandle* TFontCache::Get(const TFontKey& key) {
  if (TFontHandle* found = Find(key)) return found;
  std::unique_ptr<TFontHandle> handle = Open(key);
  if (handle == nullptr) return nullptr;
  entries_.emplace_back(key, std::move(handle));
  return entries_.back().second.get();
}

void TFontCache::Clear() { entries_.clear(); }

TFontCache& FontCache() {
  static TFontCache cache;
  return cache;
}

}  // namespace gp
