#include "framework/sound/music_interface.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "platform/audio_recording.h"
#include "temp_folder.h"
#include "tools/audio_writers/module_writer.h"

namespace Vexa {
namespace {

using platform::RecordingAudioDevice;

class MusicInterfaceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Write("a.mod", audio_writers::SimpleTune("a", {428, 339, 285, 214}, 1));
    Write("b.mod", audio_writers::SimpleTune("b", {254, 226, 190, 170}, 2));
    ASSERT_TRUE(music.LoadMusic(0, folder / "a.mod"));
    ASSERT_TRUE(music.LoadMusic(1, folder / "b.mod"));
  }
  void Write(const std::string& name, const audio_writers::ModuleSong& song) {
    std::ofstream(folder / name, std::ios::binary) << audio_writers::WriteModule(song);
  }
  void Updates(int n) {
    for (int i = 0; i < n; ++i) music.Update();
  }
  TempFolder folder;
  std::shared_ptr<RecordingAudioDevice> device = std::make_shared<RecordingAudioDevice>();
  MusicInterface music{device};
};

constexpr platform::StreamId kA = 1, kB = 2;  // the streams of songs 0 and 1

TEST_F(MusicInterfaceTest, AFadeInFromSilenceTakes500UpdatesAndThenChangesNothing) {
  music.FadeIn(0);
  EXPECT_TRUE(device->IsStreamPlaying(kA));
  EXPECT_EQ(device->StreamGain(kA), 0.0);
  Updates(499);
  EXPECT_EQ(music.FadeDirection(0), 1);
  EXPECT_LT(music.SongVolume(0), 1.0);
  Updates(1);
  EXPECT_EQ(music.SongVolume(0), 1.0);
  EXPECT_EQ(music.FadeDirection(0), 0);
  EXPECT_EQ(music.ChannelVolume(0), 100);
  size_t logged = device->log().size();
  Updates(10);
  EXPECT_EQ(device->log().size(), logged);
}

TEST_F(MusicInterfaceTest, AFadeOutAfterPlayTakes250UpdatesToStopTheSong) {
  music.PlayMusic(0);
  music.FadeOut(0);
  Updates(249);
  EXPECT_TRUE(device->IsStreamPlaying(kA));
  EXPECT_GT(music.SongVolume(0), 0.0);
  Updates(1);
  EXPECT_FALSE(device->IsStreamPlaying(kA));
  EXPECT_EQ(music.SongVolume(0), 0.0);
  EXPECT_EQ(music.FadeDirection(0), 0);
}

TEST_F(MusicInterfaceTest, FadeOutOfASilentSongChangesNothing) {
  size_t logged = device->log().size();
  music.FadeOut(0);
  Updates(5);
  EXPECT_EQ(music.FadeDirection(0), 0);
  EXPECT_EQ(device->log().size(), logged);
}

TEST_F(MusicInterfaceTest, PlayAfterACompletedFadeOutIsAudible) {
  music.PlayMusic(0);
  music.FadeOut(0);
  Updates(250);
  music.PlayMusic(0);
  EXPECT_TRUE(device->IsStreamPlaying(kA));
  EXPECT_EQ(device->StreamGain(kA), 1.0);
}

TEST_F(MusicInterfaceTest, PlayDuringAFadeOutRestartsItFromFullVolume) {
  music.PlayMusic(0);
  music.FadeOut(0);
  Updates(100);
  music.PlayMusic(0);
  EXPECT_EQ(music.SongVolume(0), 1.0);
  Updates(249);
  EXPECT_TRUE(device->IsStreamPlaying(kA));
  Updates(1);
  EXPECT_FALSE(device->IsStreamPlaying(kA));
}

TEST_F(MusicInterfaceTest, StopEndsARunningFade) {
  music.FadeIn(0);
  Updates(100);
  music.StopMusic(0);
  EXPECT_EQ(music.FadeDirection(0), 0);
  Updates(600);
  EXPECT_FALSE(device->IsStreamPlaying(kA));
  EXPECT_EQ(music.SongVolume(0), 0.0);
  music.FadeIn(0);  // the game's way of starting a song keeps working after a stop
  Updates(500);
  EXPECT_EQ(device->StreamGain(kA), 1.0);
  EXPECT_TRUE(device->IsStreamPlaying(kA));
}

TEST_F(MusicInterfaceTest, TwoSongsSoundTogetherDuringACrossFade) {
  music.PlayMusic(0);
  music.FadeOut(0);
  music.FadeIn(1);
  Updates(125);  // half way out, a quarter of the way in
  EXPECT_EQ(music.ChannelVolume(0), 50);
  EXPECT_EQ(music.ChannelVolume(1), 25);
  EXPECT_TRUE(device->IsStreamPlaying(kA));
  EXPECT_TRUE(device->IsStreamPlaying(kB));

  // Each song alone, then both: the mix holds both at once.
  auto energy = [](const std::vector<float>& v) {
    double e = 0;
    for (float s : v) e += double(s) * s;
    return e;
  };
  device->StopStream(kB);
  double aloneA = energy(device->MixStreams(4410));
  device->PlayStream(kB);
  device->StopStream(kA);
  double aloneB = energy(device->MixStreams(4410));
  device->PlayStream(kA);
  EXPECT_GT(aloneA, 0.0);
  EXPECT_GT(aloneB, 0.0);
  EXPECT_GT(energy(device->MixStreams(4410)), 0.0);

  Updates(125);
  EXPECT_FALSE(device->IsStreamPlaying(kA));
  EXPECT_TRUE(device->IsStreamPlaying(kB));
  Updates(250);
  EXPECT_EQ(music.ChannelVolume(1), 100);
}

TEST_F(MusicInterfaceTest, OverallVolumeScalesEverySong) {
  music.PlayMusic(0);
  music.SetVolume(0.4);
  EXPECT_DOUBLE_EQ(device->StreamGain(kA), 0.4);
  music.SetVolume(std::nan(""));
  EXPECT_EQ(device->StreamGain(kA), 0.0);
}

TEST_F(MusicInterfaceTest, LoadingRefusesBadFilesAndKeepsAnEarlierSong) {
  std::ofstream(folder / "junk.s3m", std::ios::binary) << std::string(3000, 'j');
  EXPECT_FALSE(music.LoadMusic(2, folder / "junk.s3m"));
  EXPECT_FALSE(music.LoadMusic(2, folder / "missing.s3m"));
  EXPECT_TRUE(music.LoadMusic(0, folder / "b.mod"));
  music.PlayMusic(0);
  EXPECT_TRUE(device->IsStreamPlaying(kA));
  music.PlayMusic(7);  // unknown ids do nothing
  music.FadeIn(7);
  EXPECT_EQ(music.SongVolume(7), 0.0);
}

TEST(MusicWithoutDevice, LoadingFails) {
  TempFolder folder;
  std::ofstream(folder / "a.mod", std::ios::binary)
      << audio_writers::WriteModule(audio_writers::SimpleTune("a", {428}, 0));
  MusicInterface silent(platform::MakeNullAudioDevice());
  EXPECT_FALSE(silent.LoadMusic(0, folder / "a.mod"));
  silent.PlayMusic(0);
  silent.Update();
}

}  // namespace
}  // namespace Vexa
