#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

#include "platform/audio.h"
#include "platform/audio_module.h"
#include "platform/audio_recording.h"
#include "tools/audio_writers/module_writer.h"
#include "tools/audio_writers/wav_writer.h"

namespace platform {
namespace {

TEST(AudioGain, HundredthsOfADecibelFollowTenToTheVOver2000) {
  struct Case { int v; double gain; };
  const Case cases[] = {{0, 1.0}, {500, 1.0}, {-2000, 0.1}, {-605, 0.49831}, {-6000, 0.001},
                        {-9999, 1.0011e-5}, {-10000, 0.0}, {-20000, 0.0}, {INT32_MIN, 0.0}};
  for (const Case& c : cases) EXPECT_NEAR(GainFromHundredthsDb(c.v), c.gain, 1e-4 * c.gain + 1e-9) << c.v;
}

TEST(AudioGain, PanAttenuatesTheFarSide) {
  StereoGains left = GainsFromPan(-2000);
  EXPECT_DOUBLE_EQ(left.left, 1.0);
  EXPECT_NEAR(left.right, 0.1, 1e-12);
  StereoGains right = GainsFromPan(2000);
  EXPECT_NEAR(right.left, 0.1, 1e-12);
  EXPECT_DOUBLE_EQ(right.right, 1.0);
  StereoGains centre = GainsFromPan(0);
  EXPECT_DOUBLE_EQ(centre.left, 1.0);
  EXPECT_DOUBLE_EQ(centre.right, 1.0);
  EXPECT_DOUBLE_EQ(GainsFromPan(INT32_MIN).right, 0.0);
  EXPECT_DOUBLE_EQ(GainsFromPan(INT32_MAX).left, 0.0);
}

// A source that gives a constant value for a number of frames, then ends.
class ConstantSource final : public StreamSource {
 public:
  ConstantSource(float value, size_t frames) : value_(value), left_(frames) {}
  size_t Render(float* out, size_t frames, int) override {
    size_t n = std::min(frames, left_);
    for (size_t i = 0; i < n * 2; ++i) out[i] = value_;
    left_ -= n;
    return n;
  }

 private:
  float value_;
  size_t left_;
};

TEST(AudioStreams, PlayingStreamsAreMixedEachWithItsGain) {
  RecordingAudioDevice device;
  StreamId a = device.OpenStream(std::make_unique<ConstantSource>(0.5f, 1000));
  StreamId b = device.OpenStream(std::make_unique<ConstantSource>(0.25f, 1000));
  ASSERT_NE(a, 0u);
  ASSERT_NE(b, a);
  EXPECT_FALSE(device.IsStreamPlaying(a));  // opened paused
  EXPECT_EQ(device.MixStreams(4)[0], 0.0f);

  device.SetStreamGain(a, 1.0);
  device.SetStreamGain(b, 0.5);
  device.PlayStream(a);
  device.PlayStream(b);
  EXPECT_FLOAT_EQ(device.MixStreams(4)[0], 0.5f + 0.125f);

  device.StopStream(a);
  EXPECT_FLOAT_EQ(device.MixStreams(4)[1], 0.125f);
  device.SetStreamGain(b, std::nan(""));
  EXPECT_EQ(device.StreamGain(b), 0.0);
  device.SetStreamGain(b, 7.0);
  EXPECT_EQ(device.StreamGain(b), 1.0);
}

TEST(AudioStreams, AnEndedSourceStopsPlaying) {
  RecordingAudioDevice device;
  StreamId s = device.OpenStream(std::make_unique<ConstantSource>(1.0f, 10));
  device.SetStreamGain(s, 1.0);
  device.PlayStream(s);
  std::vector<float> mix = device.MixStreams(16);
  EXPECT_EQ(mix[19], 1.0f);
  EXPECT_EQ(mix[20], 0.0f);
  EXPECT_FALSE(device.IsStreamPlaying(s));
  device.CloseStream(s);
  device.PlayStream(s);  // harmless on a closed id
  EXPECT_FALSE(device.IsStreamPlaying(s));
}

TEST(AudioRecording, VoicesKeepTheirSettingsAndEndedIdsStayHarmless) {
  RecordingAudioDevice device;
  std::string pcm(400, '\0');
  SoundId sound = device.LoadPcm({1, 22050, 16}, pcm.data(), pcm.size());
  ASSERT_NE(sound, 0u);
  EXPECT_EQ(device.LoadPcm({3, 22050, 16}, pcm.data(), pcm.size()), 0u);
  EXPECT_EQ(device.LoadPcm({1, 22050, 12}, pcm.data(), pcm.size()), 0u);
  EXPECT_EQ(device.LoadPcm({1, 22050, 16}, pcm.data(), 0), 0u);

  VoiceId loop = device.Play(sound, {-605, 300, true, {}});
  VoiceId once = device.Play(sound, {});
  device.SetPan(loop, -200);
  device.FinishOneShots();
  EXPECT_TRUE(device.IsPlaying(loop));
  EXPECT_FALSE(device.IsPlaying(once));
  device.SetVolume(once, -100);  // ended: nothing recorded
  EXPECT_EQ(device.voice(once)->volumes.size(), 1u);
  EXPECT_EQ(device.voice(loop)->settings.pan, -200);

  device.FreeSound(sound);
  EXPECT_FALSE(device.IsPlaying(loop));
  EXPECT_EQ(device.Play(sound, {}), 0u);
}

TEST(AudioNull, EverythingIsRefusedQuietly) {
  auto device = MakeNullAudioDevice();
  EXPECT_FALSE(device->IsAudible());
  std::string pcm(64, '\0');
  EXPECT_EQ(device->LoadPcm({1, 22050, 16}, pcm.data(), pcm.size()), 0u);
  EXPECT_EQ(device->Play(1, {}), 0u);
  EXPECT_EQ(device->OpenStream(std::make_unique<ConstantSource>(1.0f, 1)), 0u);
  EXPECT_FALSE(device->IsPlaying(1));
}

std::string TestModule() {
  return audio_writers::WriteModule(audio_writers::SimpleTune("test", {428, 381, 339, 320, 285, 254, 226, 214}, 1));
}

TEST(AudioModule, AGeneratedModuleRendersSoundAndLoops) {
  auto source = MakeModuleStream(TestModule());
  ASSERT_TRUE(source);
  std::vector<float> buffer(2 * 44100);
  double energy = 0;
  // Thirty seconds, far longer than the tune: a looping module never ends.
  for (int second = 0; second < 30; ++second) {
    ASSERT_EQ(source->Render(buffer.data(), 44100, 44100), 44100u) << second;
    for (float v : buffer) energy += double(v) * v;
  }
  EXPECT_GT(energy, 1.0);
}

TEST(AudioModule, BytesThatAreNoModuleAreRefused) {
  EXPECT_FALSE(MakeModuleStream(""));
  EXPECT_FALSE(MakeModuleStream(std::string(5000, 'x')));
  std::string cut = TestModule().substr(0, 600);
  EXPECT_FALSE(MakeModuleStream(cut));
}

// On a machine without a sound card ALSA's own error lines stay off stderr; the program says once
// that it plays without sound.
TEST(AudioSdl, WithoutASoundCardOneLineSaysSoAndAlsaStaysQuiet) {
  setenv("SDL_AUDIODRIVER", "alsa", 1);
  ::testing::internal::CaptureStderr();
  auto first = OpenAudioDevice();
  const bool audible = first->IsAudible();
  first.reset();
  if (!audible) first = OpenAudioDevice();
  const std::string written = ::testing::internal::GetCapturedStderr();
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  if (audible) GTEST_SKIP() << "this machine has a sound card";
  EXPECT_EQ(written.find("ALSA lib"), std::string::npos) << written;
  const std::string said = "playing without sound\n";
  ASSERT_NE(written.find(said), std::string::npos) << written;
  EXPECT_EQ(written.find(said), written.rfind(said)) << "said once: " << written;
  EXPECT_EQ(std::count(written.begin(), written.end(), '\n'), 1) << written;
}

// Through SDL's dummy driver (the test main sets it): the device opens, plays and ends voices.
TEST(AudioSdl, PlaysAVoiceAndAStreamThroughTheDummyDriver) {
  auto device = OpenAudioDevice();
  if (!device->IsAudible()) GTEST_SKIP() << "no SDL audio driver";
  std::string pcm = audio_writers::SineTone(440, 60, 22050, 1, 16);
  SoundId sound = device->LoadPcm({1, 22050, 16}, pcm.data(), pcm.size());
  ASSERT_NE(sound, 0u);
  VoiceId once = device->Play(sound, {-300, -500, false, {}});
  VoiceId loop = device->Play(sound, {0, 0, true, Position3D{2, 0, 1}});
  ASSERT_NE(once, 0u);
  ASSERT_NE(loop, 0u);
  EXPECT_TRUE(device->IsPlaying(loop));

  StreamId music = device->OpenStream(MakeModuleStream(TestModule()));
  ASSERT_NE(music, 0u);
  device->SetStreamGain(music, 0.5);
  device->PlayStream(music);
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
  while (device->IsPlaying(once) && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_FALSE(device->IsPlaying(once));
  EXPECT_TRUE(device->IsPlaying(loop));
  EXPECT_TRUE(device->IsStreamPlaying(music));
  device->Stop(loop);
  EXPECT_FALSE(device->IsPlaying(loop));
  device->FreeSound(sound);
  EXPECT_EQ(device->Play(sound, {}), 0u);
}

}  // namespace
}  // namespace platform
