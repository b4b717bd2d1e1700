#include "framework/graphics/image_registry.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "framework/graphics/memory_image.h"

namespace Vexa {
namespace {

TEST(MemoryImageRegistryTest, ImagesRegisterForTheirLifetime) {
  MemoryImageRegistry registry;
  auto image = std::make_unique<MemoryImage>(&registry);
  EXPECT_TRUE(registry.Contains(image.get()));
  image->CopyPixelsIn(std::vector<uint32_t>{0xFFFFFFFF}.data(), 1, 1);
  image->GetDisplayFormatPixels(PixelFormat::Xrgb8888());
  registry.DropAllDisplayCaches();
  EXPECT_FALSE(image->HasDisplayFormatCache());
  image.reset();
  EXPECT_EQ(registry.Count(), 0u);
}

// The loading thread makes and deletes images while the main thread drops all display caches.
TEST(MemoryImageRegistryTest, LoadingThreadAndMainThreadTogether) {
  MemoryImageRegistry registry;
  std::atomic<bool> done{false};
  std::thread loader([&] {
    for (int i = 0; i < 2000; ++i) {
      MemoryImage image(&registry);
      image.Create(4, 4);
      image.GetDisplayFormatPixels(PixelFormat::Rgb565());
    }
    done = true;
  });
  MemoryImage kept(&registry);
  kept.Create(2, 2);
  while (!done) {
    registry.DropAllDisplayCaches();
    kept.GetDisplayFormatPixels(PixelFormat::Xrgb8888());
  }
  loader.join();
  EXPECT_EQ(registry.Count(), 1u);
}

}  // namespace
}  // namespace Vexa
