#pragma once
// The objects' world with the real phantom pool installed as pool 1 and effect descriptions
// built in code.
#include <map>
#include <memory>
#include <string>

#include "engine/data/animation.h"
#include "engine/effects/phantom.h"
#include "engine/effects/phantom_pool.h"
#include "engine/objects/tests/object_world_fixture.h"

namespace gp::testing {

struct EffectsWorld : ObjectWorld {
  std::map<int, std::unique_ptr<TOneEffects>> effects;

  EffectsWorld() {
    ObjectClasses().effect = [this](TGPKernel*, int id) -> TOneEffects* {
      auto it = effects.find(id);
      return it == effects.end() ? nullptr : it->second.get();
    };
    InstallEffects(*kernel);
    phantoms = nullptr;  // the fake pool is gone
  }

  // An effect class named "e<id>": frame size, frame count, delay and style.
  TOneEffects& Effect(int id, int width = 16, int height = 8, int frames = 4, uint8_t delay = 0,
                      TStyleImposition style = TStyleImposition::siNo) {
    auto e = std::make_unique<TOneEffects>();
    e->Name = "e" + std::to_string(id);
    e->IDName = id;
    e->PatternWidth = width;
    e->PatternHeight = height;
    e->LinesWidth = frames;
    e->LinesHeight = 1;
    e->HTicksPerChange = delay;
    e->StyleImposition = style;
    TOneEffects& ref = *e;
    effects[id] = std::move(e);
    return ref;
  }

  ~EffectsWorld() { kernel.reset(); }  // before the descriptions go

  TStackPhantom& Phantoms() { return *PhantomPool(kernel.get()); }
  TGPPhantom* Take(TGPStructure* owner, int classId) {
    return dynamic_cast<TGPPhantom*>(kernel->NewObject(kPoolPhantom, owner, classId));
  }
};

}  // namespace gp::testing
