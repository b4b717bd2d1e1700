#pragma once
// The process-wide cache of opened fonts: every font description with an equal key shares one
// opened SDL2_ttf font, found by face name, weight and slant (platform/font_files.h). Fonts stay open
// until the cache is cleared (at exit).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct _TTF_Font;

namespace gp {

// What makes two fonts the same font.
struct TFontKey {
  std::string name;       // upper-cased face name, at most 32 characters
  int32_t size = 0;       // points
  uint8_t style = 0;      // TFontStyle bits
  uint8_t charSet = 0;
  int32_t pixelHeight = 0;  // the em height the font is opened with
  friend bool operator==(const TFontKey&, const TFontKey&) = default;
};

// One opened font.
class TFontHandle {
 public:
  TFontHandle(_TTF_Font* font, std::string file) : font_(font), file_(std::move(file)) {}
  ~TFontHandle();
  TFontHandle(const TFontHandle&) = delete;
  TFontHandle& operator=(const TFontHandle&) = delete;
  _TTF_Font* Font() const { return font_; }
  const std::string& File() const { return file_; }  // the font file fontconfig chose

 private:
  _TTF_Font* font_;
  std::string file_;
};

class TFontCache {
 public:
  ~TFontCache();
  // The font of the key, opened on first use; nullptr when no font file can be opened.
  TFontHandle* Get(const TFontKey& key);
  // The entry of an equal key, or nullptr.
  TFontHandle* Find(const TFontKey& key) const;
  size_t Count() const { return entries_.size(); }
  // Closes every font; handles given out before are stale (see Generation).
  void Clear();
  // Changes with every Clear, so that fonts can tell a kept handle is gone.
  uint32_t Generation() const { return generation_; }

 private:
  std::vector<std::pair<TFontKey, std::unique_ptr<TFontHandle>>> entries_;
  uint32_t generation_ = 0;
};

TFontCache& FontCache();

}  // namespace gp
