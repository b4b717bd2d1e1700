#include "brickgame/input/key_config.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/data/data_stream.h"
#include "engine/data/resource.h"
#include "engine/data/stream.h"
#include "temp_folder.h"
#include "tools/gpr/archive_writer.h"

namespace glendrix {
namespace {

GPCfg Changed() {
  GPCfg c;
  c.mouseControl = false;
  c.joystick = true;
  c.soundVolume = -1500;
  c.music = false;
  c.musicVolume = 4000;
  return c;
}

TEST(KeyConfig, DefaultsMatchTheStoredLayout) {
  const auto bytes = EncodeGPCfg(DefaultGPCfg());
  const uint8_t expected[16] = {1, 1, 0, 1, 0x38, 0xff, 0xff, 0xff, 1, 0, 0, 0, 0xfa, 0x65, 0, 0};
  EXPECT_TRUE(std::equal(std::begin(expected), std::end(expected), bytes.begin()));
  EXPECT_EQ(DefaultKeyAssignList()[Button(1)][0], 32);
  EXPECT_EQ(DefaultKeyAssignList()[Button(19)][0], '7');
  EXPECT_EQ(DefaultKeyAssignList()[Button(20)][0], 0);
}

TEST(KeyConfig, CopyRoundTrips) {
  KeyAssignList keys = DefaultKeyAssignList();
  keys[kStateLeft] = {'A', 100, 0};
  TempFolder temp;
  const std::string path = temp / "keys.cfg";
  ASSERT_TRUE(SaveKeyConfig(path, Changed(), keys));
  const KeyConfig back = LoadKeyConfig(path, nullptr, "missing");
  EXPECT_FALSE(back.failed);
  EXPECT_EQ(EncodeGPCfg(back.cfg), EncodeGPCfg(Changed()));
  EXPECT_EQ(back.keys, keys);
}

// Byte patches on a written copy and what each record reads as.
TEST(KeyConfig, BadRecordsFallBackToTheirDefaults) {
  KeyAssignList keys = DefaultKeyAssignList();
  keys[kStateUp][0] = 'W';
  const std::string good = BuildKeyConfigFile(Changed(), keys);
  const size_t cfgData = 16 + 24, keysHead = cfgData + 40, keysData = keysHead + 24;
  struct Case {
    const char* what;
    std::function<void(std::string&)> patch;
    bool cfgDefault, keysDefault;
  } cases[] = {
      {"GPCfg check value", [&](std::string& b) { b[cfgData + 5] ^= 1; }, true, false},
      {"KeyAssignList check value", [&](std::string& b) { b[keysData + 7] ^= 1; }, false, true},
      {"short GPCfg", [&](std::string& b) { b[16 + 12] = 20; }, true, true},
      {"file cut inside the keys", [&](std::string& b) { b.resize(keysData + 100); }, false, true},
      {"file cut after GPCfg", [&](std::string& b) { b.resize(keysHead); }, false, true},
  };
  for (const auto& c : cases) {
    std::string bytes = good;
    c.patch(bytes);
    auto config = ParseKeyConfigFile(bytes);
    ASSERT_TRUE(config) << c.what;
    EXPECT_TRUE(config->failed) << c.what;
    EXPECT_EQ(config->cfgFromDefaults, c.cfgDefault) << c.what;
    EXPECT_EQ(config->keysFromDefaults, c.keysDefault) << c.what;
    EXPECT_EQ(config->cfg.mouseControl, c.cfgDefault) << c.what;
    EXPECT_EQ(config->keys[kStateUp][0], c.keysDefault ? 38 : 'W') << c.what;
  }
}

TEST(KeyConfig, WrongSignatureFallsBackToTheArchive) {
  std::string bytes = BuildKeyConfigFile(Changed(), DefaultKeyAssignList());
  bytes[5] = 'X';
  EXPECT_FALSE(ParseKeyConfigFile(bytes));
  TempFolder temp;
  const std::string path = temp / "keys.cfg";
  std::ofstream(path, std::ios::binary) << bytes;
  EXPECT_THROW(LoadKeyConfig(path, nullptr, "no configuration"), EMainForm);
}

TEST(KeyConfig, SoundVolumesOutsideTheRangeBecomeMinus1000) {
  for (auto [stored, read] : {std::pair{500, -1000}, {-30000, -1000}, {1, -1000}, {0, 0}, {-20000, -20000}, {-200, -200}}) {
    GPCfg c;
    c.soundVolume = stored;
    auto config = ParseKeyConfigFile(BuildKeyConfigFile(c, DefaultKeyAssignList()));
    ASSERT_TRUE(config);
    EXPECT_EQ(config->cfg.soundVolume, read) << stored;
  }
}

std::string Record(const void* data, size_t size) {
  gp::TMemoryStream out;
  gp::TDataStream d(out, gp::GameDataSignature(), gp::fm::Create);
  gp::TRecordHead h;
  h.tag = h.dataSize = static_cast<int32_t>(size);
  h.checkFlag = 1;
  d.WriteRecord(data, h);
  return out.Bytes().substr(16);
}

std::unique_ptr<gp::TGPResource> Archive(bool withDataStream, bool damageCfg) {
  gpr::ArchiveWriter w;
  const auto sig = gp::GameDataSignature();
  if (withDataStream) w.Add("Cfg", "DataStream", std::string(sig.begin(), sig.end()));
  auto cfg = EncodeGPCfg(Changed());
  std::string c = Record(cfg.data(), cfg.size());
  if (damageCfg) c[30] ^= 1;
  w.Add("Cfg", "GPCfg", c);
  KeyAssignList keys = DefaultKeyAssignList();
  keys[kStateRight][0] = 'D';
  auto k = EncodeKeyAssignList(keys);
  w.Add("Cfg", "KeyAssignList", Record(k.data(), k.size()));
  return std::make_unique<gp::TGPResource>(std::make_unique<gp::TMemoryStream>(w.Build()));
}

TEST(KeyConfig, ReadsTheArchiveWhenThereIsNoCopy) {
  TempFolder temp;
  auto archive = Archive(true, false);
  KeyConfig c = LoadKeyConfig(temp / "absent.cfg", archive.get(), "missing");
  EXPECT_FALSE(c.failed);
  EXPECT_FALSE(c.cfg.mouseControl);
  EXPECT_EQ(c.keys[kStateRight][0], 'D');

  auto damaged = Archive(true, true);
  c = LoadKeyConfig("", damaged.get(), "missing");
  EXPECT_TRUE(c.failed);
  EXPECT_TRUE(c.cfg.mouseControl);          // the damaged record gave way to the defaults
  EXPECT_EQ(c.keys[kStateRight][0], 'D');   // the good one was still read

  auto without = Archive(false, false);
  EXPECT_THROW(LoadKeyConfig("", without.get(), "missing"), EMainForm);
}

}  // namespace
}  // namespace glendrix

#include "brickgame/input/config_devices.h"

namespace glendrix {
namespace {

struct FakeDevices : IConfigDevices {
  bool mouseWorks = true, joystick = false, player = true, sound = true;
  std::vector<std::string> log;
  void SetKeyboard(bool on, const KeyAssignList& keys) override {
    log.push_back("keyboard " + std::to_string(on) + " " + std::to_string(keys[0][0]));
  }
  bool EnableMouse(bool on) override {
    log.push_back("mouse " + std::to_string(on));
    return mouseWorks || !on;
  }
  bool JoystickPresent() override { return joystick; }
  bool EnableJoystick(bool on) override {
    log.push_back("joystick " + std::to_string(on));
    return true;
  }
  bool MusicPlayerWorks() override { return player; }
  void SetMusic(bool on, int v) override { log.push_back("music " + std::to_string(on) + " " + std::to_string(v)); }
  bool SoundDevicePresent() override { return sound; }
  void SetSoundVolume(int v) override { log.push_back("volume " + std::to_string(v)); }
  void SetSoundMask(bool set) override { log.push_back("mask " + std::to_string(set)); }
};

TEST(ApplyKeyConfig, DevicesThatRefuseAreMarkedUnavailable) {
  KeyConfig config;
  config.cfg.joystick = true;
  config.cfg.soundVolume = 700;
  FakeDevices devices;
  devices.mouseWorks = false;
  const DeviceAvailability a = ApplyKeyConfig(config, devices);
  EXPECT_TRUE(a.mouseUnavailable);
  EXPECT_FALSE(a.mouseControl);
  EXPECT_TRUE(a.joystickUnavailable);
  EXPECT_FALSE(config.cfg.joystick);
  EXPECT_EQ(devices.log, (std::vector<std::string>{"keyboard 1 38", "mouse 1", "mouse 0", "music 1 26106",
                                                   "volume -1000", "mask 0"}));
  FakeDevices silent;
  silent.sound = false;
  KeyConfig quiet;
  ApplyKeyConfig(quiet, silent);
  EXPECT_FALSE(quiet.cfg.sound);
  EXPECT_EQ(silent.log.back(), "mask 1");
}

}  // namespace
}  // namespace glendrix
