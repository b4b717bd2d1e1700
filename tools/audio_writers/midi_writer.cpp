#include "tools/audio_writers/midi_writer.h"

#include <algorithm>

namespace audio_writers {

namespace {
std::string Big32(uint32_t v) {
  return {static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8), static_cast<char>(v)};
}
std::string Big16(uint16_t v) { return {static_cast<char>(v >> 8), static_cast<char>(v)}; }
char Byte(unsigned v) { return static_cast<char>(v & 0xff); }
}  // namespace

std::string VariableLength(uint32_t value) {
  value &= 0x0fffffff;  // the largest quantity the format allows
  std::string out(1, Byte(value & 0x7f));
  while (value >>= 7) out.insert(out.begin(), Byte(0x80 | (value & 0x7f)));
  return out;
}

void MidiTrack::Add(uint32_t tick, int order, std::string bytes) {
  events_.push_back({tick, order, events_.size(), std::move(bytes)});
}

void MidiTrack::Name(const std::string& text) {
  Add(0, 1, std::string("\xff\x03", 2) + VariableLength(static_cast<uint32_t>(text.size())) + text);
}

void MidiTrack::Tempo(uint32_t tick, uint32_t microsecondsPerQuarter) {
  Add(tick, 1, std::string("\xff\x51\x03", 3) + Big32(microsecondsPerQuarter).substr(1));
}

void MidiTrack::TimeSignature(uint32_t tick, uint8_t numerator, uint8_t denominatorPower) {
  Add(tick, 1, std::string("\xff\x58\x04", 3) + Byte(numerator) + Byte(denominatorPower) + Byte(24) + Byte(8));
}

void MidiTrack::Program(uint32_t tick, uint8_t channel, uint8_t program) {
  Add(tick, 1, std::string{Byte(0xc0 | (channel & 15)), Byte(program & 0x7f)});
}

void MidiTrack::Controller(uint32_t tick, uint8_t channel, uint8_t controller, uint8_t value) {
  Add(tick, 1, std::string{Byte(0xb0 | (channel & 15)), Byte(controller & 0x7f), Byte(value & 0x7f)});
}

void MidiTrack::Note(uint32_t tick, uint8_t channel, uint8_t key, uint8_t velocity, uint32_t duration) {
  Add(tick, 1, std::string{Byte(0x90 | (channel & 15)), Byte(key & 0x7f), Byte(std::max<uint8_t>(1, velocity & 0x7f))});
  Add(tick + duration, 0, std::string{Byte(0x80 | (channel & 15)), Byte(key & 0x7f), Byte(64)});
}

uint32_t MidiTrack::LastTick() const {
  uint32_t last = 0;
  for (const Event& e : events_) last = std::max(last, e.tick);
  return last;
}

std::string MidiTrack::Chunk() const {
  std::vector<const Event*> order;
  for (const Event& e : events_) order.push_back(&e);
  std::stable_sort(order.begin(), order.end(), [](const Event* a, const Event* b) {
    if (a->tick != b->tick) return a->tick < b->tick;
    if (a->order != b->order) return a->order < b->order;
    return a->sequence < b->sequence;
  });
  std::string body;
  uint32_t at = 0;
  for (const Event* e : order) {
    body += VariableLength(e->tick - at) + e->bytes;
    at = e->tick;
  }
  body += std::string("\x00\xff\x2f\x00", 4);
  return "MTrk" + Big32(static_cast<uint32_t>(body.size())) + body;
}

std::string MidiFile(uint16_t ticksPerQuarter, const std::vector<MidiTrack>& tracks) {
  std::string out = "MThd" + Big32(6) + Big16(tracks.size() == 1 ? 0 : 1) +
                    Big16(static_cast<uint16_t>(tracks.size())) + Big16(ticksPerQuarter);
  for (const MidiTrack& t : tracks) out += t.Chunk();
  return out;
}

MidiEventTrack& MidiEventTrack::Raw(uint32_t delta, const std::string& bytes) {
  bytes_ += VariableLength(delta) + bytes;
  return *this;
}

MidiEventTrack& MidiEventTrack::Tempo(uint32_t delta, uint32_t micros) {
  return Raw(delta, std::string("\xff\x51\x03", 3) + Big32(micros).substr(1));
}

MidiEventTrack& MidiEventTrack::Program(uint32_t delta, int channel, int program) {
  return Raw(delta, std::string{Byte(0xc0 | (channel & 15)), Byte(program & 0x7f)});
}

MidiEventTrack& MidiEventTrack::NoteOn(uint32_t delta, int channel, int key, int velocity) {
  return Raw(delta, std::string{Byte(0x90 | (channel & 15)), Byte(key & 0x7f), Byte(velocity & 0x7f)});
}

MidiEventTrack& MidiEventTrack::NoteOff(uint32_t delta, int channel, int key) {
  return Raw(delta, std::string{Byte(0x80 | (channel & 15)), Byte(key & 0x7f), Byte(0x40)});
}

MidiEventTrack& MidiEventTrack::Controller(uint32_t delta, int channel, int controller, int value) {
  return Raw(delta, std::string{Byte(0xb0 | (channel & 15)), Byte(controller & 0x7f), Byte(value & 0x7f)});
}

MidiEventTrack& MidiEventTrack::End(uint32_t delta) { return Raw(delta, std::string("\xff\x2f\x00", 3)); }

std::string MidiFile(uint16_t format, uint16_t division, const std::vector<MidiEventTrack>& tracks) {
  std::string out = "MThd" + Big32(6) + Big16(format) + Big16(static_cast<uint16_t>(tracks.size())) + Big16(division);
  for (const MidiEventTrack& t : tracks) out += "MTrk" + Big32(static_cast<uint32_t>(t.Bytes().size())) + t.Bytes();
  return out;
}

}  // namespace audio_writers
