#pragma once
// The RIFF/WAVE reader: finds the format and data chunks of a sound.
#include <cstdint>

#include "engine/data/stream.h"

namespace gp {

enum class WaveError : uint8_t {
  None = 0,
  NoStream = 1,      // no stream or an empty one
  NotRiff = 3,
  NotWave = 4,
  Unsupported = 5,   // a format other than PCM, or a damaged chunk
  Compressed = 9,    // format tag 2
};

struct WaveFormat {
  uint16_t formatTag = 0;
  uint16_t channels = 0;
  uint32_t samplesPerSec = 0;
  uint32_t avgBytesPerSec = 0;
  uint16_t blockAlign = 0;
  uint16_t bitsPerSample = 0;
  uint16_t extraSize = 0;
};

struct WaveReader {
  TStream* stream = nullptr;
  int32_t dataPosition = 0;
  int32_t dataSize = 0;
  int32_t frameCount = 0;
  WaveError error = WaveError::None;
  WaveFormat format;
};

// True for a PCM sound with its data chunk found. A negative chunk size, a chunk running past
// the end, or a PCM format whose byte rate gives no bytes per frame is refused (Unsupported);
// no data chunk gives PCM with data size 0, as does a chunk that ends exactly at byte 2048.
bool OpenWave(TStream* stream, WaveReader& reader);
// Up to count bytes of the data chunk from the stream's position; -1 without a stream.
int64_t ReadWaveData(WaveReader& reader, int64_t count, void* buffer);

}  // namespace gp
