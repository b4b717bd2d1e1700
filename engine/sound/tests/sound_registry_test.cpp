#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/command_executor.h"
#include "engine/data/resource.h"
#include "engine/kernel/fake_devices.h"
#include "engine/kernel/kernel.h"
#include "engine/sound/register_sound.h"
#include "engine/util/constants.h"
#include "platform/audio_recording.h"
#include "platform/clock.h"
#include "cmake/test_support/temp_folder.h"
#include "tools/audio_writers/wav_writer.h"
#include "tools/gpr/archive_writer.h"

namespace gp {
namespace {

std::string Pcm(int ms) { return audio_writers::SineTone(440, ms, 22050, 1, 16); }
std::string Tone(int ms) { return audio_writers::PcmWave(1, 22050, 16, Pcm(ms)); }

std::string Head() {
  std::string head;
  for (int i = 1; i <= 7; ++i) head += gpr::Int32Bytes(i * 10);
  return head;
}

// Sound list: 0 "Click", 1 "Bang", 2 "Missing" (no such wave).
std::unique_ptr<TGPResource> Archive(int clickMs = 10, bool withList = true) {
  gpr::ArchiveWriter w;
  if (withList) w.Add("Strings", "ListWave", Head() + gpr::LongStringBytes("Click\r\nBang\r\nMissing\r\n"));
  w.Add("Wav", "Click", Tone(clickMs));
  w.Add("Wav", "Bang", Tone(30));
  auto archive = std::make_unique<TGPResource>(std::make_unique<TMemoryStream>(w.Build()));
  EXPECT_EQ(archive->Status(), 0);
  return archive;
}

// A kernel on the real sound device over the recording audio layer.
struct SoundKernel {
  fakes::TCallLog log;
  platform::FakeClock clock{1000};
  fakes::TFakeDrawDevice draw{log};
  platform::RecordingAudioDevice audio;
  TDirectSound device{audio, ds::kFlag3D, ds::kLevelNormal};
  std::unique_ptr<TGPResource> archive = Archive();
  std::unique_ptr<TGPKernel> kernel;
  std::vector<std::string> events;

  SoundKernel() {
    device.Set3DMapping(400, 300, 0.0075, -0.01, 0.0, 0);
    TKernelDevices d;
    d.draw = &draw;
    d.sound = &device;
    d.clock = &clock;
    d.startTimerThread = false;
    kernel = std::make_unique<TGPKernel>(d);
    kernel->OnEventLog = [this](TGPStructure*, const std::string& name, const std::string& msg) {
      events.push_back(name + ": " + msg);
    };
    kernel->gameArchive = archive.get();
    Registry().soundNumber = [](int classId, int event) { return classId == 200 ? event + 1 : event; };
    Registry().LoadSoundList(archive.get());
  }
  TDXRegisterSound& Registry() { return kernel->RegisterSound(); }
  size_t Loaded() const { return audio.sounds().size(); }
};

TEST(SoundRegistry, LoadsASoundByNameOnFirstUseAndKeepsIt) {
  SoundKernel k;
  TDXRegisterSound& r = k.Registry();
  EXPECT_EQ(k.kernel->SoundRegistry(), &r);  // the kernel's own
  EXPECT_TRUE(r.Enabled());
  EXPECT_EQ(r.SoundList(), (std::vector<std::string>{"Click", "Bang", "Missing"}));
  EXPECT_EQ(r.Bases()[0], 10);
  EXPECT_EQ(r.Bases()[6], 70);

  r.SetVolume(-700);
  TWaveCollectionItem* bang = r.GetSound(200, 0, *k.kernel);  // callback: number 1
  ASSERT_NE(bang, nullptr);
  EXPECT_EQ(bang->Name(), "1");
  EXPECT_EQ(bang->Volume(), -700);  // the collection's volume
  EXPECT_EQ(k.Loaded(), 1u);
  EXPECT_EQ(k.audio.sounds().begin()->second.pcm, Pcm(30));
  EXPECT_EQ(r.GetSound(1, 1, *k.kernel), bang);  // by key: no second load
  EXPECT_EQ(k.Loaded(), 1u);

  // A line that names no item plays nothing, and is looked up again the next time.
  EXPECT_EQ(r.GetSound(2, 2, *k.kernel), nullptr);
  EXPECT_EQ(r.GetSound(2, 2, *k.kernel), nullptr);
  EXPECT_EQ(r.Count(), 1);
  EXPECT_TRUE(k.kernel->SoundState().soundPresent);
}

TEST(SoundRegistry, TheLevelArchiveComesFirst) {
  SoundKernel k;
  k.kernel->SetLevelArchives(Archive(50));
  ASSERT_NE(k.Registry().GetSound(0, 0, *k.kernel), nullptr);
  EXPECT_EQ(k.audio.sounds().begin()->second.pcm, Pcm(50));
}

TEST(SoundRegistry, AMissingListSwitchesSoundOff) {
  SoundKernel k;
  auto noList = Archive(10, false);
  k.Registry().LoadSoundList(noList.get());
  EXPECT_FALSE(k.Registry().Enabled());
  EXPECT_EQ(k.Registry().GetSound(0, 0, *k.kernel), nullptr);
  EXPECT_FALSE(k.kernel->SoundState().soundOn);
  EXPECT_TRUE(k.kernel->SoundState().soundPresent);
}

TEST(SoundRegistry, AFailingLookUpIsContainedAndClearsTheDevice) {
  for (int number : {-1, 3, 1000}) {
    SCOPED_TRACE(number);
    SoundKernel k;
    EXPECT_THROW(k.Registry().GetSound(0, number, *k.kernel), EListError);
    EXPECT_FALSE(k.kernel->SoundState().soundPresent);
    EXPECT_EQ(k.Registry().Count(), 0);
    k.kernel->SoundState().soundPresent = true;
    EXPECT_EQ(k.Registry().SoundByNumber(0, number, *k.kernel), nullptr);  // no exception
    EXPECT_FALSE(k.kernel->SoundState().soundPresent);
    ASSERT_EQ(k.events.size(), 1u);
    EXPECT_EQ(k.events[0].rfind("TDXRegisterSound: ", 0), 0u);
  }
}

TEST(SoundRegistry, DamagedWaveDataIsReportedNotPlayed) {
  SoundKernel k;
  gpr::ArchiveWriter w;
  w.Add("Strings", "ListWave", Head() + gpr::LongStringBytes("Bad\r\n"));
  w.Add("Wav", "Bad", "RIFF\x04\0\0\0WAVX");
  TGPResource archive(std::make_unique<TMemoryStream>(w.Build()));
  k.kernel->gameArchive = &archive;
  k.Registry().LoadSoundList(&archive);
  EXPECT_EQ(k.Registry().SoundByNumber(0, 0, *k.kernel), nullptr);
  EXPECT_FALSE(k.kernel->SoundState().soundPresent);
  EXPECT_EQ(k.events, (std::vector<std::string>{"TDXRegisterSound: Невозможно загрузить звук из потока"}));
}

TEST(SoundRegistry, WithoutAnArchiveSoundsComeFromTheSoundFolder) {
  TempFolder folder;
  SetResourceFolders(folder.path() + "/");
  std::filesystem::create_directories(Folders().sound);
  {
    std::ofstream list(Folders().sound + "ListWave.lw", std::ios::binary);
    list << Head() << "Click\r\nBang.wav\r\n";
    std::ofstream(Folders().sound + "click.wav", std::ios::binary) << Tone(10);
    std::ofstream(Folders().sound + "Bang.wav", std::ios::binary) << Tone(30);
  }
  SoundKernel k;
  k.kernel->gameArchive = nullptr;
  k.Registry().LoadSoundList(nullptr);
  EXPECT_EQ(k.Registry().SoundList(), (std::vector<std::string>{"Click", "Bang.wav"}));
  EXPECT_NE(k.Registry().GetSound(0, 0, *k.kernel), nullptr);  // "Click" + ".wav", any case
  EXPECT_NE(k.Registry().GetSound(0, 1, *k.kernel), nullptr);
  EXPECT_EQ(k.Loaded(), 2u);
  std::filesystem::remove(Folders().sound + "ListWave.lw");
  EXPECT_THROW(k.Registry().LoadSoundList(nullptr), EStreamError);
  EXPECT_FALSE(k.Registry().Enabled());
  SetResourceFolders(folder.path() + "/");
}

// Posts carry raw screen positions; the device maps them once. A look-up that fails keeps the
// rest of the tick's command line.
TEST(SoundRegistry, PostedSoundsPlayAtTheMappedPlaceAndFailuresKeepTheLine) {
  SoundKernel k;
  int nextLevels = 0;
  k.kernel->OnGPNextLevel = [&](TGPStructure*) { ++nextLevels; };
  k.kernel->CommandLine().PostSound(1, nullptr, 1, 0, 1, 0, 800);  // number 1 at (800, 0)
  k.kernel->CommandLine().PostSound(7, nullptr, 1, 0, 1, 300, 400);  // past the list
  k.kernel->CommandLine().PostNextLevel();
  k.kernel->Tick();
  EXPECT_EQ(nextLevels, 1);
  ASSERT_EQ(k.audio.voices().size(), 1u);
  const auto& v = k.audio.voices().begin()->second;
  ASSERT_TRUE(v.settings.position.has_value());
  const platform::Position3D want = TDirectSound::HeardAt({3, 3, 0});
  EXPECT_NEAR(v.settings.position->x, want.x, 1e-5);
  EXPECT_NEAR(v.settings.position->y, want.y, 1e-5);
  EXPECT_FALSE(k.kernel->SoundState().soundPresent);
  EXPECT_EQ(k.events.size(), 1u);
}

}  // namespace
}  // namespace gp
