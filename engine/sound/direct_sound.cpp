#include "engine/sound/direct_sound.h"

#include <algorithm>
#include <cmath>

#include "engine/sound/sound_buffer.h"

namespace gp {

std::string DirectSoundErrorText(uint32_t result) {
  switch (result) {
    case 0: return "The request completed successfully.";
    case 0x80004001: return "The function called is not supported at this time.";
    case 0x80004002: return "The requested COM interface is not available.";
    case 0x80004005: return "An undetermined error occurred inside the DirectSound subsystem.";
    case 0x80040110: return "The object does not support aggregation.";
    case 0x8007000E:
      return "The DirectSound subsystem could not allocate sufficient memory to complete the caller+s request.";
    case 0x80070057: return "An invalid parameter was passed to the returning function.";
    case 0x8878000A:
      return "The request failed because resources, such as a priority level, were already in use by another caller.";
    case 0x8878001E: return "The control (volume, pan, and so forth) requested by the caller is not available.";
    case 0x88780032: return "This function is not valid for the current state of this object.";
    case 0x88780046: return "The caller does not have the priority level required for the function to succeed.";
    case 0x88780064: return "The specified wave format is not supported.";
    case 0x88780078: return "No sound driver is available for use.";
    case 0x88780082: return "The object is already initialized.";
    case 0x88780096: return "The buffer memory has been lost and must be restored.";
    case 0x887800A0:
      return "Another application has a higher priority level, preventing this call from succeeding.";
    case 0x887800AA:
      return "The IDirectSound::Initialize method has not been called or has not been called successfully before "
             "other methods were called.";
    default: return "Unrecognized Error";
  }
}

void CheckResult(const std::string& message, uint32_t result) {
  if ((result & 0x80000000u) != 0) throw EDirectSoundError(message + ": " + DirectSoundErrorText(result));
}

TDirectSound::TDirectSound(platform::AudioDevice& audio, uint32_t flags, int level)
    : audio_(audio), flags_(flags), level_(level), is3D_((flags & ds::kFlag3D) != 0) {
  if (level < ds::kLevelNormal || level > ds::kLevelExclusive) {
    throw EDirectSoundError("CooperativeLevel cannot be made");
  }
  if (!audio.IsAudible()) throw EDirectSoundError("DirectSound cannot be made");
}

TDirectSound::~TDirectSound() {
  // Buffers still alive lose their device; the last made is released first.
  while (!buffers_.empty()) buffers_.back()->ReleaseDevice();
}

void TDirectSound::RemoveBuffer(TDirectSoundBuffer* buffer) {
  buffers_.erase(std::remove(buffers_.begin(), buffers_.end(), buffer), buffers_.end());
}

void TDirectSound::Set3DMapping(int originX, int originY, double scaleX, double scaleY, double scaleZ,
                                int originZ) {
  mapping_.originX = originX;
  mapping_.originY = originY;
  mapping_.originZ = originZ;
  mapping_.scaleX = scaleX;
  mapping_.scaleY = scaleY;
  mapping_.scaleZ = scaleZ;
}

platform::Position3D T3DMapping::Apply(float x, float y, float z) const {
  return platform::Position3D{static_cast<float>((x - originX) * scaleX), static_cast<float>((y - originY) * scaleY),
                              static_cast<float>((z - originZ) * scaleZ)};
}

platform::Position3D TDirectSound::HeardAt(const platform::Position3D& mapped) {
  const double px = mapped.x, py = mapped.y, pz = mapped.z - kListenerZ;
  // Beyond one unit the audio layer attenuates as 1 / distance; the roll-off shortens the
  // distance it sees so that the gain is 1 / (1 + rollOff * (distance - 1)), in the same direction.
  const double distance = std::sqrt(px * px + py * py + pz * pz);
  double k = 1.0;
  if (distance > 1.0) k = (1.0 + kRollOff * (distance - 1.0)) / distance;
  return platform::Position3D{static_cast<float>(px * k), static_cast<float>(py * k), static_cast<float>(pz * k)};
}

}  // namespace gp
