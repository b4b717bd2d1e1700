#pragma once
// GIF pictures: the first image of the file, decoded by our own LZW reader.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "framework/loader/decoded_image.h"

namespace Vexa {

// The first image at its own size (not the logical screen's), interlaced or not, with its local
// colour table when it has one, else the global one; the transparent index of a graphic control
// extension gives the pixel 0. None for a file that is not a GIF, holds no image, or is broken:
// truncated data, codes outside the table, colour indices outside the colour table, sizes over
// the limit.
std::unique_ptr<DecodedImage> DecodeGIF(const uint8_t* data, size_t size);

// The file (name resolved by the platform layer) decoded; none when it cannot be read.
std::unique_ptr<DecodedImage> LoadGIF(const std::string& fileName);

}  // namespace Vexa
