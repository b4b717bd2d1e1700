#pragma once
// Named sounds: a wave item holds one buffer; a wave collection files its items by name in 256
// buckets, owns them and gives them all one volume.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/hash_collection.h"
#include "engine/kernel/devices.h"
#include "engine/sound/sound_buffer.h"

namespace gp {

class TSoundBufferCollection;

class TWaveCollectionItem : public THashCollectionItem, public ISoundBuffer {
 public:
  // A new buffer on the collection's device (EDirectSoundError without a TDirectSound).
  explicit TWaveCollectionItem(TSoundBufferCollection* collection);

  void LoadFromStream(TStream& stream) { buffer_.LoadFromStream(stream); }
  void SetVolume(int volume) { buffer_.SetVolume(volume); }
  int Volume() const { return buffer_.Volume(); }
  bool IsLooping() { return (buffer_.GetStatus() & TDirectSoundBuffer::kStatusLooping) != 0; }
  bool IsPlaying() { return buffer_.GetStatus() != 0; }
  void SetPosition(uint32_t position) { buffer_.SetCurrentPosition(position); }
  TDirectSoundBuffer& Buffer() { return buffer_; }

  // ISoundBuffer. Play loops when the item is looped; Stop also rewinds; a change of the looped
  // flag stops the sound (without rewinding).
  bool Looped() const override { return looped_; }
  void SetLooped(bool looped) override;
  void Set3DPosition(float x, float y, float z) override { buffer_.Set3DPosition(x, y, z); }
  void Play() override;
  void Stop() override;

 private:
  TDirectSoundBuffer buffer_;
  bool looped_ = false;
};

class TSoundBufferCollection : public THashCollection {
 public:
  // `device` may be null or no TDirectSound: items cannot be made then.
  explicit TSoundBufferCollection(ISoundDevice* device) : device_(device) {}
  ~TSoundBufferCollection() override;

  ISoundDevice* Device() const { return device_; }
  // A new, unnamed item owned by the collection (filed under the empty name until named).
  TWaveCollectionItem& NewItem();
  // Frees an item of this collection.
  void FreeItem(TWaveCollectionItem* item);
  TWaveCollectionItem* Items(int index) const;
  TWaveCollectionItem* FindSound(const std::string& name) const;

  int GetVolume() const { return volume_; }
  // Stores the volume and gives it to every item, in list order. Items made later keep their
  // own volume until it is set again.
  void SetVolume(int volume);

 private:
  ISoundDevice* device_;
  int volume_ = 0;
  std::vector<std::unique_ptr<TWaveCollectionItem>> owned_;
};

// The collection the engine's sound registry is made of.
class TDXWaveList : public TSoundBufferCollection {
 public:
  using TSoundBufferCollection::TSoundBufferCollection;
};

}  // namespace gp
