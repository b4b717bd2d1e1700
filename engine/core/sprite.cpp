#include "engine/core/sprite.h"

#include "engine/data/animation.h"
#include "engine/kernel/kernel.h"
#include "engine/util/random.h"

namespace gp {
namespace {

bool g_mirror = false;

struct AnimationTiming {
  bool known = false;
  uint8_t hTicksPerChange = 0;
  int32_t linesHeight = 0;
  bool randomStart = false;
};

AnimationTiming TimingOf(reflect::TComponent* d) {
  AnimationTiming t;
  if (auto* slide = dynamic_cast<TOneSlide*>(d)) {
    t = {true, slide->HTicksPerChange, slide->LinesHeight, slide->StyleHTicks == TStyleHTicks::sh_RandomAnimation};
  } else if (auto* cursor = dynamic_cast<TOneCursor*>(d)) {
    t = {true, cursor->HTicksPerChange, cursor->LinesHeight, false};
  } else if (auto* effect = dynamic_cast<TOneEffects*>(d)) {
    t = {true, effect->HTicksPerChange, effect->LinesHeight, false};
  }
  return t;
}

}  // namespace

const reflect::ClassInfo& TGPSprite::StaticClass() {
  static const reflect::ClassInfo info = reflect::ClassBuilder<TGPSprite>("TGPSprite", &TGPStructure::StaticClass()).Build();
  return info;
}

const reflect::ClassInfo& TGPMoveSprite::StaticClass() {
  static const reflect::ClassInfo info =
      reflect::ClassBuilder<TGPMoveSprite>("TGPMoveSprite", &TGPSprite::StaticClass()).Build();
  return info;
}

void TGPSprite::SetMirrorSwitch(bool on) { g_mirror = on; }
bool TGPSprite::MirrorSwitch() { return g_mirror; }

TGPSprite::TGPSprite(TGPStructure* owner, int classId) : TGPStructure(owner, classId) {
  drawable_ = 1;
  classId_ = classId;
  frame_ = 0;
  const int amplitudeX = 3 + Random(5);
  const int amplitudeY = 3 + Random(5);
  MakeVibration(0, 0, amplitudeX, vibration_, 3, 0, 0.8, 0.8, amplitudeY);
  visible_ = true;
}

TGPSprite::~TGPSprite() { imageItem_ = nullptr; }

void TGPSprite::SetIDClass(int id) {
  if (id != classId_) classId_ = id;
}

void TGPSprite::SetAnimation(reflect::TComponent* description) {
  if (description == nullptr || description == current_) return;
  current_ = description;
  const AnimationTiming t = TimingOf(description);
  rollTick_ = t.hTicksPerChange;
  if (t.randomStart) frame_ = Random(t.linesHeight - 1);
  if (frame_ >= t.linesHeight) frame_ = 0;
}

void TGPSprite::SelectAnimation(int n) {
  if (animationSet_ != nullptr && n >= 1 && n <= kSlidesPerObject) {
    SetAnimation(&animationSet_->slides[static_cast<size_t>(n - 1)]);
  }
  if (current_ == nullptr) drawable_ = 0;
}

bool TGPSprite::AttachTo(TGPStructure* target, int mode) {
  (void)target;
  attachMode_ = mode;
  return false;
}

void TGPSprite::UpdateScreenPosition() {
  IGameMap* map = kernel_ != nullptr ? kernel_->Map() : nullptr;
  const TPoint origin = map != nullptr ? map->DrawOrigin() : TPoint{};
  const TPoint view = map != nullptr ? map->ViewSize() : TPoint{};
  const TPoint size = map != nullptr ? map->PixelSize() : TPoint{};
  auto axis = [](int pos, int org, int viewLength, int mapLength) {
    int screen = pos - org;
    if (screen > viewLength && org < 0) {
      screen = pos - mapLength - org;
    } else if (screen < 0 && -screen > viewLength) {
      screen = mapLength + pos - org;
    }
    return screen;
  };
  screenX_ = axis(GetX(), origin.x, view.x, size.x);
  screenY_ = axis(GetY(), origin.y, view.y, size.y);
}

void TGPSprite::SetX(int32_t x) {
  x_ = TFixed::FromInt(x);
  mapColumn_ = DivTrunc(x, 64);
}

int32_t TGPSprite::GetY() const {
  const int32_t y = y_.Rounded();
  return g_mirror ? kMirrorHeight - y : y;
}

void TGPSprite::SetY(int32_t y) {
  const TFixed newY = TFixed::FromInt(y);
  oldY_ = TFixed::FromInt(CheckSmallint(GetY()));
  y_ = newY;
  mapRow_ = DivTrunc(y, 64);
}

TGPMoveSprite::TGPMoveSprite(TGPStructure* owner, int classId) : TGPSprite(owner, classId) {
  speedScaleX = 1.0;
  speedScaleY = 1.0;
}

}  // namespace gp
