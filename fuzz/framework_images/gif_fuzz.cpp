#include "framework/loader/gif_loader.h"

#include <cstdlib>

// Every decoded picture must be whole: its size accepted and every pixel readable.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto image = Vexa::DecodeGIF(data, size);
  if (image) {
    if (!Vexa::IsAcceptedPictureSize(image->GetWidth(), image->GetHeight())) std::abort();
    uint32_t sum = 0;
    const uint32_t* bits = image->GetBits();
    for (size_t i = 0, n = static_cast<size_t>(image->GetWidth()) * image->GetHeight(); i < n; ++i) sum += bits[i];
    volatile uint32_t sink = sum;
    (void)sink;
  }
  return 0;
}
