#pragma once
// RIFF/WAVE files written piece by piece, so that generators make sounds and tests make both good
// and deliberately odd files (extra chunks, long "fmt " chunks, odd sizes).
#include <cstdint>
#include <string>
#include <vector>

namespace audio_writers {

// A chunk: identifier, little-endian size, body, and the pad byte after an odd-sized body.
std::string RiffChunk(const std::string& id4, const std::string& body);

// The body of a "fmt " chunk; `extraBytes` are appended after the 16 standard bytes
// (a cbSize field and whatever follows it).
std::string FmtBody(uint16_t formatTag, uint16_t channels, uint32_t samplesPerSecond, uint16_t bitsPerSample,
                    const std::string& extraBytes = {});

// "RIFF" <size> "WAVE" followed by the chunks as given.
std::string WaveFile(const std::vector<std::string>& chunks);

// A PCM WAV file: "fmt " then "data".
std::string PcmWave(uint16_t channels, uint32_t samplesPerSecond, uint16_t bitsPerSample, const std::string& pcm);

// A sine tone of `frequency` Hz for `milliseconds`, with a short fade in and out, as PCM in the
// given layout (8-bit unsigned or 16-bit signed; every channel the same). Deterministic.
std::string SineTone(double frequency, int milliseconds, uint32_t samplesPerSecond, uint16_t channels,
                     uint16_t bitsPerSample, double amplitude = 0.5);

// Little-endian helpers.
std::string U16(uint16_t v);
std::string U32(uint32_t v);

}  // namespace audio_writers
