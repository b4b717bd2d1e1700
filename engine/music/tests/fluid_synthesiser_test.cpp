#include "engine/music/fluid_synthesiser.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "cmake/test_support/temp_folder.h"
#include "engine/music/gp_midi.h"
#include "platform/audio_recording.h"
#include "tools/audio_writers/midi_writer.h"

namespace gp {
namespace {

double Loudness(const std::vector<float>& mix) {
  double sum = 0;
  for (float s : mix) sum += s * s;
  return mix.empty() ? 0 : std::sqrt(sum / static_cast<double>(mix.size()));
}

// The real synthesiser with the General MIDI sound font: a piano piece plays, pauses, seeks and
// resumes, rendered into memory by the recording audio layer.
TEST(FluidSynthesiser, PlaysSeeksAndResumesARealPiece) {
  if (!std::filesystem::exists(kGeneralMidiSoundFont)) GTEST_SKIP() << "no General MIDI sound font";
  TempFolder folder;
  audio_writers::MidiEventTrack t;
  t.Tempo(0, 1000000).Program(0, 0, 0);
  for (int i = 0; i < 8; ++i) t.NoteOn(i == 0 ? 0 : 50, 0, 60 + i, 110).NoteOff(200, 0, 60 + i);
  t.End();
  std::ofstream(folder / "piano.mid", std::ios::binary) << audio_writers::MidiFile(0, 1000, {t});

  platform::RecordingAudioDevice audio;
  TGPMidi midi(audio, [](int rate) { return MakeFluidSynthesiser(rate); });
  ASSERT_TRUE(midi.FindDevices());
  midi.SetEnabled(true);
  midi.SetAutoPlay(true);
  midi.SetVolume(65535);
  midi.Queue(folder / "piano.mid", false, 0);
  midi.Poll();
  ASSERT_EQ(midi.GetMode(), kMidiPlaying);
  EXPECT_GT(Loudness(audio.MixStreams(4410)), 0.001);  // 100 ms of the first note
  EXPECT_NEAR(midi.GetPosition(), 100, 1);

  midi.Pause();
  EXPECT_EQ(Loudness(audio.MixStreams(4410)), 0.0);
  EXPECT_NEAR(midi.GetPosition(), 100, 1);
  midi.Play();  // resumes where it stood
  audio.MixStreams(4410);
  EXPECT_NEAR(midi.GetPosition(), 200, 1);

  midi.Seek(1000);
  EXPECT_EQ(midi.GetPosition(), 1000);
  midi.Play();
  EXPECT_GT(Loudness(audio.MixStreams(4410)), 0.001);
  EXPECT_NEAR(midi.GetPosition(), 1100, 1);
  EXPECT_THROW(MakeFluidSynthesiser(44100, folder / "none.sf2"), ESynthesiserError);
}

}  // namespace
}  // namespace gp
