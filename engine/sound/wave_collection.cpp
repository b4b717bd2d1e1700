#include "engine/sound/wave_collection.h"

#include <algorithm>

namespace gp {

TWaveCollectionItem::TWaveCollectionItem(TSoundBufferCollection* collection)
    : THashCollectionItem(collection), buffer_(collection->Device()) {}

void TWaveCollectionItem::SetLooped(bool looped) {
  if (looped == looped_) return;
  if (buffer_.Loaded()) buffer_.Stop();
  looped_ = looped;
}

void TWaveCollectionItem::Play() { buffer_.Play(looped_ ? TDirectSoundBuffer::kPlayLooping : 0); }

void TWaveCollectionItem::Stop() {
  buffer_.Stop();
  buffer_.SetCurrentPosition(0);
}

TSoundBufferCollection::~TSoundBufferCollection() {
  // Items leave the buckets as they are freed; free them while the collection is whole.
  while (!owned_.empty()) owned_.pop_back();
  device_ = nullptr;
}

TWaveCollectionItem& TSoundBufferCollection::NewItem() {
  owned_.push_back(std::make_unique<TWaveCollectionItem>(this));
  AddHash(owned_.back().get());
  return *owned_.back();
}

void TSoundBufferCollection::FreeItem(TWaveCollectionItem* item) {
  owned_.erase(std::remove_if(owned_.begin(), owned_.end(), [item](const auto& p) { return p.get() == item; }),
               owned_.end());
}

TWaveCollectionItem* TSoundBufferCollection::Items(int index) const {
  return static_cast<TWaveCollectionItem*>(Item(index));
}

TWaveCollectionItem* TSoundBufferCollection::FindSound(const std::string& name) const {
  return static_cast<TWaveCollectionItem*>(Find(name));
}

void TSoundBufferCollection::SetVolume(int volume) {
  volume_ = volume;
  for (int i = 0; i < Count(); ++i) Items(i)->SetVolume(volume);
}

}  // namespace gp
