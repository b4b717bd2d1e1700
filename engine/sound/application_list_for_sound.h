#pragma once
// A list of sounds that owns its items: emptying it or freeing it frees them.
#include <memory>
#include <vector>

#include "engine/kernel/devices.h"

namespace gp {

class TAplicationListForSound {
 public:
  void Add(std::unique_ptr<ISoundBuffer> sound) { items_.push_back(std::move(sound)); }
  int Count() const { return static_cast<int>(items_.size()); }
  ISoundBuffer* Items(int index) const;  // EListError outside the list
  void Clear() { items_.clear(); }

 private:
  std::vector<std::unique_ptr<ISoundBuffer>> items_;
};

}  // namespace gp
