#pragma once
// The sound manager on the platform audio layer: 256 loaded sounds, at most 32 instances at once.
#include <array>
#include <atomic>
#include <memory>
#include <string>

#include "framework/sound/sound_manager.h"
#include "platform/audio.h"

namespace Vexa {

class DSoundManager;

class DSoundInstance final : public SoundInstance {
 public:
  // `sound` 0 means the duplicate could not be made: the instance plays nothing.
  DSoundInstance(DSoundManager* manager, platform::SoundId sound);
  ~DSoundInstance() override;

  void Release() override;
  void SetVolume(double volume) override;
  void SetPan(int pan) override;
  bool Play(bool looping, bool releaseWhenFinished) override;
  void Stop() override;
  bool IsPlaying() override;
  bool IsReleased() override;

  bool HasPlayed() const { return hasPlayed_; }
  // The volume the voice gets, hundredths of a dB (for the manager and tests).
  int BufferVolume() const;
  void ApplyVolume();
  // Called by the manager when it goes away or deletes its instances: stops and forgets it.
  void Detach();

 private:
  DSoundManager* manager_;
  platform::SoundId sound_;
  platform::VoiceId voice_ = 0;
  bool autoRelease_ = false;
  bool hasPlayed_ = false;
  bool released_ = false;
  double volume_ = 1.0;
  int pan_ = 0;
};

class DSoundManager final : public SoundManager {
 public:
  static constexpr int kSoundSlots = 256;
  static constexpr int kInstanceSlots = 32;

  // A null or silent device leaves the manager unusable: every load and allocation fails quietly.
  explicit DSoundManager(std::shared_ptr<platform::AudioDevice> device);
  ~DSoundManager() override;

  bool IsUsable() override;
  bool LoadSound(int id, const std::string& name) override;
  void SetVolume(double volume) override;
  std::shared_ptr<SoundInstance> AllocateInstance(int id) override;
  void UnloadAllSounds() override;
  void DeleteAllInstances() override;
  double GetMixerVolume() override;
  void SetMixerVolume(double volume) override;
  void Flush() override {}

  double Volume() const { return volume_; }
  platform::AudioDevice* Device() { return device_.get(); }
  // Instances in their slots, for tests.
  int OccupiedSlots() const;

 private:
  bool LoadWave(int id, const std::string& path);
  bool LoadDecoded(int id, const std::string& path);
  // Puts a loaded sound (0: none, a failed load) under `id`, freeing the one it replaces.
  bool StoreSound(int id, platform::SoundId sound);

  std::shared_ptr<platform::AudioDevice> device_;
  // Written once each by LoadSound on the loading thread, read by the main thread.
  std::array<std::atomic<platform::SoundId>, kSoundSlots> sounds_{};
  std::array<std::shared_ptr<DSoundInstance>, kInstanceSlots> playing_{};
  double volume_ = 1.0;
  double mixerVolume_ = 1.0;
};

}  // namespace Vexa
