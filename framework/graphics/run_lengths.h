#pragma once
// Per-row run lengths: each pixel's byte tells how many pixels of its class follow from it to the end
// of its run, itself included, at most 255; so a blit starting anywhere in a row can read the length
// of the run it starts in.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>

namespace Vexa {

template <typename ClassOf>
std::unique_ptr<uint8_t[]> BuildRunLengths(int width, int height, ClassOf classOf) {
  auto runs = std::make_unique<uint8_t[]>(static_cast<size_t>(width) * height);
  for (int row = 0; row < height; ++row) {
    const size_t start = static_cast<size_t>(row) * width;
    int count = 0;
    int previous = -1;
    // Without branches on the pixels: pictures mix their classes too often for them to be guessed.
    for (int i = width - 1; i >= 0; --i) {
      const int cls = classOf(start + i);
      count = (cls == previous) * count + 1;
      previous = cls;
      runs[start + i] = static_cast<uint8_t>(std::min(count, 255));
    }
  }
  return runs;
}

}  // namespace Vexa
