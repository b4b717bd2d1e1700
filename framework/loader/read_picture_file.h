#pragma once
// The bytes of a picture file named the way the games name them ("images\\gem.png").
#include <cstddef>
#include <optional>
#include <string>

namespace Vexa {

// Larger files are not pictures this program reads.
constexpr size_t kMaxPictureFileBytes = size_t{64} << 20;

// The name resolved by the platform layer (separators, case-insensitive fall-back), then read
// whole; none when the file is missing, unreadable or too large.
std::optional<std::string> ReadPictureFile(const std::string& fileName);

}  // namespace Vexa
