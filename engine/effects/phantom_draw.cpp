// Where a phantom draws for its owner, and the drawing itself.
#include <cmath>

#include "engine/core/fine_tables.h"
#include "engine/core/shared_routines.h"
#include "engine/data/animation.h"
#include "engine/effects/phantom.h"
#include "engine/kernel/kernel.h"
#include "engine/objects/game_object.h"
#include "engine/world/mouse.h"

namespace gp {
namespace {

constexpr double kPi = 3.14159265358979323846;

TPoint ScrollOf(const TGPKernel* kernel) {
  const IGameMap* map = kernel != nullptr ? kernel->Map() : nullptr;
  return map != nullptr ? map->ScrollOrigin() : TPoint{};
}

}  // namespace

TOrbitOffset ExactOrbitOffset(double theta, double rx, double ry) {
  const double radians = theta * 2.0 * kPi / 256.0;
  const double s = std::sin(radians), c = std::cos(radians);
  return TOrbitOffset{rx * (s - c), -ry * (s + c)};
}

bool TGPPhantom::Place(TPoint& at) {
  const TPoint scroll = ScrollOf(kernel_);
  const int fw = patternWidth_, fh = patternHeight_;
  auto* hostSprite = dynamic_cast<TGPMoveSprite*>(owner_);
  if (positionMode == 1) {
    if (dynamic_cast<TGPKernel*>(owner_) != nullptr) {
      at = TPoint{GetX(), GetY()};
    } else if (auto* host = dynamic_cast<TGPObject*>(owner_)) {
      const int theta = static_cast<int>(std::trunc(angle)) + host->frameRow * host->frameStep - 32;
      at = OrbitOffset(theta, host->GetX() - scroll.x + (host->PatternWidth() / 2 - fw / 2),
                       host->GetY() - scroll.y + (host->PatternHeight() / 2 - fh / 2), radiusX, radiusY, 0, 0);
    } else {
      const TOrbitOffset o = ExactOrbitOffset(angle, radiusX, radiusY);
      at = TPoint{static_cast<int>(RoundEven(GetX() - scroll.x + fw / 2 + o.x)),
                  static_cast<int>(RoundEven(GetY() - scroll.y + fh / 2 + o.y))};
      angle += record_->fiReal;
    }
    return true;
  }
  switch (record_->StyleImposition) {
    case TStyleImposition::siNo:
      at = TPoint{GetX(), GetY()};
      return true;
    case TStyleImposition::siScaling:
      if (!AttachTo(owner_, attachMode_) && hostSprite != nullptr) {
        at = TPoint{hostSprite->GetX() + OffX - scroll.x, hostSprite->GetY() + OffY - scroll.y};
      } else {
        at = TPoint{GetX() - scroll.x, GetY() - scroll.y};
      }
      return true;
    case TStyleImposition::siStandart:
      at = TPoint{GetX() - scroll.x, GetY() - scroll.y};
      return true;
    case TStyleImposition::siOffset: {
      const TPoint host = hostSprite != nullptr ? TPoint{hostSprite->GetX(), hostSprite->GetY()} : TPoint{};
      const TPoint inset = hostSprite != nullptr ? TPoint{hostSprite->collision.left, hostSprite->collision.top} : TPoint{};
      at = TPoint{host.x + OffX + inset.x - scroll.x, host.y + OffY + inset.y - scroll.y};
      return true;
    }
  }
  return false;
}

bool TGPPhantomMove::Place(TPoint& at) {
  if (!TGPPhantom::Place(at)) return false;
  // A life of 0 has no span to slide over.
  if (life != 0) at.y += static_cast<int>(std::trunc(static_cast<double>(patternHeight_) * cycle_ / life));
  return true;
}

void TGPPhantom::DrawEffect(TGPStructure* target) {
  (void)target;  // a phantom always draws for its owner
  if (!visible_ || carrion_ || record_ == nullptr) return;
  IImageRegistry* images = kernel_ != nullptr ? kernel_->EffectsRegistry() : nullptr;
  if (images == nullptr) return;
  if (imageItem_ == nullptr) imageItem_ = images->Find(record_);
  if (imageItem_ == nullptr) return;
  const TPoint offset = owner_ != nullptr ? TPoint{owner_->Vibration().offsetX, owner_->Vibration().offsetY}
                                          : TPoint{vibration_.offsetX, vibration_.offsetY};
  TPoint at;
  if (!Place(at)) return;
  const int frame = NextFrame();
  if (frame < 0 || carrion_ || !visible_) return;  // no frame, or back in the pool
  const int x = offset.x + at.x, y = offset.y + at.y;
  try {
    images->DrawFrame(imageItem_, frame, x, y);
  } catch (...) {
    visible_ = false;
    throw;
  }
  if (record_->VisibleForCursor == 1 && kernel_ != nullptr &&
      PointInRect(TPoint{kernel_->MouseX(), kernel_->MouseY()}, TRect{x, y, x + patternWidth_, y + patternHeight_})) {
    if (auto* mouse = dynamic_cast<TGPMouse*>(kernel_->Mouse())) {
      mouse->SetCursorTarget(4, this);
    } else {
      kernel_->SetCursorKind(4);
    }
  }
}

}  // namespace gp
