#pragma once
// The set of every live memory image of an application. Images register in their constructors and
// unregister in their destructors, on the main thread and on the loading thread alike, so the set is
// guarded by a mutex. The application owns one and drops the display-format caches of all images
// through it after the display format changed.
#include <cstddef>
#include <functional>
#include <mutex>
#include <unordered_set>

namespace Vexa {

class MemoryImage;

class MemoryImageRegistry {
 public:
  MemoryImageRegistry() = default;
  MemoryImageRegistry(const MemoryImageRegistry&) = delete;
  MemoryImageRegistry& operator=(const MemoryImageRegistry&) = delete;

  void RegisterImage(MemoryImage* image);
  void UnregisterImage(MemoryImage* image);
  bool Contains(const MemoryImage* image) const;
  size_t Count() const;

  // DropDisplayFormatCache on every registered image. Only the image's display-cache flag is
  // touched here, so this is safe while the loading thread works on its own images.
  void DropAllDisplayCaches();

  // Calls `visit` for each registered image while the set is locked; an image cannot be destroyed
  // meanwhile, since its destructor waits for the lock to unregister.
  void ForEach(const std::function<void(MemoryImage&)>& visit) const;

 private:
  mutable std::mutex mutex_;
  std::unordered_set<MemoryImage*> images_;
};

}  // namespace Vexa
