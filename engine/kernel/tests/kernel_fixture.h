#pragma once
// A kernel on recording fakes and a fake clock, without the timer thread.
#include <memory>

#include "engine/core/command_executor.h"
#include "engine/kernel/fake_devices.h"
#include "engine/kernel/kernel.h"
#include "platform/clock.h"

namespace gp::testing {

struct KernelFixture {
  fakes::TCallLog log;
  platform::FakeClock clock{1000};
  fakes::TFakeDrawDevice draw{log};
  fakes::TFakeSoundDevice sound;
  fakes::TFakeInputDevice input;
  fakes::TFakeSoundRegistry sounds{log};
  std::unique_ptr<TGPKernel> kernel;
  fakes::TFakePool* objectPool = nullptr;
  fakes::TFakePool* phantomPool = nullptr;
  fakes::TFakeMap* map = nullptr;
  fakes::TFakeCursor* cursor = nullptr;

  explicit KernelFixture(bool withWorld = true) {
    TKernelDevices d;
    d.draw = &draw;
    d.sound = &sound;
    d.input = &input;
    d.clock = &clock;
    d.startTimerThread = false;
    kernel = std::make_unique<TGPKernel>(d);
    sounds.clock = &clock;
    kernel->SetSoundRegistry(&sounds);
    auto objects = std::make_unique<fakes::TFakePool>(log, kPoolObject);
    objectPool = objects.get();
    kernel->InstallPool(kPoolObject, std::move(objects));
    auto phantoms = std::make_unique<fakes::TFakePool>(log, kPoolPhantom);
    phantomPool = phantoms.get();
    kernel->InstallPool(kPoolPhantom, std::move(phantoms));
    kernel->SetNationFactory([this](TGPKernel& k, int classId) -> INation* {
      return new fakes::TFakeNation(log, &k, classId);
    });
    if (withWorld) {
      auto m = std::make_unique<fakes::TFakeMap>(log, kernel.get());
      map = m.get();
      kernel->AdoptMap(std::move(m), map);
      auto c = std::make_unique<fakes::TFakeCursor>(log, kernel.get());
      cursor = c.get();
      kernel->SetMouse(std::move(c), cursor);
    }
  }

  fakes::TFakeNation* Nation(int key) { return static_cast<fakes::TFakeNation*>(kernel->GetNation(key)); }

  // A game object of the nation taken from the object pool.
  fakes::TFakeObject* Spawn(int key, int classId, const std::string& name) {
    auto* n = Nation(key);
    auto* o = static_cast<fakes::TFakeObject*>(kernel->NewObject(kPoolObject, n, classId));
    o->SetName(name);
    o->nation = n;
    n->objects.push_back(o);
    return o;
  }

  // A widget of the kernel (freed with it).
  fakes::TFakeWidget* Widget(const std::string& name, bool exactForm = true) {
    auto* w = new fakes::TFakeWidget(log, kernel.get(), name, exactForm);
    kernel->AddWidget(w);
    return w;
  }
};

}  // namespace gp::testing
