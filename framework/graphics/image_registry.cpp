#include "framework/graphics/image_registry.h"

#include "framework/graphics/memory_image.h"

namespace Vexa {

void MemoryImageRegistry::RegisterImage(MemoryImage* image) {
  std::lock_guard lock(mutex_);
  images_.insert(image);
}

void MemoryImageRegistry::UnregisterImage(MemoryImage* image) {
  std::lock_guard lock(mutex_);
  images_.erase(image);
}

bool MemoryImageRegistry::Contains(const MemoryImage* image) const {
  std::lock_guard lock(mutex_);
  return images_.count(const_cast<MemoryImage*>(image)) != 0;
}

size_t MemoryImageRegistry::Count() const {
  std::lock_guard lock(mutex_);
  return images_.size();
}

void MemoryImageRegistry::DropAllDisplayCaches() {
  ForEach([](MemoryImage& image) { image.DropDisplayFormatCache(); });
}

void MemoryImageRegistry::ForEach(const std::function<void(MemoryImage&)>& visit) const {
  std::lock_guard lock(mutex_);
  for (MemoryImage* image : images_) visit(*image);
}

}  // namespace Vexa
