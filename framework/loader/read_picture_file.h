#pragma once
// The bytes of a picture file named the way the games name them ("images\\gem.png").
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "framework/loader/decoded_image.h"

namespace Vexa {

// Larger files are not pictures this program reads.
constexpr size_t kMaxPictureFileBytes = size_t{64} << 20;

// The name resolved by the platform layer (separators, case-insensitive fall-back), then read
// whole; none when the file is missing, unreadable or too large.
std::optional<std::string> ReadPictureFile(const std::string& fileName);

using PictureDecoder = std::unique_ptr<DecodedImage> (*)(const uint8_t* data, size_t size);

// The file read by ReadPictureFile and handed to `decode`; none when it cannot be read.
std::unique_ptr<DecodedImage> DecodePictureFile(const std::string& fileName, PictureDecoder decode);

}  // namespace Vexa
