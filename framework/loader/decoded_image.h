#pragma once
// A decoded picture: 32-bit pixels, red in bits 0-7, green 8-15, blue 16-23, alpha 24-31,
// rows without gaps.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace Vexa {

// Pictures larger than this are refused by every decoder, so a hostile header never makes a
// huge allocation (4096 x 4096; the game's pictures are far smaller).
constexpr int64_t kMaxDecodedPixels = int64_t{1} << 24;

// True for sizes a decoder may allocate: both sides positive and the area within the limit.
bool IsAcceptedPictureSize(int64_t width, int64_t height);

class DecodedImage {
 public:
  // A picture of the given size, every pixel 0; a size that is not accepted gives 0 x 0.
  DecodedImage(int width, int height);
  virtual ~DecodedImage();

  DecodedImage(const DecodedImage&) = delete;
  DecodedImage& operator=(const DecodedImage&) = delete;

  int GetWidth() const { return width_; }
  int GetHeight() const { return height_; }
  uint32_t* GetBits() { return bits_.data(); }
  const uint32_t* GetBits() const { return bits_.data(); }

 private:
  int width_;
  int height_;
  std::vector<uint32_t> bits_;
};

}  // namespace Vexa
