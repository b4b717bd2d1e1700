// The WAV chunk reader.
#include "engine/data/wav.h"
#include "fuzz/engine_common/input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::string fixture = [] {
    gp::TMemoryStream s;
    s.WriteBytes("RIFF");
    s.WriteInt32(0);
    s.WriteBytes("WAVEfmt ");
    s.WriteInt32(16);
    s.WriteUInt16(1);
    s.WriteUInt16(1);
    s.WriteInt32(8000);
    s.WriteInt32(16000);
    s.WriteUInt16(2);
    s.WriteUInt16(16);
    s.WriteBytes("fact");
    s.WriteInt32(4);
    s.WriteInt32(5);
    s.WriteBytes("data");
    s.WriteInt32(8);
    s.WriteBytes("12345678");
    return s.Bytes();
  }();
  gp::TMemoryStream s(fuzzing::Input(data, size, fixture));
  gp::WaveReader reader;
  if (gp::OpenWave(&s, reader)) {
    char buffer[256];
    while (gp::ReadWaveData(reader, sizeof buffer, buffer) > 0) {
    }
  }
  return 0;
}
