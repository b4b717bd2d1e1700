#include "engine/music/midi_file.h"

#include <gtest/gtest.h>

#include "tools/audio_writers/midi_writer.h"

namespace gp {
namespace {

using audio_writers::MidiFile;
using audio_writers::MidiEventTrack;

TEST(MidiFile, MergesTracksAndAppliesTheTempoMap) {
  MidiEventTrack tempo;
  tempo.Tempo(0, 500000).Tempo(960, 250000).End();  // 120 beats a minute, 240 after two beats
  MidiEventTrack notes;
  notes.Program(0, 1, 40).NoteOn(480, 1, 60, 100).NoteOff(480, 1, 60);
  notes.Raw(480, std::string("\x3e\x50", 2));  // running status: another note-off on channel 1
  notes.End(480);
  const TMidiSong song = ReadMidiSong(MidiFile(1, 480, {tempo, notes}));
  ASSERT_EQ(song.events.size(), 4u);
  EXPECT_EQ(song.events[0].status, 0xC1);
  EXPECT_EQ(song.events[0].data1, 40);
  EXPECT_DOUBLE_EQ(song.events[1].timeMs, 500);
  EXPECT_EQ(song.events[1].Kind(), 0x90);
  EXPECT_DOUBLE_EQ(song.events[2].timeMs, 1000);
  EXPECT_DOUBLE_EQ(song.events[3].timeMs, 1250);  // the faster tempo from tick 960
  EXPECT_EQ(song.events[3].status, 0x81);
  EXPECT_EQ(song.events[3].data1, 0x3e);
  EXPECT_DOUBLE_EQ(song.durationMs, 1500);
}

TEST(MidiFile, SmpteTimeAndSystemExclusiveData) {
  MidiEventTrack t;
  t.Raw(0, std::string("\xF0\x03\x7E\x7F\xF7", 5)).NoteOn(500, 0, 60, 1).End(500);
  const uint16_t smpte25x40 = static_cast<uint16_t>((256 - 25) << 8 | 40);  // 1000 ticks a second
  const TMidiSong song = ReadMidiSong(MidiFile(0, smpte25x40, {t}));
  ASSERT_EQ(song.events.size(), 1u);
  EXPECT_DOUBLE_EQ(song.events[0].timeMs, 500);
  EXPECT_DOUBLE_EQ(song.durationMs, 1000);
}

TEST(MidiFile, DamagedOrForeignFilesAreRefusedWithTheReason) {
  MidiEventTrack good;
  good.NoteOn(0, 0, 60, 100).End(10);
  const std::string file = MidiFile(0, 96, {good});
  std::string badDivision = file;
  badDivision[12] = badDivision[13] = 0;
  std::string longTrack = file;
  longTrack[21] = 0x7F;  // the track's length runs past the file
  struct Case {
    const char* what;
    std::string bytes;
    const char* message;
  };
  const Case cases[] = {
      {"empty", "", "not a MIDI file"},
      {"a WAV file", "RIFF\x24\0\0\0WAVEfmt ", "not a MIDI file"},
      {"header cut short", file.substr(0, 12), "not a MIDI file"},
      {"tracks missing", file.substr(0, 14), "damaged MIDI file: only 0 of 1 tracks"},
      {"division 0", badDivision, "damaged MIDI file: a time division of zero"},
      {"track too long", longTrack, "damaged MIDI file: a chunk runs past the end of the file"},
      {"format 2", MidiFile(2, 96, {good}), "unsupported MIDI file: format 2"},
      {"no status", MidiFile(0, 96, {MidiEventTrack().Raw(0, "\x3c\x40")}), "damaged MIDI file: a data byte without a status"},
      {"cut event", MidiFile(0, 96, {MidiEventTrack().Raw(0, "\x90\x3c")}),
       "damaged MIDI file: an event runs past the end of its track"},
      {"long length", MidiFile(0, 96, {MidiEventTrack().Raw(0, "\xFF\x01\xFF\xFF\xFF\xFF\x01")}),
       "damaged MIDI file: a length or delta time longer than four bytes"},
      {"huge meta", MidiFile(0, 96, {MidiEventTrack().Raw(0, "\xFF\x01\x8F\xFF\xFF\x7F")}),
       "damaged MIDI file: an event runs past the end of its track"},
      {"system message", MidiFile(0, 96, {MidiEventTrack().Raw(0, "\xF8")}), "damaged MIDI file: a system message inside a track"},
      {"two tracks in format 0", MidiFile(0, 96, {good, good}), "damaged MIDI file: a single-track file with 2 tracks"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    try {
      ReadMidiSong(c.bytes);
      ADD_FAILURE() << "read";
    } catch (const EMidiFileError& e) {
      EXPECT_STREQ(e.what(), c.message);
    }
  }
  EXPECT_THROW(ReadMidiFile("/nonexistent/x.mid"), EMidiFileError);
}

}  // namespace
}  // namespace gp
