#pragma once
// PNG pictures through libpng.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "framework/loader/decoded_image.h"

namespace Vexa {

// Every PNG kind (palette, grey, grey with alpha, RGB, RGBA, 1 to 16 bits, interlaced) comes out
// as 32-bit pixels; a file without alpha gets alpha 255. None for a broken or truncated file.
std::unique_ptr<DecodedImage> DecodePNG(const uint8_t* data, size_t size);

// The file (name resolved by the platform layer) decoded; none when it cannot be read.
std::unique_ptr<DecodedImage> LoadPNG(const std::string& fileName);

}  // namespace Vexa
