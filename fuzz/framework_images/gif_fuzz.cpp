#include "framework/loader/gif_loader.h"

#include "check_picture.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  CheckPicture(Vexa::DecodeGIF(data, size));
  return 0;
}
