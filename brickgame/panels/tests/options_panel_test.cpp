#include "brickgame/panels/options_panel.h"

#include <gtest/gtest.h>

#include <map>

#include "brickgame/input/input_states.h"
#include "brickgame/panels/tests/fake_panel_host.h"

namespace glendrix {
namespace {

struct FakeDevices : IOptionDevices {
  bool sound = true, mask = false, player = true, joystick = false;
  int volume = 0, musicVolume = 0;
  bool musicOn = true, mouse = true;
  bool SoundDevice() override { return sound; }
  bool SoundMaskSet() override { return mask; }
  void SetSoundMask(bool s) override { mask = s; }
  void SetAllSoundVolumes(int v) override { volume = v; }
  bool MusicPlayer() override { return player; }
  bool MusicMayPlay() override { return player && musicOn; }
  void SetMusicEnabled(bool on) override { musicOn = on; }
  void SetMusicVolume(int v) override { musicVolume = v; }
  bool MouseAvailable() override { return true; }
  bool JoystickAvailable() override { return joystick; }
  void SetMouseEnabled(bool on) override { mouse = on; }
  void SetJoystickEnabled(bool) override {}
  void PostSound(int, const std::string&) override {}
};

TEST(OptionsPanel, TrackBarsAndVolumes) {
  EXPECT_EQ(WavTrackPosition(0, 0, 100), 100);
  EXPECT_EQ(WavTrackPosition(-1000, 0, 100), 50);
  EXPECT_EQ(WavTrackPosition(-5000, 0, 100), 0);  // never below min
  EXPECT_EQ(WavVolumeFromPosition(50, 0, 100), -1000);
  EXPECT_EQ(MidiTrackPosition(65534, 0, 10), 10);
  EXPECT_EQ(MidiVolumeFromPosition(0, 0, 10), 0);
  EXPECT_EQ(MidiVolumeFromPosition(5, 0, 10), 32767);
}

TEST(OptionsPanel, SoundOffAtExitKeepsTheLastVolume) {
  FakeForm controls;
  FakeDevices devices;
  KeyConfig config;
  OptionsPanel panel(controls, devices, config);
  panel.On_Link_OptionPanel_Show({0, 100}, {0, 100});
  EXPECT_EQ(controls.text["TB_WavValue"], "90");  // the default -200
  panel.On_Link_OptionPanel_Wav_Value(50, {0, 100});
  EXPECT_EQ(devices.volume, -1000);
  panel.On_Link_cWav_cMIDI_Button("CB_cWav", false);
  EXPECT_TRUE(devices.mask);
  EXPECT_FALSE(controls.enabled["TB_WavValue"]);
  const GPCfg stored = panel.ConfigToStore();
  EXPECT_FALSE(stored.sound);
  EXPECT_EQ(stored.soundVolume, -1000);  // not 0, which would be full volume
  panel.On_Link_cWav_cMIDI_Button("CB_cJoystick", true);
  EXPECT_FALSE(devices.mouse);
  EXPECT_FALSE(panel.ConfigToStore().joystick);  // no joystick here
}

TEST(OptionsPanel, KeyRowsSurviveThePanelAndResetRestoresDefaults) {
  FakeForm controls;
  FakeDevices devices;
  KeyConfig config;
  config.keys[kStateUp][0] = 112;  // F1, whose name does not read back
  OptionsPanel panel(controls, devices, config);
  panel.On_Link_OptionPanel_Show({0, 100}, {0, 100});
  panel.Grid().BeginEdit(2);
  uint16_t key = 'A';
  panel.On_Link_KeyDown_SetKey(key);
  EXPECT_EQ(key, 266);
  EXPECT_TRUE(controls.enabled["TB_Start_Option"]);
  panel.On_Link_OptionPanel_Hide();
  EXPECT_EQ(config.keys[kStateUp][0], 112);
  EXPECT_EQ(config.keys[kStateLeft][0], 'A');
  gp::TDXInputStates enter = Only(Button(13));
  panel.Grid().BeginEdit(0);
  panel.On_Link_Option_DXKey_Ok(enter, "MainPanel");  // still editing: the panel stays
  EXPECT_TRUE(controls.log.empty());
  panel.On_Link_OptionPanel_Reset();
  EXPECT_EQ(config.keys, DefaultKeyAssignList());
}

}  // namespace
}  // namespace glendrix
