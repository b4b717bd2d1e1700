#pragma once
// The game object: paddle, balls, bricks, prizes and wandering monsters. A 16.16 position and
// velocity, speeds between a minimum and a maximum, a direction in 256 steps a turn, an animation
// from its class's set, a general description, a behaviour order, the objects it carries, a
// weapon and attached effects.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/sprite.h"
#include "engine/kernel/world.h"
#include "engine/objects/object_classes.h"
#include "engine/objects/order.h"

namespace gp {

class TGPGeneralObject;
class TGPNation;
class TOneSlide;
struct TGPGObj;

// What the struck object remembers of the last hit, read by the game's hit handler even after
// the hitter went back to its pool.
struct TRecordedHit {
  THandle<TGPStructure> hitter;  // reads as gone once the hitter is pooled
  bool recorded = false;
  int classId = -1;
  int frameRow = 0;
  int currentFrame = 0;
  bool hasDescription = false;
  int32_t minDamage = 0;
  int32_t maxDamage = 0;
};

class TGPObject : public TGPMoveSprite, public IGameObject {
 public:
  // `owner` is the nation (it becomes the container); the class id selects the animation set
  // and the general description.
  TGPObject(TGPStructure* owner, int classId);
  ~TGPObject() override;

  // --- IGameObject ---
  TGPStructure& AsStructure() override { return *this; }
  INation* Nation() override;
  TRect GetBounds() const override;
  TPoint Position() const override { return TPoint{GetX(), GetY()}; }
  int AnimationCondition() const override;
  bool Killed() const override { return killed_; }
  // `struck` was hit by `hitter`: vibration, score, ONCOLLISION.
  void Hit(IGameObject* struck, IGameObject* hitter) override;
  void RememberSound(ISoundBuffer* sound) override { sound_ = sound; }
  ISoundBuffer* Sound() const { return sound_; }
  void ForgetSound() { sound_ = nullptr; }

  // Published, in this order: XVisible, YVisible, Ord_Default (read only), X, Y, DGCX, DGCY,
  // OLDX, OLDY (16-bit), DGCVelocityX, DGCVelocityY, DGCSpeed, DGCMinSpeed, DGCMaxSpeed,
  // DGCMaxSpeedValue (read only), Acceleration, Decceleration, DGCDirection, DGCA, DGCB.
  static const reflect::ClassInfo& StaticClass();
  const reflect::ClassInfo& Class() const override { return StaticClass(); }

  // --- structure and sprite operations ---
  void SetIDClass(int id) override;
  void SetKind(int32_t v) override;
  void Move(uint8_t flag, const TRect& rect, TListStructure* list) override;
  void SetVibration(int code, int32_t value) override;
  void Draw() override;
  void SetAnimation(reflect::TComponent* description) override;
  void SelectAnimation(int n) override;
  bool AttachTo(TGPStructure* target, int mode) override;
  void PreloadImages() override;
  TPoolKind PoolKind() const override { return kPoolObject; }
  bool JittersWhenVibrating() const override;
  virtual void Splinter(TGPObject* source, int n, const std::vector<int>& classes);
  virtual void RaiseSplinter(TGPStructure* sender, const std::vector<int>& kinds, const std::vector<int>& classes);

  // --- description ---
  void SetGeneralObject(int classId);
  void ApplyGeneral();
  TGPGeneralObject* General() const { return general_; }
  // The general description's DefaultSlide, 1 without a description.
  int DefaultSlide() const;
  TOneSlide* CurrentSlide() const;
  TGPNation* HomeNation() const;

  // --- position ---
  int32_t GetOLDX() const { return oldX_.Rounded(); }
  int32_t GetOLDY() const { return oldY_.Rounded(); }
  void SetOLDX(int32_t x) { oldX_ = TFixed::FromInt(x); }
  void SetOLDY(int32_t y) { oldY_ = TFixed::FromInt(y); }
  int32_t XVisible() const;
  int32_t YVisible() const;

  // --- speed and direction (pixels per tick) ---
  double GetDGCVelocityX() const { return velX_ / 65536.0; }
  double GetDGCVelocityY() const { return velY_ / 65536.0; }
  int32_t RawVelocityX() const { return velX_; }
  int32_t RawVelocityY() const { return velY_; }
  void SetDGCVelocityX(double v);
  void SetDGCVelocityY(double v);
  double GetDGCSpeed() const { return speed_ / 65536.0; }
  void SetDGCSpeed(double v);
  void SetSpeedOnly(double v);
  double GetDGCMinSpeed() const { return minSpeed_ / 65536.0; }
  void SetDGCMinSpeed(double v);
  double GetDGCMaxSpeed() const { return maxSpeed_ / 65536.0; }
  void SetDGCMaxSpeed(double v);
  int32_t DGCMaxSpeedValue() const { return maxSpeed_; }
  double GetAcceleration() const { return acceleration_ / 65536.0; }
  void SetAcceleration(double v);
  double GetDecceleration() const { return deceleration_ / 65536.0; }
  void SetDecceleration(double v);
  int GetDGCDirection() const { return direction_; }
  // Wraps into 0..255 and sets the velocity from the fine tables.
  void SetDGCDirection(int d);
  double DGCA = 1.0, DGCB = 1.0;
  void ReflectVertical();
  void ReflectHorizontal();
  void Accelerate();
  void Decelerate();
  void StepX();
  void StepY();
  void UndoStepX();
  void UndoStepY();

  // --- frames ---
  void SetFrame(int n);
  // One frame selection (advances the animation counters).
  int SelectFrame();
  int CurrentFrame() const { return currentFrame_; }

  // --- life ---
  bool Alive() const { return alive_; }
  void SetAlive(bool b);
  void SetKilled(bool b);
  // The pool takes the object again: not killed, alive, no borrowed weapon link.
  void Revive();

  // --- scripts ---
  IObjectScript* Script() const { return script_.get(); }
  void RunSection(TScriptSection section);
  void RunOnEnlargeVelocity() { RunSection(TScriptSection::kOnEnlargeVelocity); }
  void RunOnReduceVelocity() { RunSection(TScriptSection::kOnReduceVelocity); }
  void RunOnCarrion() { RunSection(TScriptSection::kOnCarrion); }
  void RunOnVisible() { RunSection(TScriptSection::kOnVisible); }
  void RunOnCollision() { RunSection(TScriptSection::kOnCollision); }
  void RunOnBirth() { RunSection(TScriptSection::kOnBirth); }

  // --- orders ---
  void SetOrder(int kind, int32_t a, int32_t b, int32_t c, int32_t tag);
  void EndCurrentOrder();
  void ReleaseOrders();
  void ResetOrder();
  TOrder* CurrentOrder() const { return order_; }
  uint8_t OrderTag() const { return orderTag_; }
  // The current animation's Type_Ord_Default (the published Ord_Default) and its Ord_Default.
  int Ord_Default() const;
  int GetAnimationOrdDefault() const;

  // --- carried objects and attachments ---
  // 0 when added, the index + 1 when already held, -1 for a structure that is not a game object.
  int AddHeld(TGPStructure* object);
  void RemoveHeld(TGPStructure* object);
  const std::vector<TGPObject*>& Held() const { return held_; }
  void ForgetHeld() { held_.clear(); }
  void RemoveAttached(int classId);
  void ReleaseAttached();
  void SetOnChildAdded(TListStructure::TOnAdd handler);

  // --- game-level operations ---
  void FireAndLaunch(bool fire);
  void DropPrizes(const std::vector<int>& classes, const std::vector<int>& kinds);
  void SelectInCrowd(bool b);
  const TRecordedHit& LastHit() const { return lastHit_; }

  // --- weapon ---
  TGPStructure* Weapon() const { return weapon_.Get(); }
  // Gives the object's own weapon back to the pool; a borrowed link is only dropped.
  void ReleaseWeapon();
  // A projectile's link to the weapon that fired it: read through Weapon(), never given back to
  // the pool by the projectile.
  void SetWeaponLink(TGPStructure* weapon);

  // --- the level's stored description ---
  void SetLevelDescription(std::shared_ptr<TGPGObj> description) { levelDescription_ = std::move(description); }
  TGPGObj* LevelDescription() const { return levelDescription_.get(); }
  // Applies the stored description again; false without one.
  bool ApplyLevelDescription();

  // --- map registration (kept by the map) ---
  std::vector<int>& RegisteredCells() { return registeredCells_; }
  // The map's collection pass that last listed the object (each object joins a list once).
  uint64_t collectionMark = 0;

  // --- state read and written by behaviour routines ---
  int orderPhase = 0;
  int animationColumn = 0;
  uint8_t byteA = 1, byteB = 0;
  double doubleA = 0.6, doubleB = -0.6;
  uint8_t frameStep = 255;
  int turn = 0;
  int ticksPerRotate = 100;
  int lifetime = -1;  // negative or 65535 and above: never runs out
  int steps = 0;
  bool directionFrame = false;
  uint8_t orderChainFlag = 0;
  bool selected = false;
  int toughness = 0;
  double heldOffsetX = 0.0, heldOffsetY = 0.0;
  double extraValue = 0.0;
  int intA = 2, intB = 2;
  uint8_t movingMode = 0;
  uint8_t media = 0;
  int16_t effectLimit = 0;
  uint16_t effectTicks = 0;
  THandle<TGPStructure> target;

 private:
  TRect CollisionFor(int row) const;
  bool TickChange();
  void TakeWeapon(int weaponClass);
  void NextWeapon();
  void AttachEffect(int classId, int mode);
  void LaunchHeld();
  void Launch(TGPObject& held);
  void RecordHit(TGPObject* hitter);
  void LoadScript();

  bool alive_ = true;
  bool killed_ = false;
  TOrder* order_ = nullptr;
  uint8_t orderTag_ = 100;
  int currentFrame_ = 0;
  std::vector<TGPObject*> held_;
  TGPGeneralObject* general_ = nullptr;
  THandle<TGPStructure> weapon_;
  bool ownsWeapon_ = false;  // taken from the weapon pool, not a projectile's link
  THandle<TGPStructure> home_;  // the container nation; reads as gone once it is freed
  std::unique_ptr<IObjectScript> script_;
  bool scriptsEnabled_ = false;
  std::shared_ptr<TGPGObj> levelDescription_;
  ISoundBuffer* sound_ = nullptr;
  TRecordedHit lastHit_;
  std::vector<int> registeredCells_;
  TFixed oldX_;
  int32_t velX_ = 0, velY_ = 0;
  int32_t maxSpeed_ = 0, speed_ = 0, minSpeed_ = 0, acceleration_ = 0, deceleration_ = 0;
  int direction_ = 0;
};

// Applies a level's object description to a game object (frame, toughness, kind flags, speeds,
// default order, hidden flag).
void AssignLevelDescription(const TGPGObj& description, TGPObject& object);

}  // namespace gp
