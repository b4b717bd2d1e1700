#pragma once
// The volumes of the auxiliary, wave-out and MIDI-out "devices". Here they are this program's
// own gains (nothing of the system's mixer is touched): each holds a left half in the low 16 bits
// and a right half in the high 16 bits, full (0xFFFF each) until set.
#include <array>
#include <cstdint>
#include <functional>

namespace gp {

class TVolumeControl {
 public:
  enum Kind : int { kAuxiliary = 0, kWaveOut = 1, kMidiOut = 2 };

  // Makes the three gains available (their ids become 0); -1 until then.
  void FindDevices();
  int DeviceId(int kind) const;

  // (left + right) div 2; 0 without a device.
  int GetVolume(int kind) const;
  // The volume (0..65535) into both halves; nothing without a device.
  void SetVolume(int kind, int volume);
  // The stored 32-bit value, as a device would report it.
  uint32_t RawVolume(int kind) const;
  void SetRawVolume(int kind, uint32_t value);

  // The gain 0..1 that a kind's volume stands for.
  double Gain(int kind) const { return GetVolume(kind) / 65535.0; }
  // Told of every change (kind, new gain).
  std::function<void(int kind, double gain)> onChange;

 private:
  bool Valid(int kind) const { return kind >= 0 && kind < 3 && ids_[static_cast<size_t>(kind)] >= 0; }
  std::array<int, 3> ids_{-1, -1, -1};
  std::array<uint32_t, 3> values_{0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu};
};

}  // namespace gp
