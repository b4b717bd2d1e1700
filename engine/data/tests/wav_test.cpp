#include "engine/data/wav.h"

#include <gtest/gtest.h>

namespace gp {
namespace {

std::string Chunk(const std::string& id, const std::string& body, int32_t declared = -1) {
  TMemoryStream s;
  s.WriteBytes(id);
  s.WriteInt32(declared == -1 ? static_cast<int32_t>(body.size()) : declared);
  s.WriteBytes(body);
  return s.Bytes();
}

std::string Fmt(uint16_t tag, uint16_t channels, uint32_t rate, uint32_t byteRate, uint16_t align, uint16_t bits) {
  TMemoryStream s;
  s.WriteUInt16(tag);
  s.WriteUInt16(channels);
  s.WriteInt32(static_cast<int32_t>(rate));
  s.WriteInt32(static_cast<int32_t>(byteRate));
  s.WriteUInt16(align);
  s.WriteUInt16(bits);
  return s.Bytes();
}

std::string Riff(const std::string& chunks) { return "RIFF" + std::string(4, '\0') + "WAVE" + chunks; }

const std::string kStereo = Fmt(1, 2, 22050, 88200, 4, 16);

TEST(Wav, FindsFormatAndData) {
  struct Case {
    const char* what;
    std::string bytes;
    bool ok;
    WaveError error;
    int32_t dataSize, frames;
  } cases[] = {
      {"pcm 16-bit stereo", Riff(Chunk("fmt ", kStereo) + Chunk("LIST", "abcd") + Chunk("data", std::string(88200, 'x'))),
       true, WaveError::None, 88200, 22050},
      {"data beyond 2048 bytes", Riff(Chunk("fmt ", kStereo) + Chunk("junk", std::string(3000, 'j')) + Chunk("data", "12345678")),
       true, WaveError::None, 8, 2},
      {"chunk ending exactly at 2048", Riff(Chunk("fmt ", kStereo) + Chunk("junk", std::string(2048 - 12 - 24 - 8, 'j')) + Chunk("data", "12345678")),
       true, WaveError::None, 0, 0},
      {"no data chunk", Riff(Chunk("fmt ", kStereo)), true, WaveError::None, 0, 0},
      {"second fmt ignored", Riff(Chunk("fmt ", kStereo) + Chunk("fmt ", Fmt(2, 1, 1, 1, 1, 4)) + Chunk("data", "1234")),
       true, WaveError::None, 4, 1},
      {"adpcm", Riff(Chunk("fmt ", Fmt(2, 1, 22050, 11025, 512, 4)) + Chunk("fact", std::string("\x10\0\0\0", 4)) + Chunk("data", "1234")),
       false, WaveError::Compressed, 4, 16},
      {"other format", Riff(Chunk("fmt ", Fmt(85, 1, 22050, 11025, 1, 0)) + Chunk("data", "1234")), false, WaveError::Unsupported, 4, 0},
      {"no format chunk", Riff(Chunk("data", "1234")), false, WaveError::None, 4, 0},
      {"not riff", "RIFX" + std::string(4, '\0') + "WAVE", false, WaveError::NotRiff, 0, 0},
      {"not wave", "RIFF" + std::string(4, '\0') + "AVI ", false, WaveError::NotWave, 0, 0},
      {"empty", "", false, WaveError::NoStream, 0, 0},
      {"negative chunk size", Riff(Chunk("fmt ", kStereo) + Chunk("junk", "", -8) + Chunk("data", "1234")),
       false, WaveError::Unsupported, 0, 0},
      {"zero byte rate", Riff(Chunk("fmt ", Fmt(1, 2, 22050, 0, 4, 16)) + Chunk("data", "1234")), false, WaveError::Unsupported, 4, 0},
      {"zero sample rate", Riff(Chunk("fmt ", Fmt(1, 2, 0, 88200, 4, 16)) + Chunk("data", "1234")), false, WaveError::Unsupported, 4, 0},
      {"data longer than the file", Riff(Chunk("fmt ", kStereo) + Chunk("data", "1234", 1 << 30)), true, WaveError::None, 4, 1},
  };
  for (const Case& c : cases) {
    TMemoryStream s(c.bytes);
    WaveReader r;
    EXPECT_EQ(OpenWave(&s, r), c.ok) << c.what;
    EXPECT_EQ(r.error, c.error) << c.what;
    EXPECT_EQ(r.dataSize, c.dataSize) << c.what;
    EXPECT_EQ(r.frameCount, c.frames) << c.what;
  }
  WaveReader none;
  EXPECT_FALSE(OpenWave(nullptr, none));
  EXPECT_EQ(none.error, WaveError::NoStream);
  EXPECT_EQ(ReadWaveData(none, 4, nullptr), -1);
}

TEST(Wav, ReadsOnlyTheDataChunk) {
  TMemoryStream s(Riff(Chunk("fmt ", kStereo) + Chunk("data", "abcdefgh") + "trailer"));
  WaveReader r;
  ASSERT_TRUE(OpenWave(&s, r));
  char buf[32];
  EXPECT_EQ(ReadWaveData(r, 5, buf), 5);
  EXPECT_EQ(ReadWaveData(r, 32, buf), 3);
  EXPECT_EQ(std::string(buf, 3), "fgh");
  EXPECT_EQ(ReadWaveData(r, 32, buf), 0);
}

}  // namespace
}  // namespace gp
