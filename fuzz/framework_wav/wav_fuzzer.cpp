// The sound manager's WAV reader on arbitrary bytes: it must refuse or accept, never misread.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "framework/sound/wav_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Vexa::WaveResult r = Vexa::ParseWave(std::string(reinterpret_cast<const char*>(data), size));
  if (r.ok()) {
    // An accepted file has a playable layout and no more data than the input held.
    if (!platform::IsPlayablePcmFormat(r.wave.format) || r.wave.pcm.empty() || r.wave.pcm.size() > size) abort();
  }
  return 0;
}
