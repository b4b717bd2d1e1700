#pragma once
// Standard MIDI files: written note by note at absolute ticks for the brick game's music (MidiTrack), or
// event by event with their delta times as they stand, odd and damaged ones included, for the readers'
// test fixtures (MidiEventTrack).
#include <cstdint>
#include <string>
#include <vector>

namespace audio_writers {

// One track: events at absolute ticks, written in tick order (at equal ticks note-offs first,
// then everything else in the order it was added).
class MidiTrack {
 public:
  void Name(const std::string& text);                            // meta event 3 at tick 0
  void Tempo(uint32_t tick, uint32_t microsecondsPerQuarter);     // meta event 0x51
  void TimeSignature(uint32_t tick, uint8_t numerator, uint8_t denominatorPower);
  void Program(uint32_t tick, uint8_t channel, uint8_t program);
  void Controller(uint32_t tick, uint8_t channel, uint8_t controller, uint8_t value);
  // Note on at `tick`, note off `duration` ticks later.
  void Note(uint32_t tick, uint8_t channel, uint8_t key, uint8_t velocity, uint32_t duration);

  // The "MTrk" chunk: delta times as variable-length numbers, ended by the end-of-track event.
  std::string Chunk() const;
  uint32_t LastTick() const;

 private:
  struct Event {
    uint32_t tick;
    int order;  // 0 note off, 1 everything else
    size_t sequence;
    std::string bytes;
  };
  void Add(uint32_t tick, int order, std::string bytes);
  std::vector<Event> events_;
};

// A variable-length quantity (7 bits a byte, high bit set on all but the last).
std::string VariableLength(uint32_t value);

// A format-1 file ("MThd" with `ticksPerQuarter`, then the tracks), or format 0 for one track.
std::string MidiFile(uint16_t ticksPerQuarter, const std::vector<MidiTrack>& tracks);

// A track's events as delta-timed bytes, in the order they are added.
class MidiEventTrack {
 public:
  MidiEventTrack& Tempo(uint32_t delta, uint32_t microsPerQuarter);
  MidiEventTrack& Program(uint32_t delta, int channel, int program);
  MidiEventTrack& NoteOn(uint32_t delta, int channel, int key, int velocity);
  MidiEventTrack& NoteOff(uint32_t delta, int channel, int key);
  MidiEventTrack& Controller(uint32_t delta, int channel, int controller, int value);
  // Any bytes after a delta time (running status, system exclusive, odd events).
  MidiEventTrack& Raw(uint32_t delta, const std::string& bytes);
  MidiEventTrack& End(uint32_t delta = 0);
  const std::string& Bytes() const { return bytes_; }

 private:
  std::string bytes_;
};

// "MThd" with the format, track count and division as given, and one "MTrk" chunk per track.
std::string MidiFile(uint16_t format, uint16_t division, const std::vector<MidiEventTrack>& tracks);

}  // namespace audio_writers
