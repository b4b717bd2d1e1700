#pragma once
// The engine's sound device: the platform's audio layer with a listener for 3-D sound and the
// mapping from screen positions to places around it. Buffers (sound_buffer.h) register with the
// device that made them.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/kernel/devices.h"
#include "engine/util/errors.h"
#include "platform/audio.h"

namespace gp {

class TDirectSoundBuffer;

class EDirectSoundError : public Exception {
 public:
  using Exception::Exception;
};
class EDirectSoundBufferError : public Exception {
 public:
  using Exception::Exception;
};

// Result codes of the sound operations (the values the game's messages are keyed on).
namespace ds {
inline constexpr uint32_t kOk = 0;
inline constexpr uint32_t kGeneric = 0x80004005;
inline constexpr uint32_t kInvalidParam = 0x80070057;
inline constexpr uint32_t kBadFormat = 0x88780064;
inline constexpr uint32_t kNoDriver = 0x88780078;
// Creation flags and cooperative levels.
inline constexpr uint32_t kFlag3D = 0x10;
inline constexpr uint32_t kFlagVolume = 0x80;
inline constexpr int kLevelNormal = 1;
inline constexpr int kLevelExclusive = 3;
}  // namespace ds

// The text of a result code ("Unrecognized Error" for codes it does not know).
std::string DirectSoundErrorText(uint32_t result);
// A failed result (top bit set) raises EDirectSoundError "<message>: <text>".
void CheckResult(const std::string& message, uint32_t result);

// Where the posted screen positions go: origin and scale per axis.
struct T3DMapping {
  double scaleX = 1, scaleY = 1, scaleZ = 1;
  int originX = 0, originY = 0, originZ = 0;
  // ((x - origin X) * scale X, (y - origin Y) * scale Y, (z - origin Z) * scale Z).
  platform::Position3D Apply(float x, float y, float z) const;
};

class TDirectSound : public ISoundDevice {
 public:
  // The listener stands one unit behind the plane the sounds are mapped onto, and distance
  // attenuates a quarter as fast as in free space.
  static constexpr float kListenerZ = -1.0f;
  static constexpr double kRollOff = 0.25;

  // `audio` must outlive the device. A level outside 1..3 raises "CooperativeLevel cannot be
  // made"; an audio layer that opened no sound device raises "DirectSound cannot be made".
  TDirectSound(platform::AudioDevice& audio, uint32_t flags, int level);
  ~TDirectSound() override;
  TDirectSound(const TDirectSound&) = delete;
  TDirectSound& operator=(const TDirectSound&) = delete;

  bool Is3D() const override { return is3D_; }
  void Set3D(bool on) override { is3D_ = on; }
  void Set3DMapping(int originX, int originY, double scaleX, double scaleY, double scaleZ, int originZ) override;
  int BufferCount() const override { return static_cast<int>(buffers_.size()); }

  const T3DMapping& Mapping() const { return mapping_; }
  // A mapped position as the audio layer hears it: relative to the listener, with the roll-off.
  static platform::Position3D HeardAt(const platform::Position3D& mapped);

  platform::AudioDevice& Audio() { return audio_; }
  int Level() const { return level_; }
  uint32_t Flags() const { return flags_; }
  uint32_t lastResult = ds::kOk;

 private:
  friend class TDirectSoundBuffer;
  void AddBuffer(TDirectSoundBuffer* buffer) { buffers_.push_back(buffer); }
  void RemoveBuffer(TDirectSoundBuffer* buffer);

  platform::AudioDevice& audio_;
  uint32_t flags_;
  int level_;
  bool is3D_ = false;
  T3DMapping mapping_;
  std::vector<TDirectSoundBuffer*> buffers_;
};

}  // namespace gp
