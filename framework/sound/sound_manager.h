#pragma once
// The framework's sound effects: a manager of loaded sounds by id (0..255) and short-lived
// instances that play them, so that one sound can overlap itself.
#include <memory>
#include <string>

namespace Vexa {

class SoundInstance {
 public:
  virtual ~SoundInstance() = default;
  // Stops the instance and marks it for reuse by its manager. Calling it again is harmless.
  virtual void Release() = 0;
  // 0..1 (outside values are clamped, NaN is silence); multiplied by the manager's volume.
  virtual void SetVolume(double volume) = 0;
  // Hundredths of a decibel, negative to the left.
  virtual void SetPan(int pan) = 0;
  // Starts the sound; with `releaseWhenFinished` the instance releases itself once it has ended.
  virtual bool Play(bool looping, bool releaseWhenFinished) = 0;
  virtual void Stop() = 0;
  virtual bool IsPlaying() = 0;
  virtual bool IsReleased() = 0;
};

class SoundManager {
 public:
  virtual ~SoundManager() = default;
  virtual bool IsUsable() = 0;
  // `name` without extension: tried as name.wav, name.mp3, name.ogg in turn.
  virtual bool LoadSound(int id, const std::string& name) = 0;
  // The sound-effects volume 0..1.
  virtual void SetVolume(double volume) = 0;
  // A new instance of a loaded sound, or none (no device, unknown id, all slots busy). The
  // manager keeps the instance in its slot; the caller's reference keeps a released instance
  // harmless to call for as long as the caller holds it.
  virtual std::shared_ptr<SoundInstance> AllocateInstance(int id) = 0;
  virtual void UnloadAllSounds() = 0;
  virtual void DeleteAllInstances() = 0;
  // The wave-output volume 0..1: a gain of the program's own over all its sound effects.
  virtual double GetMixerVolume() = 0;
  virtual void SetMixerVolume(double volume) = 0;
  virtual void Flush() = 0;
};

// The manager's volume curve: trunc((log10(9 v + 1) - 1) x 2333) hundredths of a decibel, and
// silence (-10000) below -2000. Values outside 0..1 are clamped first, NaN is silence.
int VolumeToHundredthsDb(double volume);

}  // namespace Vexa
