#include "framework/sound/wav_reader.h"

#include <cstdint>
#include <cstring>

#include "platform/files.h"

namespace Vexa {
namespace {

constexpr size_t kMostWaveBytes = 64u << 20;

uint32_t U32At(const std::string& b, size_t at) {
  return uint32_t(uint8_t(b[at])) | uint32_t(uint8_t(b[at + 1])) << 8 | uint32_t(uint8_t(b[at + 2])) << 16 |
         uint32_t(uint8_t(b[at + 3])) << 24;
}
uint16_t U16At(const std::string& b, size_t at) { return uint16_t(uint8_t(b[at]) | uint8_t(b[at + 1]) << 8); }

WaveResult Fail(WaveError e) {
  WaveResult r;
  r.error = e;
  return r;
}

}  // namespace

WaveResult ParseWave(const std::string& b) {
  if (b.size() < 4 || std::memcmp(b.data(), "RIFF", 4) != 0) return Fail(WaveError::NotRiff);
  if (b.size() < 12 || std::memcmp(b.data() + 8, "WAVE", 4) != 0) return Fail(WaveError::NotWave);

  platform::PcmFormat format;  // the defaults before any "fmt " chunk
  size_t at = 12;
  while (b.size() - at >= 8) {
    const char* id = b.data() + at;
    const uint64_t size = U32At(b, at + 4);
    at += 8;
    const size_t left = b.size() - at;
    if (std::memcmp(id, "fmt ", 4) == 0) {
      if (size < 16 || left < 16) return Fail(WaveError::BadFormat);
      if (U16At(b, at) != 1) return Fail(WaveError::NotPcm);
      format.channels = U16At(b, at + 2);
      format.samplesPerSecond = static_cast<int>(U32At(b, at + 4) & 0x7fffffff);
      format.bitsPerSample = U16At(b, at + 14);
      // Longer "fmt " chunks (an extension size and more) are skipped whole below.
    } else if (std::memcmp(id, "data", 4) == 0) {
      if (size > left) return Fail(WaveError::TruncatedData);
      if (!platform::IsPlayablePcmFormat(format)) return Fail(WaveError::BadFormat);
      if (size < static_cast<uint64_t>(format.BlockAlign())) return Fail(WaveError::NoData);
      WaveResult r;
      r.wave.format = format;
      r.wave.pcm = b.substr(at, static_cast<size_t>(size));
      return r;
    }
    // Every chunk is skipped by its size plus the pad byte that follows an odd size.
    const uint64_t skip = size + (size & 1);
    if (skip >= left) break;
    at += static_cast<size_t>(skip);
  }
  return Fail(WaveError::NoData);
}

WaveResult ReadWaveFile(const std::string& path) {
  std::optional<std::string> bytes = platform::ReadWholeFile(path, kMostWaveBytes);
  if (!bytes) return Fail(WaveError::Unreadable);
  return ParseWave(*bytes);
}

}  // namespace Vexa
