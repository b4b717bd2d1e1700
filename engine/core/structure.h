#pragma once
// The base of every engine object: owner and kernel links, class id, kind flags, visibility, the
// vibration effect of the per-tick move, event bindings handed on to created objects, attached
// structures and named children.
#include <array>
#include <bitset>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/kernel/handles.h"
#include "engine/reflect/reflect.h"
#include "engine/util/errors.h"
#include "engine/util/geometry.h"

namespace gp {

class TGPKernel;
class TGPStructure;
class TListStructure;

// Which pool a structure returns to (the kernel's object kinds).
enum TPoolKind : int { kPoolNone = 0, kPoolPhantom = 1, kPoolObject = 2, kPoolWeapon = 3 };

// Input states of the DirectX input component: 0 up, 1 down, 2 left, 3 right, 4 + k button k + 1.
using TDXInputStates = std::bitset<36>;

using TNotifyEvent = std::function<void(TGPStructure* sender)>;
using TSetIDEvent = std::function<void(TGPStructure* sender, int32_t value)>;
using TSplinterEvent = std::function<void(TGPStructure* sender, TGPStructure* dest,
                                          const std::vector<int>& kinds, const std::vector<int>& classes)>;
using TDXKeyDown = std::function<void(TGPStructure* sender, TDXInputStates& key)>;
using TVibrationTail = std::array<uint8_t, 8>;
using TVibrationChangeEvent =
    std::function<void(TGPStructure* sender, uint8_t active, TVibrationTail& tail, int32_t value)>;

// The vibration record.
struct TVibration {
  uint8_t active = 0;
  uint8_t tickCounter = 0;
  uint8_t stepDelay = 0;
  int32_t amplitudeX = 0;
  int32_t amplitudeY = 0;
  double currentAmplitudeX = 0.0;
  double currentAmplitudeY = 0.0;
  int32_t offsetX = 0;
  int32_t offsetY = 0;
  double decrementX = 0.0;
  double decrementY = 0.0;
  int32_t stepCounter = 0;
  int32_t stepLimit = 0;
  uint8_t mode = 0;  // 1 constant jitter, 2 decaying for step limit steps, 3 decaying until it dies out
  THandle<TGPStructure> cause;
  TVibrationTail tail{};
};

// Zeroes the record, stores the fields named and sets both current amplitudes to the amplitudes.
void MakeVibration(uint8_t active, uint8_t delay, int32_t amplitudeX, TVibration& record, uint8_t mode,
                   int32_t stepLimit, double decrementY, double decrementX, int32_t amplitudeY);

// Event slots a binding can fill.
enum TBindingSlot : int {
  kSlotBeginVibration = 1,
  kSlotVibration = 2,
  kSlotEndVibration = 3,
  kSlotSplinter = 4,
  kSlotMove = 5,
  kSlotExtra6 = 6,
  kSlotExtra7 = 7,
  kSlotExtra8 = 8,
};

using TBindingHandler = std::variant<TNotifyEvent, TSplinterEvent>;

struct TEventBinding {
  uint8_t classId = 0;
  uint32_t tag = 0;
  std::bitset<256> classSet;
  int slot = 0;
  uint8_t mode = 0;  // 2: applies to every class
  TBindingHandler handler;
};

// A list of structures (attached effects, the kernel's extra and spare structures). Not owning,
// except that Clear frees every item.
class TListStructure {
 public:
  using TOnAdd = std::function<void(TGPStructure* added, TListStructure* list)>;
  TListStructure() = default;
  ~TListStructure();
  TListStructure(const TListStructure&) = delete;
  TListStructure& operator=(const TListStructure&) = delete;

  // -1 when already listed; otherwise appends, raises the on-add notification, returns the index.
  int Add(TGPStructure* structure);
  int IndexOf(const TGPStructure* structure) const;
  void Remove(const TGPStructure* structure);
  void Delete(int index);
  void Insert(int index, TGPStructure* structure);
  TGPStructure* Items(int index) const;  // EListError for a bad index
  int Count() const { return static_cast<int>(items_.size()); }
  bool Empty() const { return items_.empty(); }
  // Empties the list without freeing anything.
  void Forget() { items_.clear(); }
  // Frees every item, then empties the list.
  void Clear();
  // Returns every item to its pool through the kernel (phantoms kind 1, game objects 2, weapons 3);
  // items of other classes only leave the list. Always makes progress.
  void ReleaseAll();
  void SetOnAdd(TOnAdd handler) { onAdd_ = std::move(handler); }
  // Calls `visit` for every item in list order. Items that leave the list during the walk (an
  // effect going back to its pool while its host draws) are skipped; items added are not visited.
  void Walk(const std::function<void(TGPStructure* item)>& visit) const;
  std::vector<TGPStructure*>& Raw() { return items_; }
  const std::vector<TGPStructure*>& Raw() const { return items_; }

 private:
  std::vector<TGPStructure*> items_;
  TOnAdd onAdd_;
};

// Published through the reflection table (StaticClass); created by class name with the owner and
// class id of the constructor (reflect::CreateFunction).
class TGPStructure : public reflect::Reflected {
 public:
  using OwnerType = TGPStructure;
  TGPStructure(TGPStructure* owner, int classId);
  virtual ~TGPStructure();
  TGPStructure(const TGPStructure&) = delete;
  TGPStructure& operator=(const TGPStructure&) = delete;

  // --- virtual operations, in the order the engine's classes override them ---
  virtual void SetIDClass(int id) { (void)id; }
  virtual void SetOwner(TGPStructure* owner);
  virtual void SetKind(int32_t v);
  // The per-tick step: OnGPMove, then one vibration step. Descendants call it first.
  virtual void Move(uint8_t flag, const TRect& rect, TListStructure* list);
  // Returns every attached structure to the phantom pool, then empties the list.
  virtual void Clear();
  virtual void SetCarrion(bool b) { carrion_ = b; }
  virtual void RemoveChild(TGPStructure* child);
  virtual void MoveChildToEnd(TGPStructure* child);
  virtual void MoveChildToFront(TGPStructure* child);
  // EComponentError "A component named %s already exists" when a component is given, the names
  // differ ignoring case and a child with the new name exists.
  virtual void ValidateRename(TGPStructure* component, const std::string& oldName, const std::string& newName);
  virtual void SetVibration(int code, int32_t value);
  // Show and Click take the opener and the kernel state for forms; plain structures ignore them.
  virtual void Show(TGPStructure* opener, uint8_t state);
  virtual void Hide();
  virtual void Click(TGPStructure* opener, uint8_t state) { (void)opener; (void)state; }
  virtual void Draw() {}
  virtual void Reset() {}
  virtual void UpdateScreenPosition() {}
  virtual void ResetDrawCounters() {}
  // Called when the structure becomes a child of a host (empty in every engine class).
  virtual void AttachHook(TGPStructure* host) { (void)host; }
  // Which pool takes the structure back (phantoms, game objects, weapons override it).
  virtual TPoolKind PoolKind() const { return kPoolNone; }
  // The music a widget plays when the command line clicks or presses it (forms override it).
  virtual std::string MIDIFile() const { return {}; }

  // --- reflection ---
  static const reflect::ClassInfo& StaticClass();
  const reflect::ClassInfo& Class() const override { return StaticClass(); }
  void SetInstanceName(const std::string& name) override { SetName(name); }
  std::string InstanceName() const override { return name_; }

  void Show() { Show(nullptr, 0); }
  void Click() { Click(nullptr, 0); }

  // --- links ---
  TGPStructure* Owner() const { return owner_; }
  TGPKernel* Kernel() const { return kernel_; }
  void SetKernel(TGPKernel* kernel) { kernel_ = kernel; }
  TGPStructure* GetContainer() const { return container_; }
  void SetContainer(TGPStructure* container) { container_ = container; }

  // --- identity and flags ---
  int ClassId() const { return classId_; }
  void StoreClassId(int id) { classId_ = id; }
  uint32_t Kind() const { return kind_; }
  void SetKindBits(uint32_t bits) { kind_ = bits; }
  bool HasKind(uint32_t bits) const { return (kind_ & bits) != 0; }
  uint8_t Drawable() const { return drawable_; }
  void SetDrawable(uint8_t d) { drawable_ = d; }
  bool Visible() const { return visible_; }
  void SetVisible(bool v) { visible_ = v; }
  bool Carrion() const { return carrion_; }
  int Key() const { return key_; }
  void SetKey(int key) { key_ = key; }
  const std::string& Name() const { return name_; }
  void SetName(const std::string& name);
  int AttachMode() const { return attachMode_; }
  void SetAttachMode(int mode) { attachMode_ = mode; }
  int Frame() const { return frame_; }
  void SetFrameIndex(int frame) { frame_ = frame; }
  int ScreenX() const { return screenX_; }
  int ScreenY() const { return screenY_; }
  void SetScreenPos(int x, int y) { screenX_ = x; screenY_ = y; }
  // Integers used by descendants (the map's view size, ...).
  int32_t extraInt1 = 0;
  int32_t extraInt2 = 0;

  int PatternWidth() const { return patternWidth_; }
  int PatternHeight() const { return patternHeight_; }
  int HalfWidth() const { return halfWidth_; }
  int HalfHeight() const { return halfHeight_; }
  void SetPatternWidth(int w) { patternWidth_ = w; halfWidth_ = w >> 1; }
  void SetPatternHeight(int h) { patternHeight_ = h; halfHeight_ = h >> 1; }
  // Writes the sizes without updating the stored halves (game objects do that).
  void StorePatternSize(int w, int h) { patternWidth_ = w; patternHeight_ = h; }

  // --- vibration ---
  TVibration& Vibration() { return vibration_; }
  const TVibration& Vibration() const { return vibration_; }
  // Code 109: the structure that caused the vibration.
  void SetVibrationCause(TGPStructure* cause) { vibration_.cause = cause; }
  // Game objects that jitter only through their carrier answer false (the game-object exception
  // of vibration modes 1 to 3).
  virtual bool JittersWhenVibrating() const { return true; }

  // --- bindings ---
  void AddEventBinding(int classId, uint32_t tag, TBindingHandler handler, uint8_t mode, int slot,
                       const std::bitset<256>& classSet = {});
  // For pool kinds 2 and 3: every binding of `container` that applies to the structure's class
  // writes its handler into the structure's event slot.
  static void ApplyBindings(const TGPStructure* container, int poolKind, TGPStructure* structure);
  const std::vector<std::unique_ptr<TEventBinding>>& Bindings() const { return bindings_; }
  static int CompareKeys(const TGPStructure* a, const TGPStructure* b);

  // --- attached structures and children ---
  TListStructure* Attached() const { return attached_.get(); }
  TListStructure& EnsureAttached();
  TGPStructure* FindChild(const std::string& name) const;
  // A structure anywhere below this one, by name: each level's children before their children's.
  TGPStructure* FindDescendant(const std::string& name) const;
  int GetChildCount() const { return static_cast<int>(children_.size()); }
  TGPStructure* GetChild(int i) const;  // EListError "List index out of bounds (%d)"
  bool HasChildList() const { return hasChildList_; }
  // Appends a child that this structure owns from now on.
  void AppendChild(TGPStructure* child);
  // Takes a child out of the list without freeing it.
  void DetachChild(TGPStructure* child);
  bool HasChild(const TGPStructure* child) const;

  // --- checked handles ---
  TStructureHandle Handle() const { return THandleTable::Instance().HandleOf(slot_); }
  // Every handle taken so far reads as gone (the structure went back to its pool).
  void InvalidateHandles() { THandleTable::Instance().Invalidate(slot_); }

  // --- events ---
  TNotifyEvent OnGPExit, OnGPEnter;
  TVibrationChangeEvent OnVibrationChange;
  TNotifyEvent OnExtra6;
  TNotifyEvent OnGPBeginVibration, OnGPVibration, OnGPEndVibration;
  TSplinterEvent OnGPSplinterEvent;
  TNotifyEvent OnGPMove;
  TSetIDEvent OnGPSetKind;
  TDXKeyDown OnDXKeyDown;
  TNotifyEvent OnGPMouseDown;
  TNotifyEvent OnExtra7, OnExtra8;

 protected:
  void ChangeKindBits(int32_t v);
  // Returns one structure to the phantom pool through the kernel, or simply drops it from the
  // list when there is no kernel; the list always shrinks.
  void ReleaseAttachedItem(TListStructure& list, int poolKind);

  TGPStructure* owner_ = nullptr;
  TGPKernel* kernel_ = nullptr;
  TGPStructure* container_ = nullptr;
  uint32_t kind_ = 0;
  uint8_t drawable_ = 0;
  bool visible_ = true;
  int classId_ = 0;
  bool carrion_ = false;
  int key_ = 0;
  TVibration vibration_;
  std::vector<std::unique_ptr<TEventBinding>> bindings_;
  std::unique_ptr<TListStructure> attached_;
  int attachMode_ = 0;
  std::string name_;
  std::vector<TGPStructure*> children_;  // owned
  bool hasChildList_ = false;
  int screenX_ = 0, screenY_ = 0;
  int patternWidth_ = 0, patternHeight_ = 0;
  int halfHeight_ = 0, halfWidth_ = 0;
  int frame_ = 0;

 private:
  void VibrationStep();
  uint32_t slot_;
  uint32_t ownerSlot_ = 0, ownerLife_ = 0;  // finds out whether the owner still exists
};

// "A component named %s already exists".
class EComponentError : public Exception {
 public:
  using Exception::Exception;
};

template <typename T>
THandle<T>::THandle(T* object) {
  if (const auto* s = dynamic_cast<const TGPStructure*>(object)) raw_ = s->Handle();
}

template <typename T>
T* THandle<T>::Get() const {
  TGPStructure* s = THandleTable::Instance().Resolve(raw_);
  if constexpr (std::is_same_v<T, TGPStructure>) {
    return s;
  } else {
    return dynamic_cast<T*>(s);
  }
}

}  // namespace gp
