#pragma once
// Where game objects, map cells and cursors find what their class id stands for, and the pieces
// that other parts of the engine plug in: animation sets, general descriptions, image registries,
// compiled scripts, weapons and attached effects. The defaults read the class lists, the archives
// and the resource folder; tests install descriptions built in code.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace gp {

namespace reflect {
class TComponent;
}
class TGPKernel;
class TGPObject;
class TGPStructure;
class TGPGeneralObject;
class TPictureCollectionItem;
struct TStructureSlide;
struct TElementSlide;
struct AnimationSource;
class TOneCursor;

// An image registry: the sheet of an animation description, loaded on first use, and drawing a
// frame of it on the back surface.
class IImageRegistry {
 public:
  virtual ~IImageRegistry() = default;
  // nullptr when the description has no sheet.
  virtual TPictureCollectionItem* Find(reflect::TComponent* description) = 0;
  virtual void DrawFrame(TPictureCollectionItem* item, int frame, int x, int y) = 0;
  // Frees the sheet of a description (map cells that change their class).
  virtual void Forget(reflect::TComponent* description) { (void)description; }
};

enum class TImageRegistryKind { kAnimate, kElement, kCursor };

// The 13 script sections of an object, in the order their handles are resolved.
enum class TScriptSection : int {
  kVar, kOnCreate, kOnMoveEnter, kOnMoveExit, kOnRotateLeft, kOnRotateRight, kOnEnlargeVelocity,
  kOnReduceVelocity, kOnCarrion, kOnVisible, kOnCollision, kOnBirth, kOnModification
};
inline constexpr int kScriptSectionCount = 13;

// A compiled script loaded for one object.
class IObjectScript {
 public:
  virtual ~IObjectScript() = default;
  // Whether the script has the section (its handle is set).
  virtual bool HasSection(TScriptSection section) const = 0;
  virtual void RunSection(TScriptSection section) = 0;
};

// What a game object needs of a weapon taken from the weapon pool.
class IObjectWeapon {
 public:
  virtual ~IObjectWeapon() = default;
  virtual void Fire() = 0;
};

// Attached structures that draw below (layer 0) or above (layer 1) their host.
class IAttachedEffect {
 public:
  virtual ~IAttachedEffect() = default;
  virtual int Layer() const = 0;
  virtual void DrawFor(TGPStructure& host) = 0;
};

struct TObjectClassSource {
  std::function<TStructureSlide*(TGPKernel* kernel, int classId)> objectAnimations;
  std::function<TElementSlide*(TGPKernel* kernel, int classId)> elementAnimation;
  std::function<TOneCursor*(TGPKernel* kernel, int classId)> cursor;
  std::function<std::unique_ptr<TGPGeneralObject>(TGPKernel* kernel, int classId)> loadGeneral;
  // nullptr: objects draw nothing.
  std::function<std::unique_ptr<IImageRegistry>(TGPKernel* kernel, TImageRegistryKind kind)> makeImageRegistry;
  // nullptr: the object runs no script.
  std::function<std::unique_ptr<IObjectScript>(TGPObject& object, TGPKernel* kernel, const std::string& path)>
      makeScript;
  // Where the default loaders read descriptions (nullptr: the resource folder).
  AnimationSource* archives = nullptr;
};

// The process-wide source (main thread only).
TObjectClassSource& ObjectClasses();
// Back to the defaults.
void ResetObjectClasses();

// The game's tuning values that objects read.
struct TObjectTuning {
  // SuperSpeedup for difficulty 1..3 (a level set may replace them).
  std::array<double, 3> superSpeedup{1.1, 1.3, 1.5};
  // The level's ball-speed factor for the chosen difficulty.
  double currentSpeedFactor = 1.0;
  int thirdBallClass = 64;
  uint8_t cellRollTick = 100;
  // The paddle's freeze counter (flag 0x10 resets it).
  int freezeCounter = 0;
};
TObjectTuning& ObjectTuning();

// SuperSpeedup of a difficulty; ERangeError outside 1..3.
double SuperSpeedup(int difficulty);
// What the paddle's speed is divided by before it spins a ball (1.3, 1.6, 2.0); ERangeError
// outside 1..3.
double SpinDivisor(int difficulty);
// The game variable fd_Difficulty as an integer; 1 while the game has not created it.
int GameDifficulty(const TGPKernel* kernel);

}  // namespace gp
