#pragma once
// A picture kept as 32-bit pixels in main memory (red in bits 0-7, green 8-15, blue 16-23, alpha
// 24-31, rows without gaps), drawn in software, with caches built on demand: the pixels in a display's
// format (for 16-bit formats also split into a colour and an alpha plane), per-row run lengths by alpha
// class with the layout made from them, and per-row run lengths of black and non-black display pixels.
// Every operation that changes pixels ends with InvalidateCaches; code that writes into GetPixelBuffer
// must call it itself.
#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

#include "framework/graphics/blend_mode.h"
#include "framework/graphics/image.h"
#include "framework/graphics/pixel_format.h"
#include "framework/graphics/span_piece.h"

namespace Vexa {

class DDImage;
class MemoryImageRegistry;

// How a translucent picture is drawn: the pieces of each row left to right, leaving out the row's
// transparent ends and its long transparent gaps. The pieces of row y are pieces[rowStart[y]] up to
// pieces[rowStart[y + 1]]; their rows and columns are the picture's own.
struct AlphaLayout {
  // Transparent runs shorter than this are drawn with the pixels around them: stepping over them
  // would cost more in ragged span ends than their blending does.
  static constexpr int kMinGap = 64;
  std::vector<SpanPiece> pieces;
  std::vector<size_t> rowStart;
};

// The display values of a 16-bit format in two planes of width x height entries each: the 16-bit
// colours and the alphas, which the 5-6-5 blends read at three bytes a pixel instead of four.
struct DisplayPlanes {
  const uint16_t* colour = nullptr;
  const uint8_t* alpha = nullptr;
  explicit operator bool() const { return colour != nullptr; }
};

// Larger images are refused (they stay empty): no picture of the games comes near it.
inline constexpr int64_t kMaxImagePixels = int64_t{1} << 26;

class MemoryImage : public Image {
 public:
  // Registers with `registry` (may be null) for the image's whole life.
  explicit MemoryImage(MemoryImageRegistry* registry = nullptr);
  // Copies size, pixels, caches and flags, except that the flags are not forced in the copy.
  MemoryImage(const MemoryImage& other);
  ~MemoryImage() override;

  MemoryImage* AsMemoryImage() override { return this; }
  // This image as a DDImage, or null.
  virtual DDImage* AsDDImage() { return nullptr; }

  void FillRect(const Rect& rect, const Color& color, int mode) override;
  void CompositeFrom(Image& image, int x, int y, const Rect& source, const Color& color, int mode) override;
  void CompositeScaled(Image& image, const Rect& dest, const DoubleRect& source, const Color& color,
                       int mode) override;

  // Width x height values, premultiplied by alpha, in `format`, with the alpha in the top byte
  // (16-bit formats use the low 16 bits). Null for an image without pixels of size 0.
  virtual const uint32_t* GetDisplayFormatPixels(const PixelFormat& format);
  // The same values as planes, for a 16-bit format only (empty otherwise, and for an empty image).
  // Made from the display-format pixels and dropped with them.
  DisplayPlanes GetDisplayPlanes(const PixelFormat& format);
  // Width x height bytes: how many pixels of the same class (transparent, opaque, translucent)
  // follow from each pixel to the end of its run, itself included, at most 255.
  virtual const uint8_t* GetAlphaRuns();
  // Made and dropped with the alpha runs.
  const AlphaLayout* GetAlphaLayout();
  // The same over the display-format pixels with the classes black and non-black.
  virtual const uint8_t* GetNativeRuns(const PixelFormat& format);
  virtual void InvalidateCaches();
  // For pictures remade every frame: the caller writes the pixels (GetPixelBuffer) and their display
  // values for `format` (DisplayConverter) together, so that nothing is converted again. Begin drops
  // the other caches and hands out the display-format buffer (null for an empty image): zeroed when
  // new, the last frame's values when the picture was remade before, so the caller writes every value. Such a picture
  // is drawn without alpha runs (building them would cost more than they save in one frame), until its
  // pixels change by other means.
  uint32_t* BeginDisplayFormatWrite(const PixelFormat& format);
  bool IsRemadeEveryFrame() const { return remadeEveryFrame_; }
  virtual void ScanTransparency();
  virtual void ForceTransparencyFlags(bool hasTransparency, bool hasTranslucency);
  // Frees the display-format pixels and their planes only. Safe to call from another thread than the
  // one working on the image: it only marks the cache, which its user frees on the next access.
  virtual void DropDisplayFormatCache();
  virtual void Clear();
  virtual void CopyPixelsIn(const uint32_t* pixels, int width, int height);
  virtual void Create(int width, int height);
  // The pixel buffer; without one, a zeroed one is made first. Does not invalidate the caches.
  virtual uint32_t* GetPixelBuffer();

  bool HasPixelBuffer() const { return bits_ != nullptr; }
  bool HasTransparency() const { return hasTransparency_; }
  bool HasTranslucency() const { return hasTranslucency_; }
  bool IsTransparencyForced() const { return transparencyForced_; }
  bool IsScanNeeded() const { return scanNeeded_; }
  bool HasDisplayFormatCache() const { return displayPixels_ != nullptr && !displayDropRequested_.load(); }
  bool HasDisplayPlanes() const { return planeColour_ != nullptr && !displayDropRequested_.load(); }
  bool HasAlphaRuns() const { return alphaRuns_ != nullptr; }
  bool HasNativeRuns() const { return nativeRuns_ != nullptr; }
  MemoryImageRegistry* GetRegistry() const { return registry_; }
  size_t PixelCount() const { return static_cast<size_t>(width_) * static_cast<size_t>(height_); }

 protected:
  // Takes a new size; a negative or oversized one becomes 0 x 0. Frees the pixel buffer.
  void Resize(int width, int height);
  void FreePixelBuffer() { bits_.reset(); }
  // Frees the caches without touching the pixels, the flags or anything a subclass keeps:
  // for pixels that changed by other means than the pixel buffer.
  void DropSoftwareCaches();
  // Frees the display-format pixels and planes when a drop was asked for.
  void HonourDisplayDrop();
  // Frees the display-format pixels and their planes.
  void DropDisplayValues();

  std::unique_ptr<uint32_t[]> bits_;
  bool transparencyForced_ = false;
  bool hasTransparency_ = false;
  bool hasTranslucency_ = false;
  std::unique_ptr<uint32_t[]> displayPixels_;
  PixelFormat displayFormat_;
  std::unique_ptr<uint16_t[]> planeColour_;
  std::unique_ptr<uint8_t[]> planeAlpha_;
  PixelFormat planeFormat_;
  std::unique_ptr<uint8_t[]> alphaRuns_;
  std::unique_ptr<AlphaLayout> alphaLayout_;
  std::unique_ptr<uint8_t[]> nativeRuns_;
  PixelFormat nativeFormat_;
  bool scanNeeded_ = false;
  bool remadeEveryFrame_ = false;
  std::atomic<bool> displayDropRequested_{false};
  MemoryImageRegistry* registry_;
};

}  // namespace Vexa
