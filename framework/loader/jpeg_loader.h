#pragma once
// JPEG pictures through libjpeg.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "framework/loader/decoded_image.h"

namespace Vexa {

// Colour, grey and CMYK (also Adobe's inverted form) pictures come out as 32-bit pixels with
// alpha 255. None for a broken or truncated file; libjpeg's message goes to its output routine.
std::unique_ptr<DecodedImage> DecodeJPEG(const uint8_t* data, size_t size);

// The file (name resolved by the platform layer) decoded; none when it cannot be read.
std::unique_ptr<DecodedImage> LoadJPEG(const std::string& fileName);

}  // namespace Vexa
