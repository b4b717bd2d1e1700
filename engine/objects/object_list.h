#pragma once
// A list of game objects (not owning): nations' object lists, crowds, map cells and the lists
// that behaviour routines fill.
#include <vector>

namespace gp {

class TGPObject;

class TListGPObject {
 public:
  TGPObject* Get(int i) const;  // EListError "List index out of bounds (%d)"
  int Count() const { return static_cast<int>(items_.size()); }
  bool Empty() const { return items_.empty(); }
  int IndexOf(const TGPObject* object) const;
  bool Contains(const TGPObject* object) const { return IndexOf(object) >= 0; }
  void Add(TGPObject* object) { items_.push_back(object); }
  // Appends unless listed and returns the new index; -1 when it already was listed.
  int AddUnique(TGPObject* object);
  void Remove(const TGPObject* object);
  void Delete(int i);
  void Clear() { items_.clear(); }
  // Returns every object to the kernel's pools: attached structures, weapon, held list, then the
  // object (which leaves this list). Nothing for an empty list or an object without a kernel.
  void ReleaseAll();
  std::vector<TGPObject*>& Raw() { return items_; }
  const std::vector<TGPObject*>& Raw() const { return items_; }

 private:
  std::vector<TGPObject*> items_;
};

}  // namespace gp
