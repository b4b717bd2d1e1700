#pragma once
// Putting a loaded key configuration into the devices at engine start, and reading back what
// they hold for the record written at exit.
#include "brickgame/input/key_config.h"

namespace glendrix {

class IConfigDevices {
 public:
  virtual ~IConfigDevices() = default;
  virtual void SetKeyboard(bool enabled, const KeyAssignList& keys) = 0;
  // False when the device cannot be enabled.
  virtual bool EnableMouse(bool on) = 0;
  virtual bool JoystickPresent() = 0;
  virtual bool EnableJoystick(bool on) = 0;
  virtual bool MusicPlayerWorks() = 0;
  virtual void SetMusic(bool on, int volume) = 0;
  virtual bool SoundDevicePresent() = 0;
  virtual void SetSoundVolume(int volume) = 0;
  // The command line's sound mask: set means sound effects off.
  virtual void SetSoundMask(bool set) = 0;
};

struct DeviceAvailability {
  bool mouseUnavailable = false;
  bool joystickUnavailable = false;
  bool mouseControl = false;
};

// Keyboard on with the loaded keys; mouse with the mouse-control byte (unavailable and control
// off when it cannot be enabled); the joystick when present (else unavailable, byte 0); music and
// sound from the record. `config` is changed where a device refused.
DeviceAvailability ApplyKeyConfig(KeyConfig& config, IConfigDevices& devices);

}  // namespace glendrix
