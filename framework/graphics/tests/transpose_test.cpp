#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "framework/graphics/transpose.h"

namespace Vexa {
namespace {

// Every shape up to 9 x 9 (blocks of four and the lines and values left over), and a banner's size;
// and back again to the first.
TEST(Transpose, EveryValueLandsAtItsMirroredPlaceAndBack) {
  std::vector<std::pair<int, int>> shapes = {{71, 401}, {119, 401}};
  for (int lines = 0; lines <= 9; ++lines)
    for (int length = 0; length <= 9; ++length) shapes.push_back({lines, length});
  for (const auto& [lines, length] : shapes) {
    std::vector<uint32_t> from(static_cast<size_t>(lines) * length);
    for (size_t k = 0; k < from.size(); ++k) from[k] = static_cast<uint32_t>(k * 2654435761u);
    std::vector<uint32_t> to(from.size(), 0xDEADBEEF), back(from.size(), 0xDEADBEEF);
    Transpose(from.data(), lines, length, to.data());
    for (int j = 0; j < lines; ++j)
      for (int i = 0; i < length; ++i)
        ASSERT_EQ(to[static_cast<size_t>(i) * lines + j], from[static_cast<size_t>(j) * length + i])
            << lines << " x " << length << " at " << i << ", " << j;
    Transpose(to.data(), length, lines, back.data());
    EXPECT_EQ(back, from) << lines << " x " << length;
  }
}

}  // namespace
}  // namespace Vexa
