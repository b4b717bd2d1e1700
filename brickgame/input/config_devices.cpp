#include "brickgame/input/config_devices.h"

namespace glendrix {

DeviceAvailability ApplyKeyConfig(KeyConfig& config, IConfigDevices& devices) {
  DeviceAvailability a;
  devices.SetKeyboard(true, config.keys);
  if (!devices.EnableMouse(config.cfg.mouseControl)) {
    a.mouseUnavailable = true;
    config.cfg.mouseControl = false;
    devices.EnableMouse(false);
  }
  a.mouseControl = config.cfg.mouseControl;
  if (!devices.JoystickPresent() || !devices.EnableJoystick(config.cfg.joystick)) {
    a.joystickUnavailable = true;
    config.cfg.joystick = false;
  }
  if (devices.MusicPlayerWorks()) devices.SetMusic(config.cfg.music, config.cfg.musicVolume);
  if (!devices.SoundDevicePresent()) {
    config.cfg.sound = false;
  } else {
    config.cfg.soundVolume = SanitizeSoundVolume(config.cfg.soundVolume);
    devices.SetSoundVolume(config.cfg.soundVolume);
  }
  devices.SetSoundMask(!config.cfg.sound);
  return a;
}

}  // namespace glendrix
