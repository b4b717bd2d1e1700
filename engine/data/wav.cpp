#include "engine/data/wav.h"
#include "engine/data/bytes.h"

#include <cstring>

namespace gp {

bool OpenWave(TStream* stream, WaveReader& r) {
  r = WaveReader{};
  r.stream = stream;
  if (!stream || stream->Size() == 0) {
    r.error = WaveError::NoStream;
    return false;
  }
  uint8_t riff[8];
  if (stream->Read(riff, 8) != 8 || std::memcmp(riff, "RIFF", 4) != 0) {
    r.error = WaveError::NotRiff;
    return false;
  }
  uint8_t wave[4];
  if (stream->Read(wave, 4) != 4 || std::memcmp(wave, "WAVE", 4) != 0) {
    r.error = WaveError::NotWave;
    return false;
  }
  int64_t size = stream->Size();
  for (;;) {
    uint8_t head[8];
    if (stream->Read(head, 8) != 8) break;
    int32_t chunkSize = static_cast<int32_t>(LoadU32(head + 4));
    if (chunkSize < 0) {
      r.error = WaveError::Unsupported;
      return false;
    }
    int64_t remaining = chunkSize;
    if (std::memcmp(head, "fmt ", 4) == 0) {
      if (r.format.formatTag == 0) {
        uint8_t fmt[18] = {};
        int64_t want = chunkSize < 18 ? chunkSize : 18;
        int64_t got = stream->Read(fmt, want);
        r.format.formatTag = LoadU16(fmt);
        r.format.channels = LoadU16(fmt + 2);
        r.format.samplesPerSec = LoadU32(fmt + 4);
        r.format.avgBytesPerSec = LoadU32(fmt + 8);
        r.format.blockAlign = LoadU16(fmt + 12);
        r.format.bitsPerSample = LoadU16(fmt + 14);
        r.format.extraSize = LoadU16(fmt + 16);
        remaining -= got;
      }
    } else if (std::memcmp(head, "fact", 4) == 0) {
      if (r.frameCount == 0 && r.format.formatTag == 2 && chunkSize >= 4) {
        uint8_t count[4];
        if (stream->Read(count, 4) == 4) {
          r.frameCount = static_cast<int32_t>(LoadU32(count));
          remaining -= 4;
        }
      }
    } else if (std::memcmp(head, "data", 4) == 0) {
      r.dataSize = chunkSize;
      r.dataPosition = static_cast<int32_t>(stream->Position());
      // A data chunk longer than the stream holds only what is there.
      if (r.dataPosition + int64_t(r.dataSize) > size) r.dataSize = static_cast<int32_t>(size - r.dataPosition);
      break;
    }
    int64_t next = stream->Position() + remaining;
    if (next > size) break;  // the chunk runs past the end: no further chunk can follow
    stream->SetPosition(next);
    if (next == 2048) break;
  }
  switch (r.format.formatTag) {
    case 0:
      return false;
    case 1: {
      uint32_t bytesPerFrame = r.format.samplesPerSec ? r.format.avgBytesPerSec / r.format.samplesPerSec : 0;
      if (bytesPerFrame == 0) {
        r.error = WaveError::Unsupported;
        return false;
      }
      r.frameCount = static_cast<int32_t>(static_cast<uint32_t>(r.dataSize) / bytesPerFrame);
      r.error = WaveError::None;
      return true;
    }
    case 2:
      r.error = WaveError::Compressed;
      return false;
    default:
      r.error = WaveError::Unsupported;
      return false;
  }
}

int64_t ReadWaveData(WaveReader& r, int64_t count, void* buffer) {
  if (!r.stream) {
    r.error = WaveError::NoStream;
    return -1;
  }
  int64_t left = int64_t(r.dataPosition) + r.dataSize - r.stream->Position();
  int64_t n = count < left ? count : left;
  if (n <= 0) return 0;
  return r.stream->Read(buffer, n);
}

}  // namespace gp
