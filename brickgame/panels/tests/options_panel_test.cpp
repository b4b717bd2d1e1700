#include "brickgame/panels/options_panel.h"

#include <gtest/gtest.h>

#include <map>

#include "brickgame/input/input_states.h"

namespace glendrix {
namespace {

struct FakeControls : IPanelHost {
  std::map<std::string, std::string> text;
  std::map<std::string, bool> enabled, checked;
  std::vector<std::string> log;
  void ShowPanel(const std::string& n, const std::string&) override { log.push_back("show " + n); }
  void HidePanel(const std::string& n) override { log.push_back("hide " + n); }
  void PointCursorAt(const std::string&, const std::string&) override {}
  void SetControlText(const std::string& c, const std::string& t) override { text[c] = t; }
  void SetControlEnabled(const std::string& c, bool e) override { enabled[c] = e; }
  void SetControlChecked(const std::string& c, bool e) override { checked[c] = e; }
  void SetControlVisible(const std::string&, bool) override {}
  void ClearPendingClick() override {}
  int ShowModalMessage(int, int, const std::vector<std::string>&, uint8_t) override { return 1; }
  void CloseProgram() override {}
  void OpenHelpFile() override {}
  void EndGames() override {}
  void ClearNations() override {}
  bool FileExistsInData(const std::string&) override { return false; }
  void StartGame(const std::string&, const PlayerRecord&, int, bool) override {}
  bool NameEditFocused() override { return false; }
  std::string ArchiveString(const std::string& key) override { return key; }
  uint8_t KernelState() override { return 4; }
  std::string OpenedFrom(const std::string&) override { return ""; }
  std::string FocusedForm() override { return ""; }
  void PassKeysToControls(const std::string&, gp::TDXInputStates&) override {}
  void ClickButton(const std::string&, const std::string&) override {}
  void PostSound(int, const std::string&) override {}
  void EndLogoShowTime() override {}
  std::string FirstKeyName(int) override { return ""; }
  std::vector<std::string> ArchiveStringList(const std::string&) override { return {}; }
  void SetControlPictureFile(const std::string&, const std::string&) override {}
};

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
  FakeControls controls;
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
  FakeControls controls;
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
