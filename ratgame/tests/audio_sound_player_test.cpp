#include "ratgame/audio_sound_player.h"

#include <gtest/gtest.h>

#include "platform/audio_recording.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "temp_folder.h"

namespace quirapo {
namespace {

TEST(AudioSoundPlayerTest, PlaysFromTheSonsFolderOneAtATimeAndSkipsMissingFiles) {
  TempFolder dir;
  platform::MakeFolders(dir / "Sons");
  platform::WriteFileAtomically(dir / "Sons/Bang.wav", "bang");
  platform::WriteFileAtomically(dir / "Sons/Ricochet.wav", "ricochet");
  platform::RecordingAudioDevice device;
  AudioSoundPlayer player(device, dir.path());

  player.Play(Sound::Bang);
  player.Play(Sound::Ricochet);  // cuts the bang
  player.Play(Sound::Valeu);     // missing: nothing plays, and the ricochet is cut too
  player.Play(Sound::Bang);      // loaded once only

  ASSERT_EQ(device.sounds().size(), 2u);
  EXPECT_EQ(device.sounds().begin()->second.path, dir / "Sons/Bang.wav");
  EXPECT_EQ(device.voices().size(), 3u);
  EXPECT_EQ(device.PlayingVoiceCount(), 1u);
  EXPECT_EQ(device.voices().rbegin()->second.sound, device.sounds().begin()->first);
}

}  // namespace
}  // namespace quirapo
