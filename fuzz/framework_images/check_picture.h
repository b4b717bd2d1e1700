#pragma once
// What every decoder fuzzer checks: a decoded picture is whole, its size accepted and every pixel
// readable.
#include <cstdlib>
#include <memory>

#include "framework/loader/decoded_image.h"

inline void CheckPicture(const std::unique_ptr<Vexa::DecodedImage>& image) {
  if (!image) return;
  if (!Vexa::IsAcceptedPictureSize(image->GetWidth(), image->GetHeight())) std::abort();
  uint32_t sum = 0;
  const uint32_t* bits = image->GetBits();
  for (size_t i = 0, n = static_cast<size_t>(image->GetWidth()) * image->GetHeight(); i < n; ++i) sum += bits[i];
  volatile uint32_t sink = sum;
  (void)sink;
}
