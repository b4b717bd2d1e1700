#pragma once
// Standard MIDI files written event by event, for the music generators and the tests' fixtures.
#include <cstdint>
#include <string>
#include <vector>

namespace audio_writers {

// A track's events as delta-timed bytes.
class MidiTrack {
 public:
  MidiTrack& Tempo(uint32_t delta, uint32_t microsPerQuarter);
  MidiTrack& Program(uint32_t delta, int channel, int program);
  MidiTrack& NoteOn(uint32_t delta, int channel, int key, int velocity);
  MidiTrack& NoteOff(uint32_t delta, int channel, int key);
  MidiTrack& Controller(uint32_t delta, int channel, int controller, int value);
  // Any bytes after a delta time (running status, system exclusive, odd events).
  MidiTrack& Raw(uint32_t delta, const std::string& bytes);
  MidiTrack& End(uint32_t delta = 0);
  const std::string& Bytes() const { return bytes_; }

 private:
  std::string bytes_;
};

std::string VariableLength(uint32_t value);
// "MThd" (format, track count, ticks per quarter note) and one "MTrk" chunk per track.
std::string MidiFile(uint16_t format, uint16_t division, const std::vector<MidiTrack>& tracks);

}  // namespace audio_writers
