#include "engine/music/volume_control.h"

#include <algorithm>

namespace gp {

void TVolumeControl::FindDevices() { ids_ = {0, 0, 0}; }

int TVolumeControl::DeviceId(int kind) const { return kind >= 0 && kind < 3 ? ids_[static_cast<size_t>(kind)] : -1; }

uint32_t TVolumeControl::RawVolume(int kind) const { return Valid(kind) ? values_[static_cast<size_t>(kind)] : 0; }

int TVolumeControl::GetVolume(int kind) const {
  if (!Valid(kind)) return 0;
  const uint32_t v = values_[static_cast<size_t>(kind)];
  return static_cast<int>(((v & 0xFFFF) + (v >> 16)) / 2);
}

void TVolumeControl::SetRawVolume(int kind, uint32_t value) {
  if (!Valid(kind)) return;
  values_[static_cast<size_t>(kind)] = value;
  if (onChange) onChange(kind, Gain(kind));
}

void TVolumeControl::SetVolume(int kind, int volume) {
  const uint32_t v = static_cast<uint32_t>(std::clamp(volume, 0, 0xFFFF));
  SetRawVolume(kind, v * 65537u);
}

}  // namespace gp
