#include "engine/music/gp_midi.h"

#include <gtest/gtest.h>

#include <fstream>

#include "cmake/test_support/temp_folder.h"
#include "engine/kernel/kernel.h"
#include "engine/music/fake_synthesiser.h"
#include "platform/audio_recording.h"
#include "tools/audio_writers/midi_writer.h"

namespace gp {
namespace {

using audio_writers::MidiEventTrack;

// One note for `ms` milliseconds (one tick is one millisecond).
std::string Piece(int key, uint32_t ms) {
  MidiEventTrack t;
  t.Tempo(0, 1000000).NoteOn(0, 0, key, 100).NoteOff(ms, 0, key).End();
  return audio_writers::MidiFile(0, 1000, {t});
}

struct MidiFixture {
  TempFolder folder;
  platform::RecordingAudioDevice audio;
  TFakeSynthesiser* synth = nullptr;
  std::vector<std::string> logs;
  TGPMidi midi{audio,
               [this](int) {
                 auto s = std::make_unique<TFakeSynthesiser>();
                 synth = s.get();
                 return s;
               },
               [this](const std::string& name, const std::string& message) { logs.push_back(name + ": " + message); }};

  MidiFixture() {
    Write("music.mid", Piece(60, 2000));
    Write("other.mid", Piece(62, 2000));
    Write("jingle.mid", Piece(72, 300));
    EXPECT_TRUE(midi.FindDevices());
    midi.SetAutoPlay(true);
    midi.SetEnabled(true);
  }
  std::string Path(const std::string& name) const { return folder / name; }
  void Write(const std::string& name, const std::string& bytes) {
    std::ofstream(Path(name), std::ios::binary) << bytes;
  }
  // Lets `ms` of music sound.
  void Hear(int ms) { audio.MixStreams(static_cast<size_t>(ms) * 441 / 10); }
  std::string Current() const {
    const std::string& f = midi.FileName();
    return f.substr(f.rfind('/') + 1);
  }
};

TEST(Midi, QueuedPiecesStartAtThePollAndTheCurrentOneIsNotQueuedAgain) {
  MidiFixture f;
  EXPECT_EQ(f.midi.GetMode(), kMidiNotReady);
  EXPECT_TRUE(f.midi.Queue(f.Path("music.mid"), true, 0));
  EXPECT_TRUE(f.midi.IsClosed());
  f.midi.Poll();
  EXPECT_EQ(f.Current(), "music.mid");
  EXPECT_EQ(f.midi.GetMode(), kMidiPlaying);
  EXPECT_TRUE(f.midi.Loop());
  EXPECT_FALSE(f.midi.Queue(f.Path("music.mid"), true, 0));
  EXPECT_TRUE(f.midi.Items().empty());
  const std::vector<float> mix = f.audio.MixStreams(100);
  EXPECT_FLOAT_EQ(mix[0], TFakeSynthesiser::kLevel);  // the note sounds at full gain
  f.Hear(500);
  EXPECT_NEAR(f.midi.GetPosition(), 502, 1);
}

TEST(Midi, ALoopedPieceReplacesTheQueuedOneAndStopsTheCurrentLoop) {
  MidiFixture f;
  f.midi.Queue(f.Path("music.mid"), true, 0);
  f.midi.Poll();
  f.Hear(200);
  f.midi.Queue(f.Path("jingle.mid"), true, 0);  // queued behind the looping piece, which stops
  EXPECT_EQ(f.midi.GetMode(), kMidiStopped);
  EXPECT_TRUE(f.midi.Queue(f.Path("other.mid"), true, 0));
  EXPECT_FALSE(f.midi.Queue(f.Path("other.mid"), true, 0));
  ASSERT_EQ(f.midi.Items().size(), 1u);
  EXPECT_EQ(f.midi.Items()[0].fileName, f.Path("other.mid"));
  f.midi.Poll();
  EXPECT_EQ(f.Current(), "other.mid");
  EXPECT_EQ(f.midi.GetMode(), kMidiPlaying);
}

TEST(Midi, AJingleInterruptsLoopedMusicWhichResumesWhereItStoodAndKeepsLooping) {
  MidiFixture f;
  f.midi.Queue(f.Path("music.mid"), true, 0);
  f.midi.Poll();
  f.Hear(700);
  const int stoodAt = f.midi.GetPosition();
  f.midi.Queue(f.Path("jingle.mid"), false, 0);
  EXPECT_EQ(f.midi.GetMode(), kMidiStopped);
  ASSERT_EQ(f.midi.Items().size(), 2u);
  EXPECT_EQ(f.midi.Items()[1].position, stoodAt);
  EXPECT_TRUE(f.midi.Items()[1].looped);
  f.midi.Poll();
  EXPECT_EQ(f.Current(), "jingle.mid");
  EXPECT_FALSE(f.midi.Loop());
  f.Hear(200);
  f.midi.Poll();  // still playing the jingle
  EXPECT_EQ(f.Current(), "jingle.mid");
  f.Hear(200);
  f.midi.Poll();  // the jingle ended: the music comes back from its place
  EXPECT_EQ(f.Current(), "music.mid");
  EXPECT_TRUE(f.midi.Loop());
  EXPECT_NEAR(f.midi.GetPosition(), stoodAt, 1);
  EXPECT_EQ(f.midi.GetMode(), kMidiPlaying);
  f.Hear(1400);  // past its end: the next poll starts it again
  EXPECT_EQ(f.midi.GetMode(), kMidiStopped);
  f.midi.Poll();
  EXPECT_EQ(f.midi.GetMode(), kMidiPlaying);
  EXPECT_EQ(f.midi.GetPosition(), 0);
}

TEST(Midi, AJingleDuringAOneShotPieceResumesItWithoutLooping) {
  MidiFixture f;
  f.midi.Queue(f.Path("music.mid"), false, 0);
  f.midi.Poll();
  f.Hear(400);
  f.midi.Queue(f.Path("other.mid"), true, 0);  // waits at the end of the queue
  f.midi.Queue(f.Path("jingle.mid"), false, 0);
  ASSERT_EQ(f.midi.Items().size(), 3u);
  EXPECT_EQ(f.midi.Items()[0].fileName, f.Path("jingle.mid"));
  EXPECT_EQ(f.midi.Items()[1].fileName, f.Path("music.mid"));  // right after the jingle
  EXPECT_FALSE(f.midi.Items()[1].looped);
  EXPECT_EQ(f.midi.Items()[2].fileName, f.Path("other.mid"));
}

TEST(Midi, WhileDisabledTheQueueFillsAndEnablingPlaysIt) {
  MidiFixture f;
  f.midi.SetEnabled(false);
  EXPECT_TRUE(f.midi.Queue(f.Path("music.mid"), true, 0));
  f.midi.Poll();
  EXPECT_TRUE(f.midi.IsClosed());
  EXPECT_EQ(f.midi.GetPosition(), -1);
  f.midi.SetEnabled(true);
  EXPECT_TRUE(f.midi.IsClosed());  // no current file yet
  f.midi.Poll();
  EXPECT_EQ(f.midi.GetMode(), kMidiPlaying);
  f.midi.SetEnabled(false);  // closes
  EXPECT_TRUE(f.midi.IsClosed());
  EXPECT_EQ(f.audio.MixStreams(10)[0], 0.0f);
  f.midi.SetEnabled(true);  // opens the current file again and, with auto-play, plays it
  EXPECT_EQ(f.midi.GetMode(), kMidiPlaying);
}

TEST(Midi, PauseAndPlayGoOnWhereThePieceStood) {
  MidiFixture f;
  f.midi.Queue(f.Path("music.mid"), true, 0);
  f.midi.Poll();
  f.Hear(300);
  f.midi.PauseIfPlaying();
  EXPECT_EQ(f.midi.GetMode(), kMidiPaused);
  const int at = f.midi.GetPosition();
  f.Hear(300);
  EXPECT_EQ(f.midi.GetPosition(), at);
  f.midi.Poll();  // a paused looping piece is not restarted
  EXPECT_EQ(f.midi.GetMode(), kMidiPaused);
  f.midi.PauseIfPlaying();
  f.midi.Play();
  EXPECT_EQ(f.midi.GetMode(), kMidiPlaying);
  f.Hear(100);
  EXPECT_NEAR(f.midi.GetPosition(), at + 100, 1);
  f.midi.Seek(1500);
  EXPECT_EQ(f.midi.GetMode(), kMidiStopped);
  EXPECT_EQ(f.midi.GetPosition(), 1500);
  f.midi.Stop();
  EXPECT_EQ(f.midi.GetPosition(), 0);
}

TEST(Midi, AnEndedPieceStopsAndItsStreamRestsAfterTheTails) {
  MidiFixture f;
  f.midi.Queue(f.Path("jingle.mid"), false, 0);
  f.midi.Poll();
  f.Hear(400);
  EXPECT_EQ(f.midi.GetMode(), kMidiStopped);
  f.midi.Poll();
  EXPECT_TRUE(f.audio.IsStreamPlaying(f.midi.Stream()));  // the notes die away
  f.Hear(static_cast<int>(TGPMidi::kTailMs));
  f.midi.Poll();
  EXPECT_FALSE(f.audio.IsStreamPlaying(f.midi.Stream()));
  EXPECT_EQ(f.midi.GetMode(), kMidiStopped);
  EXPECT_EQ(f.midi.GetPosition(), 300);
}

TEST(Midi, VolumesAreTheProgramsOwnGains) {
  MidiFixture f;
  TVolumeControl& v = f.midi.Volumes();
  v.SetRawVolume(TVolumeControl::kMidiOut, 50u << 16 | 100u);
  EXPECT_EQ(f.midi.GetVolume(), 75);
  f.midi.SetVolume(26106);
  EXPECT_EQ(v.RawVolume(TVolumeControl::kMidiOut), 26106u * 65537u);
  f.midi.Queue(f.Path("music.mid"), true, 0);
  f.midi.Poll();
  EXPECT_NEAR(f.audio.StreamGain(f.midi.Stream()), 26106 / 65535.0, 1e-9);
  f.midi.SetVolume(65535);
  EXPECT_DOUBLE_EQ(f.audio.StreamGain(f.midi.Stream()), 1.0);
  TVolumeControl none;  // before FindDevices there is no device
  none.SetVolume(1, 100);
  EXPECT_EQ(none.GetVolume(1), 0);
}

TEST(Midi, ADamagedFileIsLoggedAndPlayGoesOnSilent) {
  MidiFixture f;
  f.Write("broken.mid", Piece(60, 100).substr(0, 30));
  f.Write("notmidi.mid", "RIFF....WAVE");
  f.midi.Queue(f.Path("broken.mid"), false, 0);
  f.midi.Queue(f.Path("notmidi.mid"), false, 0);
  f.midi.Queue(f.Path("missing.mid"), false, 0);
  f.midi.Queue(f.Path("music.mid"), true, 0);
  f.midi.Poll();
  EXPECT_TRUE(f.midi.IsClosed());
  EXPECT_EQ(f.audio.MixStreams(10)[0], 0.0f);
  f.midi.Poll();
  f.midi.Poll();
  f.midi.Poll();
  EXPECT_EQ(f.midi.GetMode(), kMidiPlaying);
  EXPECT_EQ(f.Current(), "music.mid");
  // One-shot pieces go to the front of the queue: the last queued is tried first.
  EXPECT_EQ(f.logs, (std::vector<std::string>{
                        "TGPMidi: Cannot play \"" + f.Path("missing.mid") + "\": cannot open the MIDI file",
                        "TGPMidi: Cannot play \"" + f.Path("notmidi.mid") + "\": not a MIDI file",
                        "TGPMidi: Cannot play \"" + f.Path("broken.mid") +
                            "\": damaged MIDI file: a chunk runs past the end of the file"}));
}

TEST(Midi, NoMusicWithoutASoundDeviceOrASynthesiser) {
  auto silent = platform::MakeNullAudioDevice();
  TGPMidi quiet(*silent, [](int) { return std::make_unique<TFakeSynthesiser>(); });
  EXPECT_FALSE(quiet.FindDevices());
  platform::RecordingAudioDevice audio;
  std::vector<std::string> logs;
  TGPMidi noFont(
      audio, [](int) -> std::unique_ptr<ISynthesiser> { throw ESynthesiserError("no sound font"); },
      [&](const std::string& n, const std::string& m) { logs.push_back(n + ": " + m); });
  EXPECT_FALSE(noFont.FindDevices());
  EXPECT_EQ(logs, (std::vector<std::string>{"TGPMidi: No music: no sound font"}));
}

// The kernel's player: music from the music folder, refusals through the kernel's event log.
TEST(Midi, TheKernelPlaysMusicAndLogsRefusals) {
  MidiFixture f;
  f.Write("bad.mid", "MThd");
  TKernelDevices d;
  d.startTimerThread = false;
  TGPKernel kernel(d);
  std::vector<std::string> events;
  kernel.OnEventLog = [&](TGPStructure*, const std::string& name, const std::string& msg) {
    events.push_back(name + ": " + msg);
  };
  kernel.SetMidiFactory(KernelMidiFactory(f.audio, kernel, [](int) { return std::make_unique<TFakeSynthesiser>(); }));
  kernel.CreateMusic();
  ASSERT_TRUE(kernel.SoundState().musicAvailable);
  kernel.musicFolder = f.folder.path() + "/";
  kernel.Music()->SetEnabled(true);
  kernel.SetMusicAutoPlay(true);
  EXPECT_TRUE(kernel.PlayMusic("bad.mid", 0, true));
  kernel.PollMusic();
  EXPECT_EQ(events, (std::vector<std::string>{"TGPMidi: Cannot play \"" + f.Path("bad.mid") + "\": not a MIDI file"}));
  EXPECT_TRUE(kernel.PlayMusic("music.mid", 0, true));
  kernel.PollMusic();
  auto* player = static_cast<TGPMidi*>(kernel.Music());
  EXPECT_EQ(player->GetMode(), kMidiPlaying);
  kernel.Music()->PauseIfPlaying();  // the application lost the focus
  EXPECT_EQ(player->GetMode(), kMidiPaused);
  kernel.Music()->Play();  // and got it back
  EXPECT_EQ(player->GetMode(), kMidiPlaying);
}

}  // namespace
}  // namespace gp
