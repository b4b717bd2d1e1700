#pragma once
// A kernel on recording fakes with the real object pool, nations and map, and object classes
// described in code: animation sets, general descriptions, image registries and scripts.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/data/animation.h"
#include "engine/kernel/fake_devices.h"
#include "engine/kernel/kernel.h"
#include "engine/objects/game_object.h"
#include "engine/objects/general_object.h"
#include "engine/objects/object_classes.h"
#include "engine/objects/object_pool.h"
#include "engine/objects/prize_tables.h"
#include "engine/util/random.h"
#include "engine/world/map.h"
#include "engine/world/mouse.h"
#include "engine/world/nation.h"

namespace gp::testing {

// Draws into the shared log: "draw <description name> frame <n> at <x>,<y>".
class TRecordingImages : public IImageRegistry {
 public:
  explicit TRecordingImages(fakes::TCallLog& log) : log_(log) {}
  TPictureCollectionItem* Find(reflect::TComponent* description) override {
    return description != nullptr ? reinterpret_cast<TPictureCollectionItem*>(description) : nullptr;
  }
  void DrawFrame(TPictureCollectionItem* item, int frame, int x, int y) override {
    auto* d = reinterpret_cast<reflect::TComponent*>(item);
    log_.Add("draw " + d->Name + " frame " + std::to_string(frame) + " at " + std::to_string(x) + "," +
             std::to_string(y));
  }

 private:
  fakes::TCallLog& log_;
};

// Every section exists and running one is logged: "<object name> runs <section number>".
class TRecordingScript : public IObjectScript {
 public:
  TRecordingScript(fakes::TCallLog& log, TGPObject& object) : log_(log), object_(object) {}
  bool HasSection(TScriptSection) const override { return true; }
  void RunSection(TScriptSection s) override {
    log_.Add(object_.Name() + " runs " + std::to_string(static_cast<int>(s)));
  }

 private:
  fakes::TCallLog& log_;
  TGPObject& object_;
};

inline constexpr int kOnCarrion = static_cast<int>(TScriptSection::kOnCarrion);
inline constexpr int kOnCollision = static_cast<int>(TScriptSection::kOnCollision);
inline constexpr int kOnBirth = static_cast<int>(TScriptSection::kOnBirth);

struct ObjectWorld {
  fakes::TCallLog log;
  platform::FakeClock clock{1000};
  fakes::TFakeDrawDevice draw{log};
  ScriptedRandom random;
  ScopedRandom useRandom{random};
  std::map<int, std::unique_ptr<TStructureSlide>> animations;
  std::map<int, std::function<void(TGPGeneralObject&)>> generals;
  std::map<int, std::unique_ptr<TOneCursor>> cursors;
  std::unique_ptr<TGPKernel> kernel;
  fakes::TFakePool* phantoms = nullptr;
  fakes::TFakePool* weapons = nullptr;
  TGPMap* map = nullptr;

  explicit ObjectWorld(bool withMap = true) {
    TObjectClassSource& s = ObjectClasses();
    s.objectAnimations = [this](TGPKernel*, int id) -> TStructureSlide* {
      auto it = animations.find(id);
      return it == animations.end() ? nullptr : it->second.get();
    };
    s.loadGeneral = [this](TGPKernel*, int id) -> std::unique_ptr<TGPGeneralObject> {
      auto it = generals.find(id);
      if (it == generals.end()) return nullptr;
      auto g = std::make_unique<TGPGeneralObject>(id);
      g->DefaultSlide = 1;
      g->AddParamInt4 = 65535;
      it->second(*g);
      ParseWeaponList(*g);
      return g;
    };
    s.cursor = [this](TGPKernel*, int id) -> TOneCursor* {
      auto it = cursors.find(id);
      return it == cursors.end() ? nullptr : it->second.get();
    };
    s.makeImageRegistry = [this](TGPKernel*, TImageRegistryKind) { return std::make_unique<TRecordingImages>(log); };
    s.makeScript = [this](TGPObject& o, TGPKernel*, const std::string&) {
      return std::make_unique<TRecordingScript>(log, o);
    };
    TKernelDevices d;
    d.draw = &draw;
    d.clock = &clock;
    d.startTimerThread = false;
    kernel = std::make_unique<TGPKernel>(d);
    InstallGameObjects(*kernel);
    auto p = std::make_unique<fakes::TFakePool>(log, kPoolPhantom);
    phantoms = p.get();
    kernel->InstallPool(kPoolPhantom, std::move(p));
    auto w = std::make_unique<fakes::TFakePool>(log, kPoolWeapon);
    weapons = w.get();
    kernel->InstallPool(kPoolWeapon, std::move(w));
    if (withMap) {
      auto m = std::make_unique<TGPMap>(kernel.get(), 64, 9, 9, 9, 9, 48, 34, false);
      map = m.get();
      kernel->AdoptMap(std::move(m), map);
    }
    TGPField* difficulty = kernel->Variables().AddField(nullptr, TGPFieldType::ftInteger);
    difficulty->SetValue(1);
    kernel->Variables().refs.fd_Difficulty = difficulty;
    kernel->Variables().refs.fd_Count = kernel->Variables().AddField(nullptr, TGPFieldType::ftInteger);
    kernel->Variables().refs.fd_Prizes = kernel->Variables().AddField(nullptr, TGPFieldType::ftArray);
  }

  ~ObjectWorld() {
    kernel.reset();
    ResetObjectClasses();
    ObjectTuning() = TObjectTuning{};
    ObjectTables() = TObjectTables{};
    TGPSprite::SetMirrorSwitch(false);
  }

  // One animation for slides 1..6 of a class: size, collision insets, frames and style.
  TStructureSlide& Describe(int classId, int width = 32, int height = 16, int linesWidth = 1, int linesHeight = 1,
                            TStyleAniSprite style = TStyleAniSprite::swNo) {
    auto set = std::make_unique<TStructureSlide>();
    set->classId = classId;
    set->loaded = true;
    int condition = 1;
    for (TOneSlide& s : set->slides) {
      s.Name = "c" + std::to_string(classId);
      s.IDCondition = condition++;
      s.IDSlide = "sheet";
      s.PatternWidth = width;
      s.PatternHeight = height;
      s.LinesWidth = linesWidth;
      s.LinesHeight = linesHeight;
      s.BaseRight = width;
      s.BaseBottom = height;
      s.StyleAniSprite = style;
    }
    TStructureSlide& ref = *set;
    animations[classId] = std::move(set);
    return ref;
  }

  void General(int classId, std::function<void(TGPGeneralObject&)> setup) { generals[classId] = std::move(setup); }

  void SetDifficulty(int d) { kernel->Variables().refs.fd_Difficulty->SetValue(d); }
  int Score() { return VariantToInt(kernel->Variables().refs.fd_Count->GetValue()); }

  TGPNation* Nation(int key) { return dynamic_cast<TGPNation*>(kernel->GetNation(key)); }
  TStackObject& Pool() { return *dynamic_cast<TStackObject*>(kernel->Pool(kPoolObject)); }

  // A game object of the class in the nation at (x, y), named for the log.
  TGPObject* Spawn(int key, int classId, int x, int y, const std::string& name) {
    TGPObject* o = Nation(key)->CreateObject(x, y, false, false, classId);
    if (o != nullptr) o->SetName(name);
    return o;
  }
};

}  // namespace gp::testing
