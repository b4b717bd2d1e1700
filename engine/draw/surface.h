#pragma once
// An off-screen software surface in the device's pixel format: loads BMP and JPEG pictures, draws
// clipped rectangles of other surfaces with a colour key, fills, converts colours and writes
// screen shots. A surface can lose its pixels (a simulated display loss); the device then restores
// every lost surface and the restore event reloads its picture.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/draw/draw_errors.h"
#include "engine/draw/pixel_format.h"
#include "engine/util/geometry.h"

namespace gp {

class TGPDraw;
class TStream;
struct Picture;

class TDirectDrawSurface {
 public:
  // Called with the surface after it was restored, to draw its picture again.
  using TRestoreEvent = std::function<void(TDirectDrawSurface& surface)>;

  // Registers with the device (nullptr: a surface of its own in 32 bits, never restored).
  explicit TDirectDrawSurface(TGPDraw* device);
  ~TDirectDrawSurface();
  TDirectDrawSurface(const TDirectDrawSurface&) = delete;
  TDirectDrawSurface& operator=(const TDirectDrawSurface&) = delete;

  // A width or height of 0 or less releases the pixels and returns false. Otherwise the pixels
  // are (re)made in the device's format, zeroed; EDirectDrawSurfaceError "Surface cannot be made"
  // for a size beyond the picture limits or when memory runs out.
  bool SetSize(int width, int height);
  // Releases the pixels and loads a BMP or JPEG picture; EDirectDrawSurfaceError
  // "Image 'Image' not found" for data that is no picture. Open errors of files propagate.
  void LoadFromStream(TStream& stream);
  void LoadFromFile(const std::string& path);
  // Copies a picture (of the surface's size or smaller) to the top-left corner.
  void DrawPicture(const Picture& picture);
  // The surface as a picture, and as a BMP file written atomically (false when it could not be
  // written or the surface is empty).
  Picture ToPicture() const;
  bool WriteBmpFile(const std::string& path) const;

  // Draws the rectangle `source` of `from` with its top-left corner at (x, y), clipped to this
  // surface; with `transparent`, pixels equal to the source's colour key are skipped. A source
  // rectangle that is not inside the source surface draws nothing. Returns the result, also kept
  // as LastDrawResult; a lost surface restores this one (the device then restores all).
  int Draw(int x, int y, const TRect& source, TDirectDrawSurface* from, bool transparent);
  // The whole surface with one pixel value; kDrawInvalidPointer without pixels.
  int Fill(uint32_t pixel);
  // A rectangle (clipped) with one pixel value.
  int FillRect(const TRect& rect, uint32_t pixel);

  // The pixel value of a colour value; -1 gives the pixel at (0, 0); 0 without pixels.
  uint32_t ColorMatch(TColor colour) const;
  // Transparent flag on; colour key := ColorMatch(colour).
  void SetTransparentColor(TColor colour);
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool on) { transparent_ = on; }
  uint32_t ColorKey() const { return colorKey_; }

  // Loss and restoring. Lose drops the pixels' contents (they read as zero after restoring).
  void Lose() { lost_ = true; }
  bool IsLost() const { return lost_; }
  // Clears the loss and marks the device's surfaces lost, so that the next frame restores all.
  bool Restore();
  // When lost: restores and runs the restore event.
  void RestoreIfLost();
  void SetRestoreEvent(TRestoreEvent event) { restore_ = std::move(event); }

  const std::string& Name() const { return name_; }
  void SetName(const std::string& name) { name_ = name; }
  int LastDrawResult() const { return lastResult_; }

  int Width() const { return width_; }
  int Height() const { return height_; }
  TRect Bounds() const { return TRect{0, 0, width_, height_}; }
  bool Empty() const { return width_ == 0 || height_ == 0; }
  const TDirectDrawPixelFormat& Format() const { return format_; }
  TGPDraw* Device() const { return device_; }
  void DetachDevice() { device_ = nullptr; }

  // Direct pixel access (rows Pitch() bytes apart).
  uint8_t* Bits() { return pixels_.data(); }
  const uint8_t* Bits() const { return pixels_.data(); }
  int Pitch() const { return pitch_; }
  uint32_t Pixel(int x, int y) const;  // 0 outside
  void SetPixel(int x, int y, uint32_t pixel);  // nothing outside

 private:
  TGPDraw* device_;
  TDirectDrawPixelFormat format_;
  std::vector<uint8_t> pixels_;
  int width_ = 0, height_ = 0, pitch_ = 0;
  bool transparent_ = false;
  uint32_t colorKey_ = 0;
  bool lost_ = false;
  int lastResult_ = kDrawOk;
  TRestoreEvent restore_;
  std::string name_;
};

}  // namespace gp
