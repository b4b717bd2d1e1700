#pragma once
// The engine's sound registry: a wave list that loads a sound the first time a class plays it.
// The game's callback turns (class id, event) into a sound number; line n of the sound list names
// the sound for number n, read from the "Wav" collection of the level archive (else the game
// archive), or from the sound folder when there is no archive. Sounds stay for the whole run.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/sound/wave_collection.h"

namespace gp {

class TGPResource;

using TSoundNumberCallback = std::function<int(int classId, int event)>;

class TDXRegisterSound : public TDXWaveList, public ISoundRegistry {
 public:
  static constexpr const char* kListCollection = "Strings";
  static constexpr const char* kListItem = "ListWave";
  static constexpr const char* kWaveCollection = "Wav";

  explicit TDXRegisterSound(ISoundDevice* device) : TDXWaveList(device) {}

  // With an archive: "Strings"/"ListWave" (absent: the registry is disabled), a 28-byte head and
  // the list text. Without one: the sound folder's "ListWave.lw", the head and then text lines.
  // Any error disables the registry and propagates.
  void LoadSoundList(TGPResource* archive);

  // The sound for (class id, event), loaded on first use; nothing when the list names no sound
  // there. Disabled: switches sound off in the kernel. A failure while loading (a number outside
  // the list, damaged data) clears "sound device present" and propagates.
  TWaveCollectionItem* GetSound(int classId, int event, TGPKernel& kernel);

  // ISoundRegistry: GetSound with a failure reported through the kernel's LogEvent and kept
  // here, so that the command line goes on. An object's event is its animation condition.
  ISoundBuffer* SoundByNumber(int classId, int number, TGPKernel& kernel) override;
  ISoundBuffer* SoundForObject(int classId, TGPStructure& object, TGPKernel& kernel) override;
  int Volume() const override { return GetVolume(); }
  void SetVolume(int volume) override { TSoundBufferCollection::SetVolume(volume); }

  bool Enabled() const { return enabled_; }
  const std::vector<std::string>& SoundList() const { return list_; }
  // The seven sound-number bases of the list head, read by the game's callback.
  const std::array<int32_t, 7>& Bases() const { return bases_; }
  TSoundNumberCallback soundNumber;

 private:
  TWaveCollectionItem* LoadSound(const std::string& key, int number, TGPResource* archive);
  ISoundBuffer* Contained(int classId, int event, TGPKernel& kernel);

  bool enabled_ = true;
  std::vector<std::string> list_;
  std::array<int32_t, 7> bases_{};
};

}  // namespace gp
