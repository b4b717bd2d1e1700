// MIDI files: variable-length numbers, the header, and events in tick order per track.
#include "tools/audio_writers/midi_writer.h"

#include <gtest/gtest.h>

namespace audio_writers {
namespace {

TEST(MidiWriter, VariableLengthNumbersUseSevenBitsAByte) {
  const struct {
    uint32_t value;
    std::string bytes;
  } cases[] = {{0, std::string(1, '\0')},           {0x40, "\x40"},
               {0x7f, "\x7f"},                      {0x80, std::string("\x81\x00", 2)},
               {0x2000, std::string("\xc0\x00", 2)}, {0x3fff, "\xff\x7f"},
               {0x4000, std::string("\x81\x80\x00", 3)}, {0x0fffffff, "\xff\xff\xff\x7f"}};
  for (const auto& c : cases) EXPECT_EQ(VariableLength(c.value), c.bytes) << c.value;
}

TEST(MidiWriter, TracksSortTheirEventsAndEndWithEndOfTrack) {
  MidiTrack t;
  t.Note(10, 0, 60, 100, 10);   // on at 10, off at 20
  t.Note(20, 0, 62, 0, 5);      // on at 20 (velocity raised to 1), off at 25
  t.Program(0, 0, 81);
  std::string chunk = t.Chunk();
  ASSERT_EQ(chunk.substr(0, 4), "MTrk");
  std::string body = chunk.substr(8);
  EXPECT_EQ(static_cast<size_t>(static_cast<uint8_t>(chunk[7])), body.size());
  // program at 0; on at 10; off of 60 before on of 62 at 20; off at 25; end of track.
  std::string expected = std::string("\x00\xc0\x51", 3) + "\x0a\x90\x3c\x64" + std::string("\x0a\x80\x3c\x40", 4) +
                         std::string("\x00\x90\x3e\x01", 4) + "\x05\x80\x3e\x40" + std::string("\x00\xff\x2f\x00", 4);
  EXPECT_EQ(body, expected);
  EXPECT_EQ(t.LastTick(), 25u);
}

TEST(MidiWriter, FilesHaveAFormatOneHeaderForSeveralTracks) {
  MidiTrack a, b;
  a.Tempo(0, 500000);
  std::string one = MidiFile(480, {a});
  EXPECT_EQ(one.substr(0, 14), std::string("MThd\0\0\0\x06\0\0\0\x01\x01\xe0", 14));
  std::string two = MidiFile(96, {a, b});
  EXPECT_EQ(two.substr(8, 6), std::string("\0\x01\0\x02\0\x60", 6));
  EXPECT_EQ(one.substr(14, 4), "MTrk");
  EXPECT_EQ(one.substr(22, 7), std::string("\x00\xff\x51\x03\x07\xa1\x20", 7));
}

}  // namespace
}  // namespace audio_writers
