#pragma once
// Standard MIDI files (format 0 and 1) read into one list of channel messages in time order,
// with the tempo map already applied: every event carries its time in milliseconds.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/util/errors.h"

namespace gp {

class EMidiFileError : public Exception {
 public:
  using Exception::Exception;
};

struct TMidiEvent {
  double timeMs = 0;
  uint8_t status = 0;  // 0x80..0xEF: a channel message
  uint8_t data1 = 0;
  uint8_t data2 = 0;
  int Channel() const { return status & 0x0F; }
  int Kind() const { return status & 0xF0; }
};

struct TMidiSong {
  std::vector<TMidiEvent> events;  // in time order; events of one time keep their track order
  double durationMs = 0;           // the time of the last event or end of track
};

// Files larger than this are refused before they are read.
inline constexpr size_t kMaxMidiFileBytes = 2u << 20;

// Throws EMidiFileError with the reason ("not a MIDI file", "damaged MIDI file: ...",
// "unsupported MIDI file: ...") for anything it cannot play.
TMidiSong ReadMidiSong(const std::string& bytes);
// The whole file; EMidiFileError when it cannot be read or is too large.
TMidiSong ReadMidiFile(const std::string& path);

}  // namespace gp
