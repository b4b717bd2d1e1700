#pragma once
// Animation descriptions (component records read through the reflection tables) and the
// program-wide lists that load them by class id on first use.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/data/class_lists.h"
#include "engine/reflect/component.h"

namespace gp {

class TGPResource;

enum class TStyleWTicks : uint8_t { sw_No };
enum class TStyleHTicks : uint8_t { sh_Satdart, sh_RandomAnimation };
enum class TStyleAniSprite : uint8_t { swNo, swDirection, swSize, swAll, swOnce };
enum class TStyleImposition : uint8_t { siNo, siScaling, siStandart, siOffset };

class TOneSlide : public reflect::TComponent {
 public:
  int32_t IDName = 1, IDCondition = 1;
  std::string IDSlide = "No";
  int32_t IDWav = -1;
  int32_t PatternWidth = 0, PatternHeight = 0, LinesWidth = 0, LinesHeight = 0;
  int32_t BaseLeft = 0, BaseTop = 0, BaseRight = 0, BaseBottom = 0;
  uint8_t WTicksPerChange = 0, HTicksPerChange = 0;
  TStyleWTicks StyleWTicks = TStyleWTicks::sw_No;
  TStyleHTicks StyleHTicks = TStyleHTicks::sh_Satdart;
  int32_t Cursor = 0, Velocity = 0, Ord_Default = 0, Type_Ord_Default = 0;
  TStyleAniSprite StyleAniSprite = TStyleAniSprite::swNo;
  uint8_t IncSize = 0, IncSizeH = 0, DefaultAniSprite = 0, AnimationSprite = 0;
  int32_t fiInteger = 0;
  int32_t orderParameter = 0;  // set by a level's object description; not stored

  static const reflect::ClassInfo& StaticClass();
  const reflect::ClassInfo& Class() const override { return StaticClass(); }
};

class TOneCursor : public reflect::TComponent {
 public:
  int32_t IDName = 1;
  std::string IDClasse = "No";
  int32_t IDWav = -1, PatternHeight = 0, PatternWidth = 0, LinesHeight = 0, LinesWidth = 0;
  uint8_t HTicksPerChange = 0, WTicksPerChange = 0, TimeLifes = 0;
  int32_t RetIDName = 0, OffsetX = 0, OffsetY = 0, fiInteger = 0;

  static const reflect::ClassInfo& StaticClass();
  const reflect::ClassInfo& Class() const override { return StaticClass(); }
};

class TOneEffects : public reflect::TComponent {
 public:
  int32_t IDName = 1;
  std::string IDClasse = "No";
  int32_t IDWav = -1, PatternHeight = 0, PatternWidth = 0, LinesHeight = 0, LinesWidth = 0;
  uint8_t HTicksPerChange = 0, WTicksPerChange = 0, TimeLifes = 0;
  int32_t RetIDName = 0;
  uint8_t VisibleForCursor = 0;
  double fiReal = 0;
  int32_t fiInteger = 0;
  uint8_t SystemCoordinate = 0;
  TStyleImposition StyleImposition = TStyleImposition::siNo;
  int32_t OffX = 0, OffY = 0, Direction = 0;

  static const reflect::ClassInfo& StaticClass();
  const reflect::ClassInfo& Class() const override { return StaticClass(); }
};

class TLineFont : public TOneEffects {
 public:
  int32_t IDCondition = 1;
  uint8_t FlagAnimation = 0;
  static const reflect::ClassInfo& StaticClass();
  const reflect::ClassInfo& Class() const override { return StaticClass(); }
};

class TOneInterface : public TOneEffects {
 public:
  int32_t Left = 0, Top = 0, Position = 0;
  static const reflect::ClassInfo& StaticClass();
  const reflect::ClassInfo& Class() const override { return StaticClass(); }
};

// Registers the description classes for creation by name (idempotent).
void RegisterAnimationClasses();

inline constexpr int kSlidesPerObject = 6;

struct TStructureSlide {
  int32_t classId = 0;
  bool loaded = false;
  std::array<TOneSlide, kSlidesPerObject> slides;
};
struct TElementSlide {
  int32_t classId = 0;
  bool loaded = false;
  TOneSlide slide;
};

// Where descriptions come from: the kernel's archives, or the resource folder when there is
// no kernel (a null source). Level resources come from the level archive, cursors from the
// game archive; a missing archive gives nothing.
struct AnimationSource {
  TGPResource* levelArchive = nullptr;
  TGPResource* gameArchive = nullptr;
};

// The program-wide lists.
class AnimationLists {
 public:
  // The entry of the class id, loaded and appended on first use; null outside the class range
  // or when loading gives nothing. Object and element read errors propagate (EReadError).
  TStructureSlide* FindObjectAnimations(const AnimationSource* source, int32_t classId);
  TElementSlide* FindElementAnimation(const AnimationSource* source, int32_t classId);
  // The first description whose IDName equals the class id, else loaded and appended; null when
  // loading fails.
  TOneCursor* FindCursor(const AnimationSource* source, int32_t classId);
  TOneEffects* FindEffect(const AnimationSource* source, int32_t classId);
  TOneInterface* FindInterfacePanel(const AnimationSource* source, int32_t classId);
  // Empties every list except the cursors.
  void Clear();

  size_t ObjectCount() const { return objects_.size(); }
  size_t EffectCount() const { return effects_.size(); }
  size_t CursorCount() const { return cursors_.size(); }
  // Access by position (EListError outside).
  TStructureSlide& Object(int32_t index);
  TOneEffects& Effect(int32_t index);

  ClassLists* classLists = &GlobalClassLists();

 private:
  std::vector<std::unique_ptr<TStructureSlide>> objects_;
  std::vector<std::unique_ptr<TElementSlide>> elements_;
  std::vector<std::unique_ptr<TOneCursor>> cursors_;
  std::vector<std::unique_ptr<TOneEffects>> effects_;
  std::vector<std::unique_ptr<TOneInterface>> interfaces_;
};

AnimationLists& GlobalAnimationLists();
inline void ClearAnimationLists() { GlobalAnimationLists().Clear(); }

}  // namespace gp
