#pragma once
// Four-channel tracker modules ("M.K." format, which every module player reads), written by code:
// the generators of the games' music and the tests' fixtures use them.
#include <cstdint>
#include <string>
#include <vector>

namespace audio_writers {

struct ModuleNote {
  int row = 0;        // 0..63 within its pattern
  int channel = 0;    // 0..3
  int period = 0;     // Amiga period, e.g. 428 for C-2; 0 = no note
  int instrument = 1; // 1-based
  int effect = 0;     // effect command 0..15
  int parameter = 0;  // effect parameter 0..255
};

struct ModuleInstrument {
  std::string name;
  std::vector<int8_t> samples;  // even length; looped from loopStart to the end when `looped`
  bool looped = true;
  size_t loopStart = 0;
  int volume = 64;  // 0..64
};

struct ModuleSong {
  std::string title;
  std::vector<ModuleInstrument> instruments;    // at most 31
  std::vector<std::vector<ModuleNote>> patterns;  // each 64 rows
  std::vector<int> order;                        // pattern numbers, at most 128
};

std::string WriteModule(const ModuleSong& song);

// One cycle of a waveform, `length` samples: 0 sine, 1 square, 2 saw.
std::vector<int8_t> WaveCycle(int kind, size_t length, int amplitude = 100);

// A short looping tune of `notes` periods, one every four rows on channel 0 with a bass on
// channel 1; `waveform` as WaveCycle. Enough to tell songs apart in a mix.
ModuleSong SimpleTune(const std::string& title, const std::vector<int>& periods, int waveform);

}  // namespace audio_writers
