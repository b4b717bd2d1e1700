#pragma once
// Named collections with 256 hash buckets (the picture and sound registries derive from them).
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace gp {

// 0..255: h (16 bits) rotated left by 5, then its low byte XOR the next byte; the low byte at the end.
uint8_t HashName(std::string_view name);

// True when a and b are equal ignoring the case of ASCII letters (bytes above 127 compare exactly).
bool SameTextIgnoringCase(std::string_view a, std::string_view b);

class THashCollection;

// An item filed by name in one bucket chain of its collection.
class THashCollectionItem {
 public:
  explicit THashCollectionItem(THashCollection* collection);
  virtual ~THashCollectionItem();
  THashCollectionItem(const THashCollectionItem&) = delete;
  THashCollectionItem& operator=(const THashCollectionItem&) = delete;

  const std::string& Name() const { return name_; }
  // Stores the name and re-files the item when it changed (case-sensitive comparison).
  void SetName(const std::string& name);

  int BucketIndex() const { return bucket_; }
  int Index() const { return index_; }
  THashCollection* Collection() const { return collection_; }

 private:
  friend class THashCollection;
  int bucket_ = -1;
  int index_ = -1;
  std::string name_;
  THashCollectionItem* prev_ = nullptr;
  THashCollectionItem* next_ = nullptr;
  THashCollection* collection_;
};

// 256 bucket heads and the flat list of items in filing order. The collection does not own its
// items: whoever created an item frees it, and freeing it takes it out of the collection.
class THashCollection {
 public:
  THashCollection() = default;
  virtual ~THashCollection();
  THashCollection(const THashCollection&) = delete;
  THashCollection& operator=(const THashCollection&) = delete;

  // Index (in the item list) of the first item of bucket HashName(name) whose name equals `name`
  // ignoring case; -1 when none. The bucket comes from the name exactly as passed.
  int IndexOf(std::string_view name) const;
  THashCollectionItem* Find(std::string_view name) const;

  // The item goes to the front of its bucket chain and the end of the item list.
  virtual void AddHash(THashCollectionItem* item);
  // The item leaves its bucket chain and the item list.
  virtual void RemoveHash(THashCollectionItem* item);

  int Count() const { return static_cast<int>(items_.size()); }
  THashCollectionItem* Item(int index) const;
  THashCollectionItem* BucketHead(int bucket) const { return buckets_.at(bucket); }

 private:
  void Reindex(size_t from);
  std::array<THashCollectionItem*, 256> buckets_{};
  std::vector<THashCollectionItem*> items_;
};

}  // namespace gp
