#include "framework/loader/decoded_image.h"

namespace Vexa {

bool IsAcceptedPictureSize(int64_t width, int64_t height) {
  return width > 0 && height > 0 && width <= kMaxDecodedPixels && height <= kMaxDecodedPixels &&
         width * height <= kMaxDecodedPixels;
}

DecodedImage::DecodedImage(int width, int height)
    : width_(IsAcceptedPictureSize(width, height) ? width : 0),
      height_(IsAcceptedPictureSize(width, height) ? height : 0),
      bits_(static_cast<size_t>(width_) * static_cast<size_t>(height_), 0u) {}

DecodedImage::~DecodedImage() = default;

}  // namespace Vexa
