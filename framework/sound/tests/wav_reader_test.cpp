#include "framework/sound/wav_reader.h"

#include <gtest/gtest.h>

#include "tools/audio_writers/wav_writer.h"

namespace Vexa {
namespace {

using namespace audio_writers;

std::string Fmt(uint16_t tag, uint16_t ch, uint32_t rate, uint16_t bits, const std::string& extra = {}) {
  return RiffChunk("fmt ", FmtBody(tag, ch, rate, bits, extra));
}

TEST(WavReader, TableOfHandBuiltFiles) {
  const std::string pcm4(4, '\x10');
  const std::string odd = "abc";  // three bytes: an odd-sized chunk with a pad byte
  struct Case {
    const char* what;
    std::string file;
    WaveError error;
    int channels, rate, bits;
    size_t bytes;
  };
  std::string truncatedData = WaveFile({Fmt(1, 1, 8000, 8), RiffChunk("data", pcm4)});
  truncatedData.resize(truncatedData.size() - 1);
  std::string lyingData = WaveFile({Fmt(1, 1, 8000, 8)}) + "data" + U32(0xfffffff0u) + pcm4;
  const Case cases[] = {
      {"plain PCM", PcmWave(2, 44100, 16, pcm4), WaveError::None, 2, 44100, 16, 4},
      {"no fmt chunk: 22050 Hz mono 16 bits", WaveFile({RiffChunk("data", pcm4)}), WaveError::None, 1, 22050, 16, 4},
      {"fmt of 18 bytes", WaveFile({Fmt(1, 1, 11025, 8, U16(0)), RiffChunk("data", pcm4)}), WaveError::None, 1, 11025, 8, 4},
      {"fmt of 40 bytes", WaveFile({Fmt(1, 2, 8000, 16, U16(22) + std::string(22, '\x7f')), RiffChunk("data", pcm4)}),
       WaveError::None, 2, 8000, 16, 4},
      {"odd chunk with pad byte before data", WaveFile({Fmt(1, 1, 8000, 8), RiffChunk("LIST", odd), RiffChunk("data", pcm4)}),
       WaveError::None, 1, 8000, 8, 4},
      {"odd-sized data", WaveFile({Fmt(1, 1, 8000, 8), RiffChunk("data", odd)}), WaveError::None, 1, 8000, 8, 3},
      {"float format", WaveFile({Fmt(3, 1, 8000, 32), RiffChunk("data", pcm4)}), WaveError::NotPcm, 0, 0, 0, 0},
      {"extensible format", WaveFile({Fmt(0xfffe, 2, 8000, 16), RiffChunk("data", pcm4)}), WaveError::NotPcm, 0, 0, 0, 0},
      {"no data chunk", WaveFile({Fmt(1, 1, 8000, 8), RiffChunk("LIST", odd)}), WaveError::NoData, 0, 0, 0, 0},
      {"empty data chunk", WaveFile({Fmt(1, 1, 8000, 8), RiffChunk("data", "")}), WaveError::NoData, 0, 0, 0, 0},
      {"data larger than the file", lyingData, WaveError::TruncatedData, 0, 0, 0, 0},
      {"data cut short", truncatedData, WaveError::TruncatedData, 0, 0, 0, 0},
      {"short fmt", WaveFile({RiffChunk("fmt ", U16(1) + U16(1)), RiffChunk("data", pcm4)}), WaveError::BadFormat, 0, 0, 0, 0},
      {"24-bit PCM", WaveFile({Fmt(1, 1, 8000, 24), RiffChunk("data", pcm4)}), WaveError::BadFormat, 0, 0, 0, 0},
      {"six channels", WaveFile({Fmt(1, 6, 8000, 16), RiffChunk("data", std::string(12, 0))}), WaveError::BadFormat, 0, 0, 0, 0},
      {"rate 0", WaveFile({Fmt(1, 1, 0, 16), RiffChunk("data", pcm4)}), WaveError::BadFormat, 0, 0, 0, 0},
      {"not RIFF", "RIFX" + U32(4) + "WAVE", WaveError::NotRiff, 0, 0, 0, 0},
      {"not WAVE", "RIFF" + U32(4) + "AVI ", WaveError::NotWave, 0, 0, 0, 0},
      {"empty file", "", WaveError::NotRiff, 0, 0, 0, 0},
      {"header only", "RIFF" + U32(4) + "WAVE", WaveError::NoData, 0, 0, 0, 0},
      {"chunk size beyond the file", WaveFile({}) + "junk" + U32(0xffffffffu), WaveError::NoData, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WaveResult r = ParseWave(c.file);
    EXPECT_EQ(r.error, c.error);
    if (c.error != WaveError::None) continue;
    EXPECT_EQ(r.wave.format.channels, c.channels);
    EXPECT_EQ(r.wave.format.samplesPerSecond, c.rate);
    EXPECT_EQ(r.wave.format.bitsPerSample, c.bits);
    EXPECT_EQ(r.wave.pcm.size(), c.bytes);
  }
}

TEST(WavReader, AMissingFileIsUnreadable) {
  EXPECT_EQ(ReadWaveFile("/nonexistent/x.wav").error, WaveError::Unreadable);
}

}  // namespace
}  // namespace Vexa
