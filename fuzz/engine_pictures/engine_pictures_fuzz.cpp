// Picture kind detection and the BMP and JPEG decoders.
#include "engine/data/bitmap.h"
#include "fuzz/engine_common/input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::string fixture = [] {
    gp::Picture p;
    p.width = 3;
    p.height = 2;
    p.pixels = {1, 2, 3, 4, 5, 6};
    return gp::EncodeBmp(p);
  }();
  std::string bytes = fuzzing::Input(data, size, fixture);
  for (int32_t skip : {0, 4}) {
    gp::TMemoryStream s(bytes);
    gp::TGPBitmap bitmap;
    if (skip == 0) {
      // A file-form load goes through the same detection with no length prefix.
      gp::Picture out;
      try {
        gp::DecodeJpeg(s, s.Remaining(), out);
      } catch (const gp::Exception&) {
      }
      s.SetPosition(0);
    }
    bitmap.LoadFromStream(s);
  }
  return 0;
}
