#include "engine/core/hash_collection.h"

#include <algorithm>

#include "engine/util/errors.h"

namespace gp {

uint8_t HashName(std::string_view name) {
  uint16_t h = 0;
  for (unsigned char c : name) {
    h = static_cast<uint16_t>((h << 5) | (h >> 11));
    h = static_cast<uint16_t>((h & 0xFF00) | ((h & 0xFF) ^ c));
  }
  return static_cast<uint8_t>(h & 0xFF);
}

bool SameTextIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    unsigned char x = static_cast<unsigned char>(a[i]);
    unsigned char y = static_cast<unsigned char>(b[i]);
    if (x >= 'A' && x <= 'Z') x = static_cast<unsigned char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<unsigned char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

THashCollectionItem::THashCollectionItem(THashCollection* collection) : collection_(collection) {}

THashCollectionItem::~THashCollectionItem() {
  if (collection_ != nullptr) collection_->RemoveHash(this);
}

void THashCollectionItem::SetName(const std::string& name) {
  if (name == name_) return;
  name_ = name;
  if (collection_ != nullptr) {
    collection_->RemoveHash(this);
    collection_->AddHash(this);
  }
}

THashCollection::~THashCollection() {
  // Items outliving their collection must not reach back into it.
  for (THashCollectionItem* item : items_) {
    item->collection_ = nullptr;
    item->prev_ = item->next_ = nullptr;
    item->bucket_ = -1;
  }
}

int THashCollection::IndexOf(std::string_view name) const {
  for (THashCollectionItem* item = buckets_[HashName(name)]; item != nullptr; item = item->next_) {
    if (SameTextIgnoringCase(item->name_, name)) return item->index_;
  }
  return -1;
}

THashCollectionItem* THashCollection::Find(std::string_view name) const {
  const int i = IndexOf(name);
  return i < 0 ? nullptr : items_[static_cast<size_t>(i)];
}

void THashCollection::AddHash(THashCollectionItem* item) {
  if (item == nullptr) return;
  const int bucket = HashName(item->name_);
  item->bucket_ = bucket;
  item->prev_ = nullptr;
  item->next_ = buckets_[bucket];
  if (item->next_ != nullptr) item->next_->prev_ = item;
  buckets_[bucket] = item;
  item->collection_ = this;
  item->index_ = static_cast<int>(items_.size());
  items_.push_back(item);
}

void THashCollection::RemoveHash(THashCollectionItem* item) {
  if (item == nullptr) return;
  if (item->prev_ != nullptr) {
    item->prev_->next_ = item->next_;
    if (item->next_ != nullptr) item->next_->prev_ = item->prev_;
  } else if (item->bucket_ != -1 && buckets_[item->bucket_] == item) {
    buckets_[item->bucket_] = item->next_;
    if (item->next_ != nullptr) item->next_->prev_ = nullptr;
  }
  item->prev_ = item->next_ = nullptr;
  item->bucket_ = -1;
  auto it = std::find(items_.begin(), items_.end(), item);
  if (it != items_.end()) {
    const size_t at = static_cast<size_t>(it - items_.begin());
    items_.erase(it);
    Reindex(at);
  }
  item->index_ = -1;
}

THashCollectionItem* THashCollection::Item(int index) const {
  CheckListIndex(index, Count());
  return items_[static_cast<size_t>(index)];
}

void THashCollection::Reindex(size_t from) {
  for (size_t i = from; i < items_.size(); ++i) items_[i]->index_ = static_cast<int>(i);
}

}  // namespace gp
