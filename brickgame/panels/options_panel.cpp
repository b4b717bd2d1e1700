#include "brickgame/panels/options_panel.h"

#include <algorithm>
#include <cmath>

#include "brickgame/input/input_states.h"
#include "engine/kernel/kernel.h"

namespace glendrix {

namespace {
int RoundHalfEven(double v) { return static_cast<int>(std::nearbyint(v)); }
}  // namespace

int WavTrackPosition(int volume, int min, int max) {
  return std::max(min, RoundHalfEven(max - (-static_cast<double>(volume)) * (max - min) / 2000.0));
}
int WavVolumeFromPosition(int position, int min, int max) {
  return RoundHalfEven(-(max - position) / ((max - min) / 2000.0));
}
int MidiTrackPosition(int volume, int min, int max) {
  return std::max(min, RoundHalfEven(max - (65534.0 - volume) * (max - min) / 65534.0));
}
int MidiVolumeFromPosition(int position, int min, int max) {
  return RoundHalfEven(65534 - (max - position) / ((max - min) / 65534.0));
}

void OptionsPanel::ShowGrid() {
  grid_.Fill(config_.keys);
  for (size_t i = 0; i < grid_.Rows().size(); ++i)
    host_.SetControlText("CG_KeyAssigns:" + std::to_string(i), grid_.Rows()[i].name);
}

void OptionsPanel::On_Link_OptionPanel_Show(TrackRange wav, TrackRange midi) {
  ShowGrid();
  host_.SetControlEnabled("CB_cMouse", devices_.MouseAvailable());
  host_.SetControlChecked("CB_cMouse", devices_.MouseAvailable() && config_.cfg.mouseControl);
  host_.SetControlEnabled("CB_cJoystick", devices_.JoystickAvailable());
  host_.SetControlChecked("CB_cJoystick", devices_.JoystickAvailable() && config_.cfg.joystick);

  const bool effects = devices_.SoundDevice();
  const bool ticked = !devices_.SoundMaskSet();
  host_.SetControlEnabled("CB_cWav", effects);
  host_.SetControlChecked("CB_cWav", ticked);
  if (!effects) {
    host_.SetControlEnabled("TB_WavValue", false);
  } else if (wav.max > wav.min) {
    host_.SetControlEnabled("TB_WavValue", ticked);
    host_.SetControlText("TB_WavValue", std::to_string(WavTrackPosition(config_.cfg.soundVolume, wav.min, wav.max)));
  }
  if (devices_.MusicPlayer()) {
    host_.SetControlEnabled("CB_cMIDI", true);
    host_.SetControlChecked("CB_cMIDI", config_.cfg.music);
    const bool range = midi.max > midi.min && midi.max > 0;
    host_.SetControlEnabled("TB_MIDIValue", range && config_.cfg.music && devices_.MusicMayPlay());
    if (range)
      host_.SetControlText("TB_MIDIValue", std::to_string(MidiTrackPosition(config_.cfg.musicVolume, midi.min, midi.max)));
  } else {
    host_.SetControlEnabled("CB_cMIDI", false);
    host_.SetControlEnabled("TB_MIDIValue", false);
  }
  host_.SetControlEnabled("TB_Option_Option", false);
}

void OptionsPanel::On_Link_cWav_cMIDI_Button(const std::string& box, bool ticked) {
  if (box == "CB_cWav") {
    devices_.SetSoundMask(!ticked);
    config_.cfg.sound = ticked;
    host_.SetControlEnabled("TB_WavValue", ticked);
  } else if (box == "CB_cMIDI") {
    config_.cfg.music = ticked;
    devices_.SetMusicEnabled(ticked);
    host_.SetControlEnabled("TB_MIDIValue", ticked && devices_.MusicMayPlay());
  } else if (box == "CB_cMouse") {
    config_.cfg.mouseControl = ticked;
    devices_.SetMouseEnabled(ticked);
    if (devices_.JoystickAvailable()) devices_.SetJoystickEnabled(false);
    config_.cfg.joystick = false;
    host_.SetControlChecked("CB_cJoystick", false);
  } else if (box == "CB_cJoystick") {
    host_.SetControlChecked("CB_cMouse", false);
    config_.cfg.mouseControl = false;
    devices_.SetMouseEnabled(false);
    if (devices_.JoystickAvailable()) {
      devices_.SetJoystickEnabled(ticked);
      config_.cfg.joystick = ticked;
    }
  }
  devices_.PostSound(1, box);
}

void OptionsPanel::On_Link_OptionPanel_Wav_Value(int position, TrackRange r) {
  if (!devices_.SoundDevice() || r.max <= r.min) return;
  config_.cfg.soundVolume = WavVolumeFromPosition(position, r.min, r.max);
  devices_.SetAllSoundVolumes(config_.cfg.soundVolume);
}

void OptionsPanel::On_Link_OptionPanel_MIDI_Value(int position, TrackRange r) {
  if (!devices_.MusicPlayer()) {
    host_.SetControlEnabled("TB_MIDIValue", false);
    return;
  }
  if (r.max <= r.min) return;
  config_.cfg.musicVolume = MidiVolumeFromPosition(position, r.min, r.max);
  devices_.SetMusicVolume(config_.cfg.musicVolume);
}

void OptionsPanel::On_Link_OptionPanel_Hide() { grid_.Store(config_.keys); }

void OptionsPanel::On_Link_OptionPanel_Reset() {
  config_.keys = DefaultKeyAssignList();
  ShowGrid();
}

void OptionsPanel::On_Link_OptionPanel_Ok(const std::string& from) {
  On_Link_OptionPanel_Hide();
  host_.HidePanel("OptionPanel");
  if (!from.empty()) host_.ShowPanel(from, "OptionPanel");
}

void OptionsPanel::On_Link_Option_DXKey_Ok(gp::TDXInputStates& key, const std::string& from) {
  if (key != Only(Button(13))) return;
  key.reset();
  if (!grid_.Editing()) On_Link_OptionPanel_Ok(from);
}

void OptionsPanel::On_Link_OptionGrid_Click() {
  if (grid_.Editing()) host_.SetControlEnabled("TB_Start_Option", false);
}

void OptionsPanel::On_Link_OptionGrid_Exit() {
  if (!grid_.Editing()) host_.SetControlEnabled("TB_Start_Option", true);
}

void OptionsPanel::On_Link_KeyDown_SetKey(uint16_t& key) {
  if (!grid_.Editing()) return;
  const int row = grid_.EditedRow();
  switch (grid_.KeyDown(key)) {
    case KeyGridEditor::StartButton::Disable:
      host_.SetControlEnabled("TB_Start_Option", false);
      break;
    case KeyGridEditor::StartButton::Enable:
      host_.SetControlEnabled("TB_Start_Option", true);
      break;
    case KeyGridEditor::StartButton::Unchanged:
      break;
  }
  host_.SetControlText("CG_KeyAssigns:" + std::to_string(row),
                       grid_.Editing() ? grid_.EditText() : grid_.Rows()[static_cast<size_t>(row)].name);
  key = gp::kConsumedKey;
}

GPCfg OptionsPanel::ConfigToStore() const {
  GPCfg c = config_.cfg;
  c.keyboard = true;
  c.sound = devices_.SoundDevice() && !devices_.SoundMaskSet();
  if (!devices_.JoystickAvailable()) c.joystick = false;
  return c;  // soundVolume and musicVolume keep the last values set
}

}  // namespace glendrix
