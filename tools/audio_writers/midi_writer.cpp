#include "tools/audio_writers/midi_writer.h"

namespace audio_writers {
namespace {

std::string BigEndian(uint32_t v, int bytes) {
  std::string s;
  for (int i = bytes - 1; i >= 0; --i) s += static_cast<char>((v >> (8 * i)) & 0xFF);
  return s;
}

std::string Channel(int status, int channel, int a) {
  return std::string{static_cast<char>(status | (channel & 15)), static_cast<char>(a & 0x7F)};
}

}  // namespace

std::string VariableLength(uint32_t value) {
  std::string s(1, static_cast<char>(value & 0x7F));
  while ((value >>= 7) != 0) s.insert(s.begin(), static_cast<char>(0x80 | (value & 0x7F)));
  return s;
}

MidiTrack& MidiTrack::Raw(uint32_t delta, const std::string& bytes) {
  bytes_ += VariableLength(delta) + bytes;
  return *this;
}

MidiTrack& MidiTrack::Tempo(uint32_t delta, uint32_t micros) { return Raw(delta, "\xFF\x51\x03" + BigEndian(micros, 3)); }

MidiTrack& MidiTrack::Program(uint32_t delta, int channel, int program) {
  return Raw(delta, Channel(0xC0, channel, program));
}

MidiTrack& MidiTrack::NoteOn(uint32_t delta, int channel, int key, int velocity) {
  return Raw(delta, Channel(0x90, channel, key) + static_cast<char>(velocity & 0x7F));
}

MidiTrack& MidiTrack::NoteOff(uint32_t delta, int channel, int key) {
  return Raw(delta, Channel(0x80, channel, key) + static_cast<char>(0x40));
}

MidiTrack& MidiTrack::Controller(uint32_t delta, int channel, int controller, int value) {
  return Raw(delta, Channel(0xB0, channel, controller) + static_cast<char>(value & 0x7F));
}

MidiTrack& MidiTrack::End(uint32_t delta) { return Raw(delta, std::string("\xFF\x2F\x00", 3)); }

std::string MidiFile(uint16_t format, uint16_t division, const std::vector<MidiTrack>& tracks) {
  std::string s = "MThd" + BigEndian(6, 4) + BigEndian(format, 2) + BigEndian(static_cast<uint32_t>(tracks.size()), 2) +
                  BigEndian(division, 2);
  for (const MidiTrack& t : tracks) s += "MTrk" + BigEndian(static_cast<uint32_t>(t.Bytes().size()), 4) + t.Bytes();
  return s;
}

}  // namespace audio_writers
