#include "framework/loader/jpeg_loader.h"

#include "check_picture.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  CheckPicture(Vexa::DecodeJPEG(data, size));
  return 0;
}
