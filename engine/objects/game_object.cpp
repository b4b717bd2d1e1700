#include "engine/objects/game_object.h"

#include <algorithm>
#include <cmath>

#include "engine/core/fine_tables.h"
#include "engine/core/published.h"
#include "engine/data/animation.h"
#include "engine/data/level_stream.h"
#include "engine/kernel/kernel.h"
#include "engine/objects/general_object.h"
#include "engine/objects/kind_flags.h"
#include "engine/util/constants.h"
#include "engine/util/random.h"
#include "engine/world/map.h"
#include "engine/world/mouse.h"
#include "engine/world/nation.h"
#include "platform/names.h"

namespace gp {
namespace {

int32_t ToRaw(double value) { return TFixed::FromReal(value).Raw(); }

}  // namespace

// ---------------------------------------------------------------- published properties

const reflect::ClassInfo& TGPObject::StaticClass() {
  using O = TGPObject;
  using reflect::OrdType;
  auto ordinal = [](const std::string& name, OrdType type, std::function<int64_t(const O&)> get,
                    std::function<void(O&, int64_t)> set = nullptr) {
    return OrdinalProperty<O>(name, type, std::move(get), std::move(set));
  };
  auto real = [](const std::string& name, std::function<double(const O&)> get,
                 std::function<void(O&, double)> set = nullptr) {
    return RealProperty<O>(name, std::move(get), std::move(set));
  };
  auto setX = [](O& o, int64_t v) { o.SetX(static_cast<int32_t>(v)); };
  auto setY = [](O& o, int64_t v) { o.SetY(static_cast<int32_t>(v)); };
  static const reflect::ClassInfo info =
      reflect::ClassBuilder<O>("TGPObject", &TGPMoveSprite::StaticClass())
          .Property(ordinal("XVisible", OrdType::SLong, [](const O& o) { return o.XVisible(); }))
          .Property(ordinal("YVisible", OrdType::SLong, [](const O& o) { return o.YVisible(); }))
          .Property(ordinal("Ord_Default", OrdType::SLong, [](const O& o) { return o.Ord_Default(); }))
          .Property(ordinal("X", OrdType::SWord, [](const O& o) { return o.GetX(); }, setX))
          .Property(ordinal("Y", OrdType::SWord, [](const O& o) { return o.GetY(); }, setY))
          .Property(ordinal("DGCX", OrdType::SWord, [](const O& o) { return o.GetX(); }, setX))
          .Property(ordinal("DGCY", OrdType::SWord, [](const O& o) { return o.GetY(); }, setY))
          .Property(ordinal("OLDX", OrdType::SWord, [](const O& o) { return o.GetOLDX(); },
                            [](O& o, int64_t v) { o.SetOLDX(static_cast<int32_t>(v)); }))
          .Property(ordinal("OLDY", OrdType::SWord, [](const O& o) { return o.GetOLDY(); },
                            [](O& o, int64_t v) { o.SetOLDY(static_cast<int32_t>(v)); }))
          .Property(real("DGCVelocityX", [](const O& o) { return o.GetDGCVelocityX(); },
                         [](O& o, double v) { o.SetDGCVelocityX(v); }))
          .Property(real("DGCVelocityY", [](const O& o) { return o.GetDGCVelocityY(); },
                         [](O& o, double v) { o.SetDGCVelocityY(v); }))
          .Property(real("DGCSpeed", [](const O& o) { return o.GetDGCSpeed(); }, [](O& o, double v) { o.SetDGCSpeed(v); }))
          .Property(real("DGCMinSpeed", [](const O& o) { return o.GetDGCMinSpeed(); },
                         [](O& o, double v) { o.SetDGCMinSpeed(v); }))
          .Property(real("DGCMaxSpeed", [](const O& o) { return o.GetDGCMaxSpeed(); },
                         [](O& o, double v) { o.SetDGCMaxSpeed(v); }))
          .Property(real("DGCMaxSpeedValue", [](const O& o) { return static_cast<double>(o.DGCMaxSpeedValue()); }))
          .Property(real("Acceleration", [](const O& o) { return o.GetAcceleration(); },
                         [](O& o, double v) { o.SetAcceleration(v); }))
          .Property(real("Decceleration", [](const O& o) { return o.GetDecceleration(); },
                         [](O& o, double v) { o.SetDecceleration(v); }))
          .Property(ordinal("DGCDirection", OrdType::SLong, [](const O& o) { return o.GetDGCDirection(); },
                            [](O& o, int64_t v) { o.SetDGCDirection(static_cast<int>(v)); }))
          .Field("DGCA", &O::DGCA)
          .Field("DGCB", &O::DGCB)
          .Build();
  return info;
}

// ---------------------------------------------------------------- creation

TGPObject::TGPObject(TGPStructure* owner, int classId) : TGPMoveSprite(owner, classId) {
  BuildCosTable();
  BuildSinTable();
  container_ = owner;
  if (dynamic_cast<TGPNation*>(owner) != nullptr) home_ = owner;
  EnsureAttached();
  SetGeneralObject(classId);
  animationSet_ = ObjectClasses().objectAnimations ? ObjectClasses().objectAnimations(kernel_, classId) : nullptr;
  if (animationSet_ != nullptr) {
    SelectAnimation(DefaultSlide());
  } else {
    drawable_ = 0;
  }
  const TOneSlide* slide = CurrentSlide();
  animationColumn = slide != nullptr ? slide->AnimationSprite : 0;
  directionFrame = general_ != nullptr && general_->Rotate != 0;
  turn = 0;
  if (directionFrame && slide != nullptr) frameRow = slide->LinesWidth * turn / 256;
  const TGPMap* map = TGPMap::Of(kernel_);
  const int cell = map != nullptr && map->CellSize() > 0 ? map->CellSize() : 64;
  auto cells = [cell](int size) {
    const int64_t n = std::max<int64_t>(1, RoundEven(static_cast<double>(size) / cell));
    if (n > 255) throw ERangeError("Range check error: an object covers more than 255 cells");
    return static_cast<uint8_t>(n);
  };
  cellsWide = cells(patternWidth_);
  cellsHigh = cells(patternHeight_);
  ticksPerRotate = 100;
}

TGPObject::~TGPObject() {
  held_.clear();
  levelDescription_.reset();
  if (TGPStructure* weapon = weapon_.Get(); ownsWeapon_ && weapon != nullptr && kernel_ != nullptr) {
    // Teardown: back to the pool without raising the kernel's events.
    if (IStructurePool* pool = kernel_->Pool(kPoolWeapon)) pool->Put(weapon);
  }
  if (order_ != nullptr) ReleaseOrders();
}

void TGPObject::SetGeneralObject(int classId) {
  TGPNation* nation = HomeNation();
  general_ = nation != nullptr ? nation->GeneralObjects().FindOrLoad(kernel_, classId) : nullptr;
  ApplyGeneral();
  if (scriptsEnabled_ && general_ != nullptr && !general_->MDName.empty()) LoadScript();
}

void TGPObject::LoadScript() {
  const auto& make = ObjectClasses().makeScript;
  if (!make) return;
  // The name comes from the description: one file-name component inside the resource folder.
  const std::string name = TextToUtf8(general_->MDName);
  if (!platform::IsSafeComponent(name)) return;
  const std::string path = Folders().resource + name;
  if (script_) {
    script_->Reload(path);
  } else {
    script_ = make(*this, kernel_, path);
  }
}

void TGPObject::ApplyGeneral() {
  if (general_ == nullptr) return;  // the defaults of creation stay
  const TGPGeneralObject& g = *general_;
  if (g.ConnectWeapon && g.SizeWeapon > 0) {
    ReleaseWeapon();  // a reused object gives its old weapon back first
    TakeWeapon(g.WeaponAt(g.CurrentWeapon));
  }
  media = g.Media;
  ticksPerRotate = g.TicksPerRotate;
  movingMode = g.CPBMoving;
  scriptsEnabled_ = g.ProcessingEvents;
  toughness = g.Toughness;
  SetDGCMinSpeed(g.MinSpeed / 1.5);
  SetDGCMaxSpeed(g.MaxSpeed / 1.5);
  SetAcceleration(g.MaxSpeedUp / 1.5);
  SetDGCSpeed(g.AddParamInt1);
  SetDGCSpeed(GetDGCSpeed() + Random(g.AddParamInt1));
  lifetime = g.AddParamInt4;
}

int TGPObject::DefaultSlide() const { return general_ != nullptr ? general_->DefaultSlide : 1; }

TOneSlide* TGPObject::CurrentSlide() const { return dynamic_cast<TOneSlide*>(current_); }

TGPNation* TGPObject::HomeNation() const { return dynamic_cast<TGPNation*>(home_.Get()); }

INation* TGPObject::Nation() { return HomeNation(); }

int TGPObject::AnimationCondition() const {
  const TOneSlide* slide = CurrentSlide();
  return slide != nullptr ? slide->IDCondition : 0;
}

bool TGPObject::JittersWhenVibrating() const { return general_ == nullptr || (general_->AddParamInt3 & 2) == 0; }

// ---------------------------------------------------------------- animation

void TGPObject::SetIDClass(int id) {
  if (id == classId_) return;
  classId_ = id;
  animationSet_ = nullptr;
  current_ = nullptr;
  animationSet_ = ObjectClasses().objectAnimations ? ObjectClasses().objectAnimations(kernel_, id) : nullptr;
  if (animationSet_ != nullptr) {
    SelectAnimation(DefaultSlide());
  } else {
    drawable_ = 0;
  }
}

void TGPObject::SelectAnimation(int n) {
  const TOneSlide* slide = CurrentSlide();
  if (slide != nullptr && slide->IDCondition == n) return;
  TGPMoveSprite::SelectAnimation(n);
  ResetOrder();
  animationColumn = 0;
}

void TGPObject::SetAnimation(reflect::TComponent* description) {
  auto* slide = dynamic_cast<TOneSlide*>(description);
  if (slide == nullptr || description == current_) return;
  current_ = description;
  const int roll = 2 * slide->HTicksPerChange;
  if (roll >= 128) throw ERangeError("Range check error: roll tick " + std::to_string(roll));
  rollTick_ = static_cast<uint8_t>(roll);
  frameStep = slide->LinesWidth <= 1 ? 255 : static_cast<uint8_t>(std::min(255, 256 / slide->LinesWidth));
  StorePatternSize(slide->PatternWidth, slide->PatternHeight);
  frameRow = slide->DefaultAniSprite;
  collision = CollisionFor(frameRow);
}

TRect TGPObject::CollisionFor(int row) const {
  const TOneSlide* s = CurrentSlide();
  if (s == nullptr) return collision;
  if (s->StyleAniSprite != TStyleAniSprite::swSize && (s->LinesWidth < 2 || s->LinesHeight == 1)) {
    return TRect{s->BaseLeft, s->BaseTop, s->BaseRight, s->BaseBottom};
  }
  return TRect{s->BaseLeft - s->IncSize * row, s->BaseTop - s->IncSizeH * row, s->BaseRight + s->IncSize * row,
               s->BaseBottom + s->IncSizeH * row};
}

void TGPObject::SetFrame(int n) {
  const TOneSlide* s = CurrentSlide();
  const int width = s != nullptr ? s->LinesWidth : 0;
  if (n >= width || n < 0 || n == frameRow) return;
  frameRow = n;
  collision = CollisionFor(n);
}

bool TGPObject::TickChange() { return StepFrameClock(); }

int TGPObject::SelectFrame() {
  if (directionFrame) return frameRow;
  const TOneSlide* s = CurrentSlide();
  if (s == nullptr) return 0;
  int& c = animationColumn;
  int& r = frameRow;
  const int w = s->LinesWidth;
  const int h = s->LinesHeight;
  switch (s->StyleAniSprite) {
    case TStyleAniSprite::swNo:
      if (c < w) return c * (h - 1) + r;
      c = 0;
      return r;
    case TStyleAniSprite::swDirection:
      if (c >= h) {
        c = 0;
        return r;
      }
      if (!TickChange()) return c * w + r;
      c = c + 1 > h - 1 ? 0 : c + 1;
      return w * c + r;
    case TStyleAniSprite::swSize:
      collision = CollisionFor(r);
      return r;
    case TStyleAniSprite::swAll:
      if (r >= h) r = 0;
      if (!TickChange()) return w * r + c;
      c = c + 1 > w - 1 ? 0 : c + 1;
      return w * r + c;
    case TStyleAniSprite::swOnce:
      if (c >= w - 1) return c * h + r;
      if (!TickChange()) return c * h + r;
      ++c;
      return h * c + r;
  }
  return 0;
}

void TGPObject::PreloadImages() {
  TGPNation* nation = HomeNation();
  if (animationSet_ == nullptr || nation == nullptr || nation->Images() == nullptr) return;
  try {
    for (TOneSlide& slide : animationSet_->slides) {
      if (!slide.IDSlide.empty() && slide.IDSlide != "No") nation->Images()->Find(&slide);
    }
  } catch (const std::exception&) {
    // A sheet that cannot be loaded ends the preloading; drawing tries again.
  }
}

// ---------------------------------------------------------------- position, speed, direction

TRect TGPObject::GetBounds() const {
  const int x = GetX(), y = GetY();
  return TRect{collision.left + x, collision.top + y, collision.right + x, collision.bottom + y};
}

int32_t TGPObject::XVisible() const {
  const TGPMap* map = TGPMap::Of(kernel_);
  return GetX() - (map != nullptr ? map->GetOriginX() : 0);
}

int32_t TGPObject::YVisible() const {
  const TGPMap* map = TGPMap::Of(kernel_);
  return GetY() - (map != nullptr ? map->GetOriginY() : 0);
}

void TGPObject::SetDGCVelocityX(double v) {
  if (kernel_ != nullptr && kernel_->OnCheckVelocity) {
    kernel_->OnCheckVelocity(v, this, 0);
  } else if (std::fabs(v) > GetDGCMaxSpeed()) {
    v = std::copysign(GetDGCMaxSpeed(), v);
  }
  velX_ = ToRaw(v);
}

void TGPObject::SetDGCVelocityY(double v) {
  if (kernel_ != nullptr && kernel_->OnCheckVelocity) {
    kernel_->OnCheckVelocity(v, this, 1);
  } else if (std::fabs(v) > GetDGCMaxSpeed()) {
    v = std::copysign(GetDGCMaxSpeed(), v);
  }
  velY_ = ToRaw(v);
}

void TGPObject::SetSpeedOnly(double v) {
  if (kernel_ != nullptr && kernel_->OnCheckVelocity) {
    kernel_->OnCheckVelocity(v, this, 4);
  } else {
    v = std::min(v, GetDGCMaxSpeed());
    v = std::max(v, GetDGCMinSpeed());
  }
  speed_ = ToRaw(v);
}

void TGPObject::SetDGCSpeed(double v) {
  SetSpeedOnly(v);
  velX_ = ToRaw(FineCos(direction_) * DGCA * GetDGCSpeed());
  velY_ = ToRaw(FineSin(direction_) * DGCB * GetDGCSpeed());
}

void TGPObject::SetDGCMinSpeed(double v) { minSpeed_ = ToRaw(v); }
void TGPObject::SetDGCMaxSpeed(double v) { maxSpeed_ = ToRaw(v); }
void TGPObject::SetAcceleration(double v) { acceleration_ = ToRaw(v); }
void TGPObject::SetDecceleration(double v) { deceleration_ = ToRaw(v); }

void TGPObject::SetDGCDirection(int d) {
  direction_ = d & 255;
  velX_ = ToRaw(FineCos(direction_) * DGCA * GetDGCSpeed());
  velY_ = ToRaw(FineSin(direction_) * DGCB * GetDGCSpeed());
  if (const TOneSlide* s = CurrentSlide(); s != nullptr && s->StyleAniSprite == TStyleAniSprite::swDirection) {
    frameRow = s->LinesWidth * direction_ / 256;
  }
}

void TGPObject::ReflectVertical() {
  if (direction_ > 0) SetDGCDirection(256 - direction_);
}

void TGPObject::ReflectHorizontal() { SetDGCDirection(384 - direction_); }

void TGPObject::Accelerate() {
  const double a = GetAcceleration();
  if (kernel_ != nullptr && kernel_->OnCheckVelocity) {
    double step;
    if (HasKind(kKindSpeedUp)) {
      step = a * 5 * SuperSpeedup(GameDifficulty(kernel_));
    } else if (HasKind(kKindSlowed)) {
      step = a / 5;
    } else {
      step = a * ObjectTuning().currentSpeedFactor;
    }
    double v = GetDGCSpeed() + step;
    kernel_->OnCheckVelocity(v, this, 4);
    speed_ = ToRaw(v);
  } else {
    if (speed_ == maxSpeed_) return;
    speed_ = ToRaw(std::min(GetDGCSpeed() + a * ObjectTuning().currentSpeedFactor, GetDGCMaxSpeed()));
  }
  SetDGCVelocityX(FineCos(direction_) * DGCA * GetDGCSpeed());
  SetDGCVelocityY(FineSin(direction_) * DGCB * GetDGCSpeed());
}

void TGPObject::Decelerate() {
  if (speed_ == minSpeed_) return;
  speed_ = ToRaw(std::max(GetDGCSpeed() - GetAcceleration(), GetDGCMinSpeed()));
  SetDGCVelocityX(FineCos(direction_) * DGCA * GetDGCSpeed());
  SetDGCVelocityY(FineSin(direction_) * DGCB * GetDGCSpeed());
}

void TGPObject::StepX() {
  x_.AddRaw(velX_);
  mapColumn_ = DivTrunc(GetX(), 64);
}

void TGPObject::StepY() {
  oldY_ = TFixed::FromInt(GetY());
  y_.AddRaw(velY_);
  mapRow_ = DivTrunc(GetY(), 64);
}

void TGPObject::UndoStepX() {
  x_.AddRaw(-velX_);
  mapColumn_ = DivTrunc(GetX(), 64);
}

void TGPObject::UndoStepY() {
  oldY_ = TFixed::FromInt(GetY());
  y_.AddRaw(-velY_);
  mapRow_ = DivTrunc(GetY(), 64);
}

// ---------------------------------------------------------------- the tick

void TGPObject::Move(uint8_t flag, const TRect& rect, TListStructure* list) {
  TGPStructure::Move(flag, rect, list);
  currentFrame_ = SelectFrame();
  ++steps;
  if (lifetime >= 1 && lifetime <= 65534) {
    --lifetime;
  } else if (lifetime == 0) {
    SetKilled(true);
  }
  // A killed object is back in its pool: its order must not run any more.
  if (killed_) return;
  if (order_ != nullptr && order_->routine != nullptr) order_->routine(*this, flag, rect, list);
  if (OnGPMove) OnGPMove(this);
}

void TGPObject::SetVibration(int code, int32_t value) {
  switch (code) {
    case 1: doubleA = value; return;
    case 2: SetX(value); return;
    case 3: SetY(value); return;
    case 4: heldOffsetX = value; return;
    case 5: heldOffsetY = value; return;
    case 6: SetAlive(value != 0); return;
    case 7: extraValue = value / 100.0; return;
    default: TGPMoveSprite::SetVibration(code, value); return;
  }
}

// ---------------------------------------------------------------- life and scripts

void TGPObject::RunSection(TScriptSection section) {
  if (script_ && script_->HasSection(section)) script_->RunSection(section);
}

void TGPObject::SetKilled(bool b) {
  if (b == killed_) return;
  killed_ = b;
  if (!b) return;
  RunOnCarrion();
  if (kernel_ != nullptr) kernel_->ReleaseObject(kPoolObject, this);
}

void TGPObject::SetAlive(bool b) {
  if (b == alive_) return;
  alive_ = b;
  if (b) {
    RunOnVisible();
  } else if (kernel_ != nullptr) {
    kernel_->ReleaseObject(kPoolObject, this);
  }
}

// ---------------------------------------------------------------- attaching and drawing

bool TGPObject::AttachTo(TGPStructure* target, int mode) {
  TGPMoveSprite::AttachTo(target, mode);
  if (mode != 3 || target == nullptr || dynamic_cast<TGPKernel*>(target) != nullptr) return true;
  const TGPMap* map = TGPMap::Of(kernel_);
  const int h = map != nullptr ? map->StartOriginX() : 0;
  int tx, ty, thw, thh;
  if (auto* asMap = dynamic_cast<TGPMap*>(target)) {
    tx = ty = asMap->StartOriginX();
    thw = asMap->ViewSize().x / 2;
    thh = asMap->ViewSize().y / 2;
  } else if (auto* sprite = dynamic_cast<TGPSprite*>(target)) {
    tx = sprite->GetX();
    ty = sprite->GetY();
    thw = target->HalfWidth();
    thh = target->HalfHeight();
  } else {
    return true;
  }
  SetVibration(2, tx + HalfWidth() - thw - h);
  SetVibration(3, ty + HalfHeight() - thh - h);
  return true;
}

void TGPObject::Draw() {
  if (HasKind(kKindHidden)) return;
  const TGPMap* map = TGPMap::Of(kernel_);
  const TPoint origin = map != nullptr ? map->DrawOrigin() : TPoint{};
  const TOneSlide* slide = CurrentSlide();
  int x, y;
  if (slide != nullptr && (slide->IDCondition == 1 || slide->IDCondition == 3)) {
    x = GetX() + collision.Width() / 2 - origin.x - patternWidth_ / 2;
    y = GetY() + collision.Height() / 2 - origin.y - patternHeight_ / 2;
  } else {
    x = GetX() - origin.x;
    y = GetY() - origin.y;
  }
  TPoint offset{vibration_.offsetX, vibration_.offsetY};
  if (HasKind(kKindHeld) && owner_ != nullptr && dynamic_cast<TGPObject*>(owner_) != nullptr) {
    offset = TPoint{owner_->Vibration().offsetX, owner_->Vibration().offsetY};
  }
  TGPNation* nation = HomeNation();
  IImageRegistry* images = nation != nullptr ? nation->Images() : nullptr;
  if (imageItem_ == nullptr && images != nullptr && current_ != nullptr) imageItem_ = images->Find(current_);
  if (imageItem_ == nullptr) return;
  auto drawLayer = [this](int layer) {
    if (!attached_) return;
    attached_->Walk([this, layer](TGPStructure* s) {
      auto* effect = dynamic_cast<IAttachedEffect*>(s);
      if (effect != nullptr && effect->Layer() == layer) effect->DrawFor(*this);
    });
  };
  drawLayer(0);
  images->DrawFrame(imageItem_, SelectFrame(), x + offset.x, y + offset.y);
  if (kernel_ != nullptr && (kernel_->options & kOptionObjectHoverCursor) != 0) {
    const int mx = kernel_->MouseX(), my = kernel_->MouseY();
    if (mx >= x && mx <= x + patternWidth_ && my >= y && my <= y + patternHeight_) {
      if (auto* mouse = dynamic_cast<TGPMouse*>(kernel_->Mouse())) {
        mouse->SetCursorTarget(2, this);
      } else {
        kernel_->SetCursorKind(2);
      }
    }
  }
  for (size_t i = 0; i < held_.size(); ++i) held_[i]->Draw();
  drawLayer(1);
}

}  // namespace gp
