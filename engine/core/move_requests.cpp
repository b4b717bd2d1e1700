#include "engine/core/move_requests.h"

#include "engine/core/shared_routines.h"
#include "engine/core/structure.h"
#include "engine/kernel/world.h"

namespace gp {

TAskMove& TListAskMove::NewRequest() {
  if (inUse_ >= static_cast<int>(records_.size())) records_.push_back(std::make_unique<TAskMove>());
  return *records_[static_cast<size_t>(inUse_++)];
}

void TListAskMove::PostMoveRequest(TGPStructure* mover, TGPStructure* other, const TRect& rect1,
                                   const TRect& rect2) {
  TAskMove& r = NewRequest();
  r.mover = mover;
  r.other = other;
  r.active = 1;
  r.first = rect1;
  r.second = rect2;
}

void TListAskMove::ResetRequests() {
  for (auto& r : records_) {
    r->mover.Reset();
    r->other.Reset();
    r->active = 0;
  }
  inUse_ = 0;
}

bool IsBallClass(int classId) { return (classId >= 62 && classId <= 67) || classId == 69; }

namespace {

IGameObject* ObjectOf(const THandle<TGPStructure>& h) { return dynamic_cast<IGameObject*>(h.Get()); }

// A request counts when it names two live objects, is active and whose other object is not the
// paddle (condition 4) — or is, for the second pass.
bool Counts(const TAskMove& r, bool paddlePass) {
  if (r.active == 0) return false;
  IGameObject* mover = ObjectOf(r.mover);
  IGameObject* other = ObjectOf(r.other);
  if (mover == nullptr || other == nullptr) return false;
  return (other->AnimationCondition() == 4) == paddlePass;
}

}  // namespace

void ResolveMoveRequests(TListAskMove& requests) {
  struct ResetAtEnd {
    TListAskMove& r;
    ~ResetAtEnd() { r.ResetRequests(); }
  } reset{requests};
  if (requests.InUse() == 0) return;
  TListStructure list;
  const int inUse = requests.InUse();
  const int all = requests.Capacity();

  for (int i = 0; i < inUse; ++i) {
    TAskMove& r = requests.Item(i);
    if (!Counts(r, false)) continue;
    IGameObject* mover = ObjectOf(r.mover);
    IGameObject* other = ObjectOf(r.other);
    TRect rect = other->GetBounds();
    list.Forget();
    list.Add(&other->AsStructure());
    for (int j = i + 1; j < all; ++j) {
      TAskMove& later = requests.Item(j);
      if (later.mover.Get() != r.mover.Get() || !Counts(later, false)) continue;
      IGameObject* struck = ObjectOf(later.other);
      rect = UnionRect(rect, struck->GetBounds());
      if (IsBallClass(mover->AsStructure().ClassId())) mover->Hit(struck, mover);
      later.active = 0;
    }
    // The routine may release objects: look the mover up again.
    if (IGameObject* still = ObjectOf(r.mover)) still->AsStructure().Move(1, rect, &list);
    list.Forget();
  }

  for (int i = 0; i < all; ++i) {
    TAskMove& r = requests.Item(i);
    if (!Counts(r, true)) continue;
    IGameObject* mover = ObjectOf(r.mover);
    IGameObject* other = ObjectOf(r.other);
    TGPStructure* moverS = &mover->AsStructure();
    TGPStructure* otherS = &other->AsStructure();
    list.Forget();
    list.Add(otherS);
    moverS->Move(1, other->GetBounds(), &list);
    list.Forget();
    if (IGameObject* o = ObjectOf(r.other)) {
      if (IGameObject* m = ObjectOf(r.mover)) {
        list.Add(moverS);
        o->AsStructure().Move(1, m->GetBounds(), &list);
        list.Forget();
      }
    }
    r.active = 0;
    for (int j = i + 1; j < all; ++j) {
      TAskMove& later = requests.Item(j);
      const TGPStructure* a = later.mover.Get();
      const TGPStructure* b = later.other.Get();
      if ((a == moverS && b == otherS) || (a == otherS && b == moverS)) later.active = 0;
    }
  }
}

}  // namespace gp
