#pragma once
// The display side of the framework: it sets up presentation on a display, describes the display's
// pixel format to the image code (masks, shifts, bit counts and saturation tables for additive
// drawing), keeps the set of every DDImage so that their surfaces can be rebuilt after each set-up,
// owns the screen image the frame is drawn into, and presents it.
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_set>
#include <vector>

#include "framework/graphics/pixel_format.h"

namespace platform {
class Display;
}

namespace Vexa {

class DDImage;
class MemoryImageRegistry;
class Surface;

enum DDResult : int {
  RESULT_OK = 0,
  RESULT_FAIL = 1,
  RESULT_DD_CREATE_FAIL = 2,
  RESULT_SURFACE_FAIL = 3,
  RESULT_EXCLUSIVE_FAIL = 4,
  RESULT_DISPCHANGE_FAIL = 5,
  RESULT_INVALID_COLORDEPTH = 6,
};

// The result's name; "RESULT_UNKNOWN" for any other value.
std::string ResultToString(int result);

class DDInterface {
 public:
  // Images made on this interface register with `registry` (may be null). Frames are width x height.
  explicit DDInterface(MemoryImageRegistry* registry, int width = 640, int height = 480);
  DDInterface(const DDInterface&) = delete;
  DDInterface& operator=(const DDInterface&) = delete;
  virtual ~DDInterface();

  // Sets presentation up on `display`, windowed or full screen. The surfaces of all images are read
  // back first and rebuilt in the new format afterwards.
  DDResult Init(platform::Display* display, bool windowed);
  void Cleanup();
  // True when the frame reached the screen.
  bool Present() { return PresentRows(0, -1); }
  // The same when only rows firstRow .. firstRow + rowCount - 1 were drawn since the last present
  // (rowCount 0: none, -1: all): only they are uploaded.
  bool PresentRows(int firstRow, int rowCount);

  DDImage* GetScreenImage() const { return screenImage_.get(); }
  bool IsInitialised() const { return initialised_; }
  bool IsWindowed() const { return windowed_; }
  int GetWidth() const { return width_; }
  int GetHeight() const { return height_; }
  void SetSize(int width, int height) {
    width_ = width;
    height_ = height;
  }
  MemoryImageRegistry* GetRegistry() const { return registry_; }

  // The primary format; valid while initialised.
  const PixelFormat& GetFormat() const { return format_; }
  int GetBitsPerPixel() const { return format_.bitsPerPixel; }
  const ChannelLayout& RedLayout() const { return red_; }
  const ChannelLayout& GreenLayout() const { return green_; }
  const ChannelLayout& BlueLayout() const { return blue_; }
  // Entry i is min(i, 2^bits - 1), for i up to twice that.
  const std::vector<int>& RedTable() const { return redTable_; }
  const std::vector<int>& GreenTable() const { return greenTable_; }
  const std::vector<int>& BlueTable() const { return blueTable_; }

  // An opaque packed colour in the display's format, rounded to the nearest level of each channel.
  uint32_t MapColor(uint32_t packed) const { return PackedToFormat(packed, format_); }
  // A zeroed surface of width x height in the display's format; none while not initialised.
  std::unique_ptr<Surface> CreateSurface(int width, int height) const;

  void AddImage(DDImage* image);
  void RemoveImage(DDImage* image);
  bool HasImage(const DDImage* image) const;

 private:
  void SetFormat(const PixelFormat& format);

  MemoryImageRegistry* registry_;
  platform::Display* display_ = nullptr;
  int width_;
  int height_;
  PixelFormat format_;
  ChannelLayout red_, green_, blue_;
  std::vector<int> redTable_, greenTable_, blueTable_;
  bool initialised_ = false;
  bool windowed_ = true;
  std::unique_ptr<DDImage> screenImage_;
  // Images are made and deleted on the loading thread as well as the main thread.
  mutable std::recursive_mutex imagesMutex_;
  std::unordered_set<DDImage*> images_;
};

}  // namespace Vexa
