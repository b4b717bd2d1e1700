// The MIDI file reader, and the playback of what it accepts on the fake synthesiser.
#include <vector>

#include "engine/music/fake_synthesiser.h"
#include "engine/music/midi_file.h"
#include "engine/music/midi_playback.h"
#include "fuzz/engine_common/input.h"
#include "tools/audio_writers/midi_writer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::string fixture = [] {
    audio_writers::MidiEventTrack tempo;
    tempo.Tempo(0, 500000).Raw(0, std::string("\xFF\x03\x04name", 7)).End();
    audio_writers::MidiEventTrack notes;
    notes.Program(0, 0, 4).Controller(0, 0, 7, 100).NoteOn(10, 0, 60, 90);
    notes.Raw(10, std::string("\x40\x50", 2)).Raw(0, std::string("\xF0\x02\x7E\xF7", 4));
    notes.Raw(5, std::string("\xE0\x00\x40", 3)).NoteOff(20, 0, 60).End(4);
    return audio_writers::MidiFile(1, 96, {tempo, notes});
  }();
  const std::string bytes = fuzzing::Input(data, size, fixture);
  try {
    gp::TMidiSong song = gp::ReadMidiSong(bytes);
    if (song.durationMs > 60000) song.durationMs = 60000;  // keep a run short
    auto synth = std::make_shared<gp::TFakeSynthesiser>();
    gp::TMidiPlayback playback(std::move(song), synth, 8000);
    std::vector<float> out(2 * 512);
    for (int i = 0; i < 8 && !playback.Ended(); ++i) playback.Render(out.data(), 512);
    playback.Seek(playback.DurationMs() / 2);
    playback.Render(out.data(), 512);
  } catch (const gp::EMidiFileError&) {
  }
  return 0;
}
