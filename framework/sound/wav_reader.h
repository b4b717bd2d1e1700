#pragma once
// The sound manager's WAV reader: RIFF/WAVE files with PCM data, read into memory.
#include <optional>
#include <string>

#include "platform/audio.h"

namespace Vexa {

enum class WaveError {
  None,
  Unreadable,     // the file cannot be opened or is too large
  NotRiff,        // no "RIFF" at the start
  NotWave,        // no "WAVE" after the RIFF size
  NotPcm,         // the "fmt " chunk's format tag is not 1
  BadFormat,      // a "fmt " chunk too short, or a layout the mixer cannot play
  NoData,         // the file ends without a "data" chunk, or the data chunk is empty
  TruncatedData,  // the "data" chunk says more bytes than the file holds
};

struct WaveData {
  platform::PcmFormat format;  // 22050 Hz, mono, 16 bits when the file has no "fmt " chunk
  std::string pcm;
};

struct WaveResult {
  WaveError error = WaveError::None;
  WaveData wave;
  bool ok() const { return error == WaveError::None; }
};

// Parses a whole WAV file held in memory.
WaveResult ParseWave(const std::string& bytes);

// Reads and parses a WAV file; files above 64 MiB are refused.
WaveResult ReadWaveFile(const std::string& path);

}  // namespace Vexa
