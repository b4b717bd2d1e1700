#pragma once
// The options panel: sound and music switches and volumes, mouse or joystick control, and the key
// grid (editing in brickgame/input/key_editing.h). What the panel changes goes to the devices at
// once and into the key configuration at exit.
#include <cstdint>
#include <string>

#include "brickgame/input/key_config.h"
#include "brickgame/input/key_editing.h"
#include "brickgame/panels/panel_handlers.h"

namespace glendrix {

// Track-bar positions and the volumes they stand for. Sound volumes run from -2000 (at min) to
// 0 (at max) in hundredths of a dB; music volumes from 0 to 65534.
int WavTrackPosition(int volume, int min, int max);
int WavVolumeFromPosition(int position, int min, int max);
int MidiTrackPosition(int volume, int min, int max);
int MidiVolumeFromPosition(int position, int min, int max);

// The devices the options panel switches.
class IOptionDevices {
 public:
  virtual ~IOptionDevices() = default;
  virtual bool SoundDevice() = 0;      // a sound device with its buffers exists
  virtual bool SoundMaskSet() = 0;     // the command line's sound mask: effects off
  virtual void SetSoundMask(bool set) = 0;
  virtual void SetAllSoundVolumes(int volume) = 0;
  virtual bool MusicPlayer() = 0;      // the MIDI player works
  virtual bool MusicMayPlay() = 0;
  virtual void SetMusicEnabled(bool on) = 0;  // and polls the player
  virtual void SetMusicVolume(int volume) = 0;
  virtual bool MouseAvailable() = 0;
  virtual bool JoystickAvailable() = 0;
  virtual void SetMouseEnabled(bool on) = 0;
  virtual void SetJoystickEnabled(bool on) = 0;
  virtual void PostSound(int n, const std::string& control) = 0;
};

struct TrackRange {
  int min = 0, max = 100;
};

class OptionsPanel {
 public:
  OptionsPanel(IPanelHost& host, IOptionDevices& devices, KeyConfig& config)
      : host_(host), devices_(devices), config_(config) {}

  void On_Link_OptionPanel_Show(TrackRange wav, TrackRange midi);
  void On_Link_cWav_cMIDI_Button(const std::string& checkBox, bool ticked);
  void On_Link_OptionPanel_Wav_Value(int position, TrackRange range);
  void On_Link_OptionPanel_MIDI_Value(int position, TrackRange range);
  void On_Link_OptionPanel_Hide();   // stores the keys
  void On_Link_OptionPanel_Reset();
  void On_Link_OptionPanel_Ok(const std::string& from);
  void On_Link_Option_DXKey_Ok(gp::TDXInputStates& key, const std::string& from);
  void On_Link_OptionGrid_Click();
  void On_Link_OptionGrid_Exit();
  // The grid's key handler while a row is edited; the key is consumed (266).
  void On_Link_KeyDown_SetKey(uint16_t& key);

  KeyGridEditor& Grid() { return grid_; }
  // The record written at exit: the live settings, with the last sound volume that was set even
  // when sound is off (0 would mean full volume).
  GPCfg ConfigToStore() const;

 private:
  void ShowGrid();

  IPanelHost& host_;
  IOptionDevices& devices_;
  KeyConfig& config_;
  KeyGridEditor grid_;
};

}  // namespace glendrix
