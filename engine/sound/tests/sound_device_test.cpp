#include <gtest/gtest.h>

#include <cmath>

#include "engine/kernel/fake_devices.h"
#include "engine/sound/direct_sound.h"
#include "engine/sound/sound_buffer.h"
#include "engine/sound/wave_collection.h"
#include "platform/audio_recording.h"
#include "tools/audio_writers/wav_writer.h"

namespace gp {
namespace {

using audio_writers::FmtBody;
using audio_writers::PcmWave;
using audio_writers::RiffChunk;
using audio_writers::WaveFile;

std::string Tone(uint16_t channels = 1, uint32_t rate = 22050, uint16_t bits = 16) {
  return PcmWave(channels, rate, bits, audio_writers::SineTone(440, 20, rate, channels, bits));
}

// The main window's device: 3-D on, the centre of the 800 x 600 back buffer at the listener.
struct DeviceFixture {
  platform::RecordingAudioDevice audio;
  TDirectSound device{audio, ds::kFlag3D, ds::kLevelNormal};
  DeviceFixture() { device.Set3DMapping(400, 300, 0.0075, -0.01, 0.0, 0); }
  void Load(TDirectSoundBuffer& b, const std::string& wav) {
    TMemoryStream s(wav);
    b.LoadFromStream(s);
  }
};

void ExpectNear(const platform::Position3D& p, float x, float y, float z) {
  EXPECT_NEAR(p.x, x, 1e-5);
  EXPECT_NEAR(p.y, y, 1e-5);
  EXPECT_NEAR(p.z, z, 1e-5);
}

TEST(SoundDevice, ScreenPositionsMapAroundTheListener) {
  DeviceFixture f;
  struct Case {
    float x, y, z;
    float mx, my, mz;
  };
  const Case cases[] = {
      {400, 300, 0, 0, 0, 0},         // the centre of the screen is straight ahead
      {800, 0, 0, 3.0f, 3.0f, 0},     // top right: right and up
      {0, 600, 0, -3.0f, -3.0f, 0},   // bottom left
      {400, 300, 50, 0, 0, 0},        // z has scale 0
      {-32768, 32767, 0, -248.76f, -324.67f, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
    ExpectNear(f.device.Mapping().Apply(c.x, c.y, c.z), c.mx, c.my, c.mz);
  }
  // The audio layer hears the mapped place one unit ahead of the listener; farther away the
  // distance it sees shrinks with the roll-off of 0.25, in the same direction.
  ExpectNear(TDirectSound::HeardAt({0, 0, 0}), 0, 0, 1);
  const platform::Position3D far = TDirectSound::HeardAt({3, 3, 0});
  const double d = std::sqrt(19.0);
  const double seen = 1 + 0.25 * (d - 1);
  ExpectNear(far, static_cast<float>(3 * seen / d), static_cast<float>(3 * seen / d), static_cast<float>(seen / d));
}

TEST(SoundDevice, BuffersPlayAtTheMappedPlaceOnceTheDeviceMapsIt) {
  DeviceFixture f;
  TDirectSoundBuffer b(&f.device);
  f.Load(b, Tone());
  b.Set3DPosition(800, 0, 0);  // raw screen position
  b.Play(0);
  const auto* v = f.audio.voice(1);
  ASSERT_NE(v, nullptr);
  ASSERT_TRUE(v->settings.position.has_value());
  const platform::Position3D want = TDirectSound::HeardAt({3, 3, 0});
  ExpectNear(*v->settings.position, want.x, want.y, want.z);
  b.Set3DPosition(400, 300, 0);  // moves the playing voice at once
  ExpectNear(*f.audio.voice(1)->settings.position, 0, 0, 1);

  f.device.Set3D(false);
  b.Stop();
  b.Play(0);
  EXPECT_FALSE(f.audio.voice(2)->settings.position.has_value());
  EXPECT_EQ(f.device.BufferCount(), 1);
}

TEST(SoundDevice, CreationIsRefusedClearly) {
  platform::RecordingAudioDevice audio;
  for (int level : {0, 4}) {
    try {
      TDirectSound d(audio, 0, level);
      FAIL();
    } catch (const EDirectSoundError& e) {
      EXPECT_STREQ(e.what(), "CooperativeLevel cannot be made");
    }
  }
  auto silent = platform::MakeNullAudioDevice();
  EXPECT_THROW(TDirectSound(*silent, 0, 1), EDirectSoundError);
  fakes::TFakeSoundDevice other;
  try {
    TDirectSoundBuffer b(&other);
    FAIL();
  } catch (const EDirectSoundError& e) {
    EXPECT_STREQ(e.what(), "Only TDirectSound class child may act as a TDirectSoundBuffer object owner.");
  }
  EXPECT_THROW(TDirectSoundBuffer(nullptr), EDirectSoundError);
  EXPECT_EQ(DirectSoundErrorText(0x88780096), "The buffer memory has been lost and must be restored.");
  EXPECT_EQ(DirectSoundErrorText(0x12345678), "Unrecognized Error");
}

TEST(SoundBuffer, LoadsPcmAndPlaysOneVoiceAtATime) {
  DeviceFixture f;
  TDirectSoundBuffer b(&f.device);
  const std::string pcm = audio_writers::SineTone(440, 20, 11025, 2, 8);
  f.Load(b, PcmWave(2, 11025, 8, pcm));
  ASSERT_EQ(f.audio.sounds().size(), 1u);
  const auto& sound = f.audio.sounds().begin()->second;
  EXPECT_EQ(sound.pcm, pcm);
  EXPECT_EQ(sound.format.channels, 2);
  EXPECT_EQ(sound.format.bitsPerSample, 8);
  EXPECT_EQ(sound.format.samplesPerSecond, 11025);

  b.SetVolume(-600);
  EXPECT_EQ(b.Play(TDirectSoundBuffer::kPlayLooping), ds::kOk);
  EXPECT_EQ(b.GetStatus(), TDirectSoundBuffer::kStatusPlaying | TDirectSoundBuffer::kStatusLooping);
  b.Play(TDirectSoundBuffer::kPlayLooping);  // already playing: goes on
  EXPECT_EQ(f.audio.voices().size(), 1u);
  EXPECT_EQ(f.audio.voice(1)->settings.volume, -600);
  b.SetVolume(-20000);  // clamped to silence, applied to the playing voice
  EXPECT_EQ(f.audio.voice(1)->settings.volume, platform::kSilentHundredthsDb);
  b.Stop();
  EXPECT_EQ(b.GetStatus(), 0u);
  b.Play(0);
  f.audio.FinishOneShots();
  EXPECT_EQ(b.GetStatus(), 0u);
  // Loading again releases the sound before.
  f.Load(b, Tone());
  EXPECT_TRUE(f.audio.sounds().begin()->second.freed);
}

TEST(SoundBuffer, RefusesWhatItCannotPlay) {
  struct Case {
    const char* what;
    std::string bytes;
    const char* message;
  };
  const std::string fmt24 = RiffChunk("fmt ", FmtBody(1, 1, 22050, 24));
  const Case cases[] = {
      {"not RIFF", "RIFX0000WAVE", "Невозможно загрузить звук из потока"},
      {"empty", "", "Невозможно загрузить звук из потока"},
      {"compressed", WaveFile({RiffChunk("fmt ", FmtBody(2, 1, 22050, 4)), RiffChunk("data", "abcd")}),
       "Невозможно загрузить звук из потока"},
      {"24-bit", WaveFile({fmt24, RiffChunk("data", std::string(30, '\0'))}),
       "Pufferobjekt anlegen: The specified wave format is not supported."},
      {"no data", WaveFile({RiffChunk("fmt ", FmtBody(1, 1, 22050, 16))}),
       "Pufferobjekt anlegen: An invalid parameter was passed to the returning function."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DeviceFixture f;
    TDirectSoundBuffer b(&f.device);
    try {
      f.Load(b, c.bytes);
      ADD_FAILURE() << "loaded";
    } catch (const Exception& e) {
      EXPECT_STREQ(e.what(), c.message);
    }
    EXPECT_FALSE(b.Loaded());
    EXPECT_TRUE(f.audio.sounds().empty());
    try {
      b.Play(0);
      ADD_FAILURE() << "played";
    } catch (const EDirectSoundBufferError& e) {
      EXPECT_STREQ(e.what(), "TDSoundBuffer.Play: BufferObject = nil");
    }
  }
}

TEST(SoundBuffer, OutlivingItsDeviceIsHarmless) {
  platform::RecordingAudioDevice audio;
  auto device = std::make_unique<TDirectSound>(audio, 0, 1);
  TDirectSoundBuffer b(device.get());
  TMemoryStream s(Tone());
  b.LoadFromStream(s);
  device.reset();
  EXPECT_EQ(b.Device(), nullptr);
  EXPECT_FALSE(b.Loaded());
  EXPECT_THROW(b.Play(0), EDirectSoundBufferError);
}

TEST(WaveCollection, TheSharedVolumeReachesEveryItemMadeBeforeIt) {
  DeviceFixture f;
  TDXWaveList list(&f.device);
  TWaveCollectionItem& a = list.NewItem();
  a.SetName("a");
  TWaveCollectionItem& b = list.NewItem();
  b.SetName("B");
  list.SetVolume(-500);
  EXPECT_EQ(a.Volume(), -500);
  EXPECT_EQ(b.Volume(), -500);
  TWaveCollectionItem& c = list.NewItem();
  EXPECT_EQ(c.Volume(), 0);  // keeps its own until the volume is set again
  list.SetVolume(-100);
  EXPECT_EQ(c.Volume(), -100);
  EXPECT_EQ(list.FindSound("B"), &b);
  list.FreeItem(&a);
  EXPECT_EQ(list.FindSound("a"), nullptr);
  EXPECT_EQ(list.Count(), 2);
  EXPECT_EQ(list.Items(0), &b);
}

TEST(WaveCollection, ItemsLoopStopAndRewind) {
  DeviceFixture f;
  TDXWaveList list(&f.device);
  TWaveCollectionItem& item = list.NewItem();
  TMemoryStream s(Tone());
  item.LoadFromStream(s);
  item.SetLooped(true);
  item.Play();
  EXPECT_TRUE(item.IsLooping());
  item.SetLooped(false);  // a change stops the sound
  EXPECT_FALSE(item.IsPlaying());
  item.Play();
  EXPECT_TRUE(item.IsPlaying());
  EXPECT_FALSE(item.IsLooping());
  item.Stop();
  EXPECT_FALSE(item.IsPlaying());
  EXPECT_EQ(f.audio.voices().size(), 2u);
}

// The real audio layer under SDL's dummy driver (the test main sets it).
TEST(SoundDevice, PlaysThroughTheDummyDriver) {
  auto audio = platform::OpenAudioDevice();
  if (!audio->IsAudible()) GTEST_SKIP() << "no SDL audio driver";
  TDirectSound device(*audio, ds::kFlag3D, ds::kLevelNormal);
  device.Set3DMapping(400, 300, 0.0075, -0.01, 0.0, 0);
  TDirectSoundBuffer b(&device);
  TMemoryStream s(Tone(2, 44100, 16));
  b.LoadFromStream(s);
  b.Set3DPosition(100, 100, 0);
  EXPECT_EQ(b.Play(TDirectSoundBuffer::kPlayLooping), ds::kOk);
  EXPECT_NE(b.GetStatus() & TDirectSoundBuffer::kStatusPlaying, 0u);
  b.Set3DPosition(700, 500, 0);
  b.Stop();
  EXPECT_EQ(b.GetStatus(), 0u);
}

}  // namespace
}  // namespace gp
