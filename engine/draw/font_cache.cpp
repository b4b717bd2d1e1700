#include "engine/draw/font_cache.h"

#include <SDL_ttf.h>
#include <algorithm>

#include "engine/util/constants.h"
#include "platform/font_files.h"

namespace gp {
namespace {

// Font style bits (as TGPFont keeps them).
constexpr uint8_t kBold = 1, kItalic = 2, kUnderline = 4, kStrikeOut = 8;

std::unique_ptr<TFontHandle> Open(const TFontKey& key) {
  if (TTF_WasInit() == 0 && TTF_Init() != 0) return nullptr;
  const bool bold = (key.style & kBold) != 0, italic = (key.style & kItalic) != 0;
  const std::optional<platform::FontFile> file = platform::FindFontFile(TextToUtf8(key.name), bold, italic);
  if (!file) return nullptr;
  TTF_Font* font = TTF_OpenFontIndex(file->path.c_str(), std::max(1, key.pixelHeight), file->index);
  if (font == nullptr) return nullptr;
  int style = TTF_STYLE_NORMAL;
  if (bold && !file->bold) style |= TTF_STYLE_BOLD;
  if (italic && !file->italic) style |= TTF_STYLE_ITALIC;
  if ((key.style & kUnderline) != 0) style |= TTF_STYLE_UNDERLINE;
  if ((key.style & kStrikeOut) != 0) style |= TTF_STYLE_STRIKETHROUGH;
  TTF_SetFontStyle(font, style);
  return std::make_unique<TFontHandle>(font, file->path);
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

void TFontCache::Clear() {
  entries_.clear();
  ++generation_;
}

TFontCache& FontCache() {
  static TFontCache cache;
  return cache;
}

}  // namespace gp
