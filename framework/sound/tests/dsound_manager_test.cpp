#include "framework/sound/dsound_manager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "platform/audio_recording.h"
#include "temp_folder.h"
#include "tools/audio_writers/wav_writer.h"

namespace Vexa {
namespace {

using platform::RecordingAudioDevice;

void WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

TEST(SoundVolume, CurveTable) {
  struct Case { double v; int db; };
  const Case cases[] = {{1.0, 0},    {0.5, -605},   {0.25, -1138},   {0.1, -1682},   {0.05, -1956},
                        {0.04, -10000}, {0.0, -10000}, {2.0, 0},       {-3.0, -10000}, {std::nan(""), -10000},
                        {INFINITY, 0}, {-INFINITY, -10000}};
  for (const Case& c : cases) EXPECT_EQ(VolumeToHundredthsDb(c.v), c.db) << c.v;
}

class DSoundManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WriteFile(folder / "beep.wav", audio_writers::PcmWave(1, 22050, 16, audio_writers::SineTone(880, 50, 22050, 1, 16)));
    ASSERT_TRUE(manager.LoadSound(3, folder / "beep"));
  }
  TempFolder folder;
  std::shared_ptr<RecordingAudioDevice> device = std::make_shared<RecordingAudioDevice>();
  DSoundManager manager{device};
};

TEST_F(DSoundManagerTest, FortyPlaysGiveThirtyTwoInstancesAndFinishedOnesFreeTheirSlots) {
  int played = 0;
  for (int i = 0; i < 40; ++i) {
    if (auto instance = manager.AllocateInstance(3)) played += instance->Play(false, true) ? 1 : 0;
  }
  EXPECT_EQ(played, 32);
  EXPECT_EQ(device->PlayingVoiceCount(), 32u);
  EXPECT_EQ(manager.AllocateInstance(3), nullptr);

  device->FinishOneShots();
  for (int i = 0; i < 32; ++i) {
    auto instance = manager.AllocateInstance(3);
    ASSERT_NE(instance, nullptr) << i;
    EXPECT_TRUE(instance->Play(false, true));
  }
  EXPECT_EQ(manager.AllocateInstance(3), nullptr);
}

TEST_F(DSoundManagerTest, IdsOutsideTheTableAndUnloadedSoundsAreRefused) {
  EXPECT_FALSE(manager.LoadSound(256, folder / "beep"));
  EXPECT_FALSE(manager.LoadSound(-1, folder / "beep"));
  EXPECT_EQ(manager.AllocateInstance(256), nullptr);
  EXPECT_EQ(manager.AllocateInstance(4), nullptr);
  EXPECT_FALSE(manager.LoadSound(5, folder / "missing"));
}

TEST_F(DSoundManagerTest, AFloatWaveIsRefusedAndTheSameNameTriedAsMp3ThenOgg) {
  using namespace audio_writers;
  WriteFile(folder / "float.wav",
            WaveFile({RiffChunk("fmt ", FmtBody(3, 1, 22050, 32)), RiffChunk("data", std::string(8, 0))}));
  EXPECT_FALSE(manager.LoadSound(6, folder / "float"));
  WriteFile(folder / "float.ogg", "OggS...");
  ASSERT_TRUE(manager.LoadSound(6, folder / "float"));
  EXPECT_EQ(device->log().back(), "load 2 file " + (folder / "float.ogg"));
  WriteFile(folder / "float.mp3", "ID3...");
  ASSERT_TRUE(manager.LoadSound(7, folder / "float"));
  EXPECT_EQ(device->log().back(), "load 3 file " + (folder / "float.mp3"));
}

TEST_F(DSoundManagerTest, VolumesOfManagerAndInstanceMultiply) {
  manager.SetVolume(0.5);
  auto instance = manager.AllocateInstance(3);
  instance->SetVolume(0.5);
  ASSERT_TRUE(instance->Play(false, false));
  const auto& voice = device->voices().rbegin()->second;
  EXPECT_EQ(voice.settings.volume, -1138);
  manager.SetVolume(1.0);  // re-applied to the playing instance
  EXPECT_EQ(voice.settings.volume, -605);
  instance->SetVolume(std::nan(""));
  EXPECT_EQ(voice.settings.volume, -10000);
  instance->SetVolume(7.0);
  EXPECT_EQ(voice.settings.volume, 0);
  manager.SetMixerVolume(0.1);  // the wave-output volume attenuates on top: -20 dB
  EXPECT_EQ(voice.settings.volume, -2000);
  EXPECT_NEAR(manager.GetMixerVolume(), 0.1, 1.0 / 65535);
}

TEST_F(DSoundManagerTest, PanIsPassedInHundredthsOfADecibel) {
  auto instance = manager.AllocateInstance(3);
  instance->SetPan(-1200);
  ASSERT_TRUE(instance->Play(false, true));
  const auto& voice = device->voices().rbegin()->second;
  EXPECT_EQ(voice.settings.pan, -1200);
  instance->SetPan(2500);
  EXPECT_EQ(voice.settings.pan, 2500);
  instance->SetPan(99999);
  EXPECT_EQ(voice.settings.pan, 10000);
}

TEST_F(DSoundManagerTest, ALoopPlaysUntilReleased) {
  auto loop = manager.AllocateInstance(3);
  ASSERT_TRUE(loop->Play(true, false));
  device->FinishOneShots();
  EXPECT_TRUE(loop->IsPlaying());
  EXPECT_FALSE(loop->IsReleased());
  loop->Release();
  EXPECT_FALSE(loop->IsPlaying());
  EXPECT_TRUE(loop->IsReleased());
  EXPECT_EQ(device->PlayingVoiceCount(), 0u);
}

TEST_F(DSoundManagerTest, AnInstanceDroppedUnplayedFreesItsSlot) {
  for (int i = 0; i < 40; ++i) EXPECT_NE(manager.AllocateInstance(3), nullptr) << i;
  EXPECT_LE(manager.OccupiedSlots(), 1);
}

TEST_F(DSoundManagerTest, AReleasedHandleStaysHarmlessAfterItsSlotIsReused) {
  // The board's whirlpool: allocated, looping, released, its slot taken by others, released again.
  std::shared_ptr<SoundInstance> whirl = manager.AllocateInstance(3);
  ASSERT_TRUE(whirl->Play(true, false));
  whirl->SetVolume(0.5);
  whirl->Release();
  std::vector<std::shared_ptr<SoundInstance>> others;
  for (int i = 0; i < 32; ++i) {
    others.push_back(manager.AllocateInstance(3));
    ASSERT_NE(others.back(), nullptr);
    others.back()->Play(true, false);
  }
  whirl->SetVolume(1.0);
  whirl->Release();
  EXPECT_FALSE(whirl->Play(true, false));
  EXPECT_TRUE(whirl->IsReleased());
  EXPECT_EQ(device->PlayingVoiceCount(), 32u);
  manager.DeleteAllInstances();
  EXPECT_EQ(device->PlayingVoiceCount(), 0u);
  others.front()->SetVolume(1.0);  // deleted by the manager, still harmless to the holder
  EXPECT_FALSE(others.front()->IsPlaying());
}

TEST(DSoundManagerWithoutDevice, EverythingFailsQuietly) {
  TempFolder folder;
  WriteFile(folder / "beep.wav", audio_writers::PcmWave(1, 22050, 8, std::string(100, '\x80')));
  for (auto device : {std::shared_ptr<platform::AudioDevice>(), std::shared_ptr<platform::AudioDevice>(platform::MakeNullAudioDevice())}) {
    DSoundManager manager(device);
    EXPECT_FALSE(manager.IsUsable());
    EXPECT_FALSE(manager.LoadSound(0, folder / "beep"));
    EXPECT_EQ(manager.AllocateInstance(0), nullptr);
  }
}

}  // namespace
}  // namespace Vexa
