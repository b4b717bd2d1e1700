// The sound manager and the music on the real SDL2_mixer device, through SDL's dummy driver.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "framework/sound/dsound_manager.h"
#include "framework/sound/music_interface.h"
#include "temp_folder.h"
#include "tools/audio_writers/module_writer.h"
#include "tools/audio_writers/wav_writer.h"

namespace Vexa {
namespace {

TEST(SoundOnTheDummyDriver, AGeneratedWaveAndModulePlay) {
  setenv("SDL_AUDIODRIVER", "dummy", 0);  // never a real sound card in tests
  std::shared_ptr<platform::AudioDevice> device = platform::OpenAudioDevice();
  if (!device->IsAudible()) GTEST_SKIP() << "no SDL audio driver";
  TempFolder folder;
  std::ofstream(folder / "ping.wav", std::ios::binary)
      << audio_writers::PcmWave(2, 11025, 8, audio_writers::SineTone(660, 80, 11025, 2, 8));
  std::ofstream(folder / "song.s3m", std::ios::binary)
      << audio_writers::WriteModule(audio_writers::SimpleTune("song", {428, 381, 339}, 0));

  DSoundManager sounds(device);
  MusicInterface music(device);
  ASSERT_TRUE(sounds.IsUsable());
  ASSERT_TRUE(sounds.LoadSound(0, folder / "ping"));
  ASSERT_TRUE(music.LoadMusic(2, folder / "song.s3m"));
  music.FadeIn(2);

  auto instance = sounds.AllocateInstance(0);
  ASSERT_NE(instance, nullptr);
  instance->SetPan(-600);
  ASSERT_TRUE(instance->Play(false, true));
  EXPECT_TRUE(instance->IsPlaying());
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
  while (instance->IsPlaying() && std::chrono::steady_clock::now() < deadline) {
    music.Update();
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_FALSE(instance->IsPlaying());
  EXPECT_TRUE(instance->IsReleased());
  EXPECT_GT(music.SongVolume(2), 0.0);
  music.StopAllMusic();
}

}  // namespace
}  // namespace Vexa
