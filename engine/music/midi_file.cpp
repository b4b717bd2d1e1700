#include "engine/music/midi_file.h"

#include <algorithm>
#include <fstream>
#include <map>

namespace gp {
namespace {

[[noreturn]] void Damaged(const std::string& why) { throw EMidiFileError("damaged MIDI file: " + why); }

class Reader {
 public:
  Reader(const std::string& bytes, size_t begin, size_t end) : bytes_(bytes), at_(begin), end_(end) {}
  bool AtEnd() const { return at_ >= end_; }
  size_t Position() const { return at_; }
  uint8_t Byte() {
    if (at_ >= end_) Damaged("an event runs past the end of its track");
    return static_cast<uint8_t>(bytes_[at_++]);
  }
  uint32_t BigEndian(int count) {
    uint32_t v = 0;
    for (int i = 0; i < count; ++i) v = v << 8 | Byte();
    return v;
  }
  // A variable-length quantity of at most four bytes.
  uint32_t Quantity() {
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) {
      const uint8_t b = Byte();
      v = v << 7 | (b & 0x7F);
      if ((b & 0x80) == 0) return v;
    }
    Damaged("a length or delta time longer than four bytes");
  }
  void Skip(uint32_t count) {
    if (count > end_ - at_) Damaged("an event runs past the end of its track");
    at_ += count;
  }
  std::string Bytes(uint32_t count) {
    if (count > end_ - at_) Damaged("an event runs past the end of its track");
    std::string s = bytes_.substr(at_, count);
    at_ += count;
    return s;
  }

 private:
  const std::string& bytes_;
  size_t at_;
  size_t end_;
};

struct TickEvent {
  uint64_t tick;
  uint64_t order;  // track, then place in the track
  bool tempo;
  uint32_t microsPerQuarter;
  TMidiEvent event;
};

int DataBytes(uint8_t status) {
  const int kind = status & 0xF0;
  return kind == 0xC0 || kind == 0xD0 ? 1 : 2;
}

// One track's events appended to `out`; the tick of its end goes to `endTick`.
void ReadTrack(Reader r, uint32_t track, std::vector<TickEvent>& out, uint64_t& endTick) {
  uint64_t tick = 0;
  uint8_t running = 0;
  uint32_t order = 0;
  auto next = [&] { return static_cast<uint64_t>(track) << 32 | order++; };
  while (!r.AtEnd()) {
    tick += r.Quantity();
    uint8_t first = r.Byte();
    if (first == 0xFF) {
      const uint8_t type = r.Byte();
      const uint32_t length = r.Quantity();
      if (type == 0x51 && length == 3) {
        const uint32_t micros = r.BigEndian(3);
        out.push_back(TickEvent{tick, next(), true, micros, {}});
      } else {
        r.Skip(length);
      }
      if (type == 0x2F) break;  // end of track
      continue;
    }
    if (first == 0xF0 || first == 0xF7) {
      r.Skip(r.Quantity());
      running = 0;
      continue;
    }
    if (first >= 0xF1) Damaged("a system message inside a track");
    uint8_t status = first;
    int data = DataBytes(status);
    TMidiEvent e{0, status, 0, 0};
    if (first < 0x80) {  // running status: this was the first data byte
      if (running == 0) Damaged("a data byte without a status");
      status = running;
      e.status = status;
      e.data1 = first;
      data = DataBytes(status) - 1;
      if (data == 1) e.data2 = r.Byte();
    } else {
      running = status;
      e.data1 = r.Byte();
      if (data == 2) e.data2 = r.Byte();
    }
    if ((e.data1 | e.data2) & 0x80) Damaged("a data byte above 127");
    out.push_back(TickEvent{tick, next(), false, 0, e});
  }
  endTick = std::max(endTick, tick);
}

}  // namespace

TMidiSong ReadMidiSong(const std::string& bytes) {
  if (bytes.size() > kMaxMidiFileBytes) throw EMidiFileError("MIDI file too large");
  if (bytes.size() < 14 || bytes.compare(0, 4, "MThd") != 0) throw EMidiFileError("not a MIDI file");
  Reader head(bytes, 4, bytes.size());
  const uint32_t headLength = head.BigEndian(4);
  if (headLength < 6 || headLength > bytes.size() - 8) Damaged("the header is cut short");
  const uint32_t format = head.BigEndian(2);
  const uint32_t tracks = head.BigEndian(2);
  const uint32_t division = head.BigEndian(2);
  if (format > 1) throw EMidiFileError("unsupported MIDI file: format " + std::to_string(format));
  if (tracks == 0) Damaged("no tracks");
  if (format == 0 && tracks != 1) Damaged("a single-track file with " + std::to_string(tracks) + " tracks");
  // Ticks per quarter note, or SMPTE frames per second times ticks per frame.
  double ticksPerSecond = 0;
  uint32_t ticksPerQuarter = 0;
  if (division & 0x8000) {
    const int fps = -static_cast<int8_t>(division >> 8);
    const int perFrame = division & 0xFF;
    if (fps <= 0 || perFrame == 0) Damaged("a time division of zero");
    ticksPerSecond = (fps == 29 ? 29.97 : fps) * perFrame;
  } else {
    ticksPerQuarter = division;
    if (ticksPerQuarter == 0) Damaged("a time division of zero");
  }

  std::vector<TickEvent> all;
  uint64_t endTick = 0;
  size_t at = 8 + headLength;
  uint32_t found = 0;
  while (found < tracks) {
    if (bytes.size() - at < 8) Damaged("only " + std::to_string(found) + " of " + std::to_string(tracks) + " tracks");
    Reader chunk(bytes, at + 4, at + 8);
    const uint32_t length = chunk.BigEndian(4);
    if (length > bytes.size() - at - 8) Damaged("a chunk runs past the end of the file");
    if (bytes.compare(at, 4, "MTrk") == 0) ReadTrack(Reader(bytes, at + 8, at + 8 + length), found++, all, endTick);
    at += 8 + length;
  }

  std::stable_sort(all.begin(), all.end(), [](const TickEvent& a, const TickEvent& b) {
    return a.tick != b.tick ? a.tick < b.tick : a.order < b.order;
  });
  TMidiSong song;
  song.events.reserve(all.size());
  double ms = 0;
  uint64_t lastTick = 0;
  uint32_t micros = 500000;  // 120 beats a minute until a tempo is set
  auto msPerTick = [&] { return ticksPerQuarter ? micros / 1000.0 / ticksPerQuarter : 1000.0 / ticksPerSecond; };
  for (const TickEvent& t : all) {
    ms += static_cast<double>(t.tick - lastTick) * msPerTick();
    lastTick = t.tick;
    if (t.tempo) {
      if (t.microsPerQuarter > 0) micros = t.microsPerQuarter;
      continue;
    }
    TMidiEvent e = t.event;
    e.timeMs = ms;
    song.events.push_back(e);
  }
  song.durationMs = ms + static_cast<double>(endTick - lastTick) * msPerTick();
  return song;
}

TMidiSong ReadMidiFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw EMidiFileError("cannot open the MIDI file");
  in.seekg(0, std::ios::end);
  const std::streamoff size = in.tellg();
  if (size < 0) throw EMidiFileError("cannot read the MIDI file");
  if (static_cast<uint64_t>(size) > kMaxMidiFileBytes) throw EMidiFileError("MIDI file too large");
  in.seekg(0);
  std::string bytes(static_cast<size_t>(size), '\0');
  if (!in.read(bytes.data(), size)) throw EMidiFileError("cannot read the MIDI file");
  return ReadMidiSong(bytes);
}

}  // namespace gp
