#include "tools/audio_writers/wav_writer.h"

#include <algorithm>
#include <cmath>

namespace audio_writers {

std::string U16(uint16_t v) { return {static_cast<char>(v & 0xff), static_cast<char>(v >> 8)}; }

std::string U32(uint32_t v) {
  return {static_cast<char>(v & 0xff), static_cast<char>((v >> 8) & 0xff), static_cast<char>((v >> 16) & 0xff),
          static_cast<char>(v >> 24)};
}

std::string RiffChunk(const std::string& id4, const std::string& body) {
  std::string out = id4.substr(0, 4);
  out.resize(4, ' ');
  out += U32(static_cast<uint32_t>(body.size())) + body;
  if (body.size() % 2) out.push_back('\0');
  return out;
}

std::string FmtBody(uint16_t formatTag, uint16_t channels, uint32_t samplesPerSecond, uint16_t bitsPerSample,
                    const std::string& extraBytes) {
  uint16_t blockAlign = static_cast<uint16_t>(channels * bitsPerSample / 8);
  return U16(formatTag) + U16(channels) + U32(samplesPerSecond) + U32(samplesPerSecond * blockAlign) +
         U16(blockAlign) + U16(bitsPerSample) + extraBytes;
}

std::string WaveFile(const std::vector<std::string>& chunks) {
  std::string body = "WAVE";
  for (const auto& c : chunks) body += c;
  return "RIFF" + U32(static_cast<uint32_t>(body.size())) + body;
}

std::string PcmWave(uint16_t channels, uint32_t samplesPerSecond, uint16_t bitsPerSample, const std::string& pcm) {
  return WaveFile({RiffChunk("fmt ", FmtBody(1, channels, samplesPerSecond, bitsPerSample)), RiffChunk("data", pcm)});
}

std::string SineTone(double frequency, int milliseconds, uint32_t samplesPerSecond, uint16_t channels,
                     uint16_t bitsPerSample, double amplitude) {
  const size_t frames = static_cast<size_t>(milliseconds) * samplesPerSecond / 1000;
  const size_t fade = std::max<size_t>(1, std::min<size_t>(frames / 10, samplesPerSecond / 100));
  std::string out;
  out.reserve(frames * channels * bitsPerSample / 8);
  for (size_t i = 0; i < frames; ++i) {
    double envelope = std::min({1.0, double(i) / fade, double(frames - 1 - i) / fade});
    double s = amplitude * envelope * std::sin(2.0 * M_PI * frequency * double(i) / samplesPerSecond);
    for (uint16_t c = 0; c < channels; ++c) {
      if (bitsPerSample == 8) {
        out.push_back(static_cast<char>(static_cast<uint8_t>(std::lround(128.0 + s * 127.0))));
      } else {
        out += U16(static_cast<uint16_t>(static_cast<int16_t>(std::lround(s * 32767.0))));
      }
    }
  }
  return out;
}

}  // namespace audio_writers
