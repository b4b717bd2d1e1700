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
class TOneEffects;

class TDirectDrawSurface;

// What a widget's picture look-up reads from the widget, and the key it empties when the
// picture is missing (so that it is not looked up again).
struct TWidgetPicture {
  std::string* paint = nullptr;  // the widget's Paint: the picture's name
  int patternWidth = 0;
  int patternHeight = 0;
  bool transparent = false;
  int32_t transparentColor = 0;  // a colour value 0x00BBGGRR
};

// An image registry: pictures loaded by name on first use and kept, each cut into frames.
// Every look-up returns nothing while the kernel is loading (state 6).
class IImageRegistry {
 public:
  virtual ~IImageRegistry() = default;
  // The sheet of an animation description (object or element animation, cursor, effect, font
  // line or panel); nullptr when the description has no sheet or it is missing.
  virtual TPictureCollectionItem* Find(reflect::TComponent* description) = 0;
  // Draws a frame of an entry on the kernel's back surface, or on a given surface.
  virtual void DrawFrame(TPictureCollectionItem* item, int frame, int x, int y) = 0;
  virtual void DrawFrameOn(TDirectDrawSurface* target, TPictureCollectionItem* item, int frame, int x, int y) {
    (void)target, (void)item, (void)frame, (void)x, (void)y;
  }
  // Frees the sheet of a description (map cells that change their class).
  virtual void Forget(reflect::TComponent* description) { (void)description; }

  // The forms registry's look-ups. With `load` false an entry is only looked up, never loaded.
  // The widget's picture, named by its Paint (emptied when the picture is missing).
  virtual TPictureCollectionItem* GetWidgetPicture(TWidgetPicture& widget, bool load) {
    (void)widget, (void)load;
    return nullptr;
  }
  // A picture by name, cut and keyed as the widget says.
  virtual TPictureCollectionItem* GetNamedPicture(const std::string& name, TWidgetPicture& widget, bool load) {
    (void)name, (void)widget, (void)load;
    return nullptr;
  }
  // A button's picture: one frame of the whole picture, keyed with the button's colour.
  virtual TPictureCollectionItem* GetButtonPicture(const std::string& name, int32_t transparentColor) {
    (void)name, (void)transparentColor;
    return nullptr;
  }
  // An image widget's picture: one frame of the whole picture; `fromFolder` reads it from the
  // resource folder instead of the game archive.
  virtual TPictureCollectionItem* GetImagePicture(TWidgetPicture& image, bool load, bool fromFolder) {
    (void)image, (void)load, (void)fromFolder;
    return nullptr;
  }

  // Frees one entry (a hidden widget's picture), or every entry.
  virtual void Release(TPictureCollectionItem* item) { (void)item; }
  virtual void ReleaseAll() {}
  // Draws an entry's picture again from where it was loaded (after its surface was lost).
  virtual void Restore(TPictureCollectionItem* item) { (void)item; }
};

// Nations' object sheets, map elements, the mouse cursor, and the kernel's effects, HUD panels
// and widget pictures.
enum class TImageRegistryKind { kAnimate, kElement, kCursor, kEffects, kPanel, kForms };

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
  // The object's class was applied again: the script is read anew from `path` (what was run
  // once, "VAR" and "ONCREATE", is not run again).
  virtual void Reload(const std::string& path) { (void)path; }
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
  // The effect description of an effect class (effects and phantoms).
  std::function<TOneEffects*(TGPKernel* kernel, int classId)> effect;
  std::function<std::unique_ptr<TGPGeneralObject>(TGPKernel* kernel, int classId)> loadGeneral;
  // nullptr: objects draw nothing.
  std::function<std::unique_ptr<IImageRegistry>(TGPKernel* kernel, TImageRegistryKind kind)> makeImageRegistry;
  // nullptr: the object runs no script. Made once per object; later applications of its class
  // call Reload (InstallScripts, engine/script, installs the compiled scripts).
  std::function<std::unique_ptr<IObjectScript>(TGPObject& object, TGPKernel* kernel, const std::string& path)>
      makeScript;
  // Where the default loaders read descriptions when the kernel has no archives (nullptr: the
  // resource folder).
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
