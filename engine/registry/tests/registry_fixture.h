#pragma once
// A kernel on recording fakes with the image registries installed, a back surface to draw on and
// archives built in memory.
#include <memory>
#include <string>

#include "engine/data/animation.h"
#include "engine/data/bitmap.h"
#include "engine/data/resource.h"
#include "engine/draw/surface.h"
#include "engine/kernel/tests/kernel_fixture.h"
#include "engine/registry/image_registry.h"
#include "tools/gpr/archive_writer.h"

namespace gp::testing {

// A BMP of w x h whose pixel (x, y) is `base` + 256 * y + x.
inline std::string SheetBmp(int w, int h, uint32_t base = 0x100000) {
  Picture p;
  p.width = w;
  p.height = h;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) p.pixels.push_back(base + 256u * static_cast<uint32_t>(y) + static_cast<uint32_t>(x));
  return EncodeBmp(p);
}

inline std::unique_ptr<TGPResource> Archive(const gpr::ArchiveWriter& w) {
  return std::make_unique<TGPResource>(std::make_unique<TMemoryStream>(w.Build()));
}

struct RegistryFixture {
  RegistryFixture() {
    ObjectClasses().makeImageRegistry = MakeImageRegistry;
    kernelFixture = std::make_unique<KernelFixture>(false);
    back.SetSize(200, 200);
    kernelFixture->draw.back = &back;
    GlobalClassLists().units[11] = "Ball";       // class 12
    GlobalClassLists().elements[2] = "Stone";    // class 3
  }
  ~RegistryFixture() {
    kernelFixture.reset();
    ResetObjectClasses();
    GlobalClassLists() = ClassLists{};
    ClearAnimationLists();
  }
  TGPKernel& Kernel() { return *kernelFixture->kernel; }
  TDXRegisterAnimate& Registry(IImageRegistry* r) { return *dynamic_cast<TDXRegisterAnimate*>(r); }

  TDirectDrawSurface back{nullptr};
  std::unique_ptr<KernelFixture> kernelFixture;
};

}  // namespace gp::testing
