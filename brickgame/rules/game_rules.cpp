#include "brickgame/rules/game_rules.h"

#include <algorithm>
#include <cmath>

#include "brickgame/rules/bonus.h"
#include "brickgame/rules/rule_flags.h"
#include "engine/behaviour/shared_behaviour.h"
#include "engine/core/game_data.h"
#include "engine/data/animation.h"
#include "engine/effects/phantom.h"
#include "engine/effects/phantom_pool.h"
#include "engine/kernel/kernel.h"
#include "engine/objects/class_groups.h"
#include "engine/objects/game_object.h"
#include "engine/objects/kind_flags.h"
#include "engine/objects/prize_tables.h"
#include "engine/util/geometry.h"
#include "engine/util/random.h"
#include "engine/world/map.h"
#include "engine/world/nation.h"

namespace glendrix {

using gp::TGPObject;
using gp::TGPStructure;

namespace {

constexpr int kSpawnPeriod = 100;
constexpr int kLevelCheckPeriod = 50;
constexpr int kOthersLimit = 10;

bool IsRulesBall(int c) { return (c >= 62 && c <= 67) || c == 69; }
bool IsAttachmentClass(int c) { return (c >= 4 && c <= 10) || c == 70; }
bool Overlap(const gp::TRect& a, const gp::TRect& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}
bool IsHunterClass(int c) { return (c >= 32 && c <= 41) || c == 68 || (c >= 100 && c <= 111); }

// A phantom of the class placed at (x, y) on the map.
TGPStructure* PlacePhantom(gp::TGPKernel& kernel, TGPStructure* owner, int classId, int x, int y,
                           const gp::reflect::ClassInfo* phantomClass = nullptr) {
  TGPStructure* phantom = nullptr;
  if (auto* pool = dynamic_cast<gp::TStackPhantom*>(kernel.Pool(gp::kPoolPhantom)); pool != nullptr && phantomClass) {
    phantom = pool->Take(owner, classId, phantomClass);
  } else {
    phantom = kernel.NewObject(gp::kPoolPhantom, owner, classId, true);
  }
  if (phantom == nullptr) return nullptr;
  phantom->SetVibration(2, x);
  phantom->SetVibration(3, y);
  return phantom;
}

}  // namespace

int NationKeyOfClass(int c) {
  if (gp::IsBrickClass(c)) return gp::kNationBricks;
  if (gp::IsPrizeClass(c)) return gp::kNationPrizes;
  if (gp::IsWanderingClass(c)) return gp::kNationWanderers;
  if (c == 1 || c == 2) return gp::kNationPaddle;
  if (IsRulesBall(c)) return gp::kNationBalls;
  if (IsAttachmentClass(c)) return gp::kNationSpecial;
  if (c >= 157 && c <= 166) return gp::kNationOthers;
  return -1;
}

int TGameRules::Difficulty() const { return std::clamp(gp::GameDifficulty(&kernel_), 1, 3); }

void TGameRules::BindKernel() {
  kernel_.OnGPNewLife = [this](TGPStructure* s) { KernelNewLife(s); };
  kernel_.OnGPEndLife = [this](TGPStructure* s) { KernelEndLife(s); };
  kernel_.OnGPSortNation = [this](gp::TListNation& n) { KernelSortNation(n); };
  kernel_.OnGPMove = [this](TGPStructure* s) { KernelMove(s); };
  kernel_.OnCheckVelocity = [this](double& v, TGPStructure* s, int flag) { KernelCheckVelocity(v, s, flag); };
  kernel_.OnCondition = [this](TGPStructure* s, uint8_t state) { KernelCondition(s, state); };
}

void TGameRules::GiveUp(const char* what) {
  host_.LogException("KernelNewLife", std::string("The pool gave no ") + what);
  kernel_.SetState(gp::kStateLevelOver);
  if (endOfGame) endOfGame();
}

// ---------------------------------------------------------------- a new life

void TGameRules::KernelNewLife(TGPStructure* sender) {
  (void)sender;
  if (kernel_.State() != gp::kStateCountdown) return;
  kernel_.SetState(gp::kStatePlay);
  gp::INation* paddles = kernel_.GetNation(gp::kNationPaddle);
  gp::INation* balls = kernel_.GetNation(gp::kNationBalls);
  if (paddles == nullptr || balls == nullptr) return GiveUp("nation");
  auto* paddle = dynamic_cast<TGPObject*>(kernel_.NewObject(gp::kPoolObject, &paddles->AsStructure(), gp::kPaddleClass));
  if (paddle == nullptr) return GiveUp("paddle");
  paddle->SetY(session_.level.paddleHeight);
  paddle->RunOnBirth();
  auto* ball = dynamic_cast<TGPObject*>(kernel_.NewObject(gp::kPoolObject, &balls->AsStructure(), gp::kNormalBallClass));
  if (ball == nullptr) return GiveUp("ball");
  ball->RunOnBirth();
  paddle->SetDGCDirection(64);
  if (auto* nation = dynamic_cast<gp::TGPNation*>(balls)) {
    for (TGPObject* b : nation->Objects().Raw()) b->SetKind(-static_cast<int32_t>(kBit23));
  }
  ball->SetOwner(paddle);
  ball->SetFrame(0);
  ball->SetKind(static_cast<int32_t>(kBit21));
  paddle->SelectAnimation(1);
  kernel_.PointCursorAt(paddle);
  ball->SelectAnimation(1);
  ball->RunOnReduceVelocity();
}

// ---------------------------------------------------------------- the held ball

void TGameRules::ObjectMove(TGPStructure* sender) {
  auto* ball = dynamic_cast<TGPObject*>(sender);
  if (ball == nullptr || !IsRulesBall(ball->ClassId())) return;
  if (ball->AnimationCondition() == 1 || !ball->HasKind(kBit20 | kBit21)) return;
  auto* holder = dynamic_cast<TGPObject*>(ball->Owner());
  if (holder == nullptr) return;
  const double left = holder->collision.left;
  const double right = holder->collision.right;
  double& o = ball->heldOffsetX;
  double base = holder->GetX();
  const int32_t vx = holder->RawVelocityX();
  if (vx == 0 || holder->HasKind(kBit3)) {
    if (holder->HasKind(kBit3)) base += left;
  } else {
    const double e = (right - left) / 35.0;
    const double hx = holder->GetX();
    if (vx > 0) {
      o = hx + right > hx + o + e + ball->PatternWidth() ? o + e : right - ball->PatternWidth();
    } else {
      o = hx + left >= hx + o - e ? left : o - e;
    }
  }
  ball->SetX(static_cast<int32_t>(gp::RoundEven(base + o)));
  ball->SetY(static_cast<int32_t>(gp::RoundEven(holder->GetY() + ball->heldOffsetY)));
}

// ---------------------------------------------------------------- the per-step checks

void TGameRules::KernelMove(TGPStructure* sender) {
  (void)sender;
  if (kernel_.State() != gp::kStatePlay) return;
  TRuleCounters& c = session_.counters;
  // Wanderers appear.
  gp::TGPNation* wanderers = gp::FindNation(&kernel_, gp::kNationWanderers);
  if (!gp::TGPSprite::MirrorSwitch() && wanderers != nullptr && wanderers->CanAddObject()) {
    if (c.spawn < kSpawnPeriod) {
      ++c.spawn;
    } else {
      c.spawn = 0;
      if (gp::Random(1000) < session_.level.spawnChance) {
        const int cls = gp::PickSpawnClass(gp::Random(1000));
        if (cls != -1) {
          if (auto* o = dynamic_cast<TGPObject*>(kernel_.NewObject(gp::kPoolObject, wanderers, cls))) {
            const gp::TPoint field = gp::MapPixels(&kernel_);
            o->SetX(gp::Random(field.x - o->PatternWidth()) + 2);
            o->SetY(gp::Random(session_.level.paddleHeight - o->PatternHeight() - 140) + 2);
            o->RunOnBirth();
            o->SelectAnimation(1);
            if (o->Vibration().mode != 0) o->SetVibration(111, 1);
            gp::RegisterInMap(*o, false);
          }
        }
      }
    }
  }
  // The bottom wall runs out.
  if (gp::MapHasKind(&kernel_, gp::kKindBottomWall)) {
    int& wall = gp::BehaviourState().bottomWallCounter;
    if (wall < session_.level.bottomWallDuration) {
      ++wall;
    } else if (kernel_.Map() != nullptr) {
      kernel_.Map()->AsStructure().SetKind(-gp::kKindBottomWall);
    }
  }
  // The level is cleared.
  if (c.levelCheck < kLevelCheckPeriod) {
    ++c.levelCheck;
  } else {
    c.levelCheck = 0;
    bool left = true;
    try {
      left = HasBricksLeft(nullptr);
    } catch (const std::exception&) {
    }
    if (!left) LevelCleared();
  }
  if (VariableValue(kernel_.Variables().refs.fd_Life) <= 0) {
    BallLost();
    return;
  }
  // A held ball leaves by itself after a while.
  TGPObject* paddle = gp::KernelPaddle(&kernel_);
  if (paddle != nullptr && paddle->HasKind(kBit22) && !paddle->HasKind(kBit3)) {
    if (c.autoLaunch < 520 - 50 * Difficulty() + 50) {
      ++c.autoLaunch;
    } else {
      c.autoLaunch = 0;
      paddle->FireAndLaunch(true);
    }
  }
}

// ---------------------------------------------------------------- hits

void TGameRules::ObjectEndVibration(TGPStructure* sender) {
  auto* object = dynamic_cast<TGPObject*>(sender);
  if (object == nullptr || object->Killed()) return;
  const gp::TRecordedHit& hit = object->LastHit();
  const bool hasHitter = hit.recorded && hit.classId != -1;
  int64_t d = hasHitter && hit.hasDescription ? hit.minDamage : 1;
  const int cls = object->ClassId();
  if (hasHitter && hit.classId != kNoPrizeHitter && object->toughness != gp::kSolidToughness &&
      gp::IsBrickClass(cls) && !gp::TGPSprite::MirrorSwitch()) {
    if (gp::Random(1000) <= session_.level.prizeChance) {
      const int prize = gp::PickPrizeClass(object, gp::Random(1000), true);
      object->DropPrizes({prize}, {gp::kPoolObject});
    }
  }
  if (hasHitter && IsRulesBall(hit.classId)) d *= hit.frameRow + 1;
  if (cls == 3) {
    if (object->AnimationCondition() != 3) object->SelectAnimation(3);
    return;
  }
  if (gp::IsBrickClass(cls)) {
    if (object->toughness != gp::kSolidToughness) {
      if (object->toughness - d <= 0) {
        object->SetKilled(true);
        return;
      }
      object->toughness -= static_cast<int>(d);
      const gp::TGPGeneralObject* g = object->General();
      // A description with Rotate set keeps its frame whatever the strength.
      if (g == nullptr || g->Rotate == 0) {
        const gp::TOneSlide* slide = object->CurrentSlide();
        const int frames = slide != nullptr ? slide->LinesWidth : 0;
        const int64_t frame = object->frameRow - d;
        object->SetFrame(frame < 0 ? frames - 1 : static_cast<int>(frame));
      }
    }
    if (hasHitter && hit.classId == gp::kPiercingShotClass) object->SetKilled(true);
    return;
  }
  if (IsHunterClass(cls)) {
    if (hasHitter && (hit.classId == gp::kExplodingBallClass || hit.classId == gp::kPiercingBallClass)) {
      object->toughness = 0;
    }
    if (object->toughness - d > 0) {
      object->toughness -= static_cast<int>(d);
      return;
    }
    if (hasHitter && IsRulesBall(hit.classId)) {
      ++session_.stats.wanderersByBalls;
      ++session_.stats.byBallsThisLevel;
    } else {
      ++session_.stats.otherwiseThisLevel;
    }
    object->SetKilled(true);
  }
}

void TGameRules::ObjectVibrationStep(TGPStructure* sender, uint8_t active, gp::TVibrationTail& tail, int32_t value) {
  uint8_t& hits = tail[0];
  if ((value & 0xFF) == 0) {
    hits = 0;
    return;
  }
  if (active == 0) return;
  if (hits < 255) ++hits;
  auto* object = dynamic_cast<TGPObject*>(sender);
  if (hits > kMaxHitsWhileVibrating && object != nullptr && !gp::IsFixedBrickClass(object->ClassId())) {
    hits = 0;
    object->SetKilled(true);
  }
}

// ---------------------------------------------------------------- the level cleared

void TGameRules::KernelPush(TGPStructure* structure) {
  auto* object = dynamic_cast<TGPObject*>(structure);
  if (object == nullptr || !gp::IsBrickClass(object->ClassId())) return;
  if (!HasBricksLeft(object)) LevelCleared();
}

bool TGameRules::HasBricksLeft(const TGPStructure* except) const {
  gp::TGPNation* bricks = gp::FindNation(&kernel_, gp::kNationBricks);
  if (bricks == nullptr) return false;
  for (TGPObject* o : bricks->Objects().Raw()) {
    if (o != except && !o->Killed() && gp::IsBrickClass(o->ClassId()) && o->toughness < gp::kSolidToughness) {
      return true;
    }
  }
  return false;
}

void TGameRules::LevelCleared() {
  if (session_.levelClearedLatch) return;
  session_.levelClearedLatch = true;
  session_.stats.cleanSheet = IsCleanSheet();
  kernel_.CommandLine().PostEndLevel();
  kernel_.CommandLine().PostNextLevel();
}

bool TGameRules::IsCleanSheet() const {
  if (gp::TGPNation* bricks = gp::FindNation(&kernel_, gp::kNationBricks)) {
    for (TGPObject* o : bricks->Objects().Raw()) {
      if (!gp::IsFixedBrickClass(o->ClassId())) return false;
    }
  }
  gp::TGPNation* wanderers = gp::FindNation(&kernel_, gp::kNationWanderers);
  return wanderers == nullptr || wanderers->Objects().Count() == 0;
}

// ---------------------------------------------------------------- a lost ball

void TGameRules::BallLost() {
  session_.stats.levelsWithoutLoss = 0;
  gp::TGPSprite::SetMirrorSwitch(false);
  gp::AddToVariable(kernel_.Variables().refs.fd_Life, -1);
  if (TGPObject* paddle = gp::KernelPaddle(&kernel_)) {
    paddle->RunOnEnlargeVelocity();
    paddle->SetKind(-static_cast<int32_t>(kBit22));
    paddle->SetKind(-static_cast<int32_t>(kBit23));
    if (TGPStructure* blast = PlacePhantom(kernel_, kernel_.Map() ? &kernel_.Map()->AsStructure() : &kernel_,
                                           kLostPaddlePhantom, 0, 0)) {
      blast->SetVibration(2, paddle->GetX() + paddle->HalfWidth() - blast->HalfWidth());
      blast->SetVibration(3, paddle->GetY() - blast->HalfHeight());
      blast->SetVibration(6, 1);
    }
    paddle->Clear();
    paddle->ForgetHeld();
    if (gp::TGPNation* balls = gp::FindNation(&kernel_, gp::kNationBalls)) balls->Clear();
    kernel_.SetState(gp::kStateCountdown);
    kernel_.SetCountdown(kLostBallCountdown);
    paddle->SetKilled(true);
  }
  gp::BehaviourState().ballReturned = true;
  gp::TrySetValue(kernel_.Variables().refs.fd_Count_1, 0);
  if (VariableValue(kernel_.Variables().refs.fd_Life) <= 0) {
    kernel_.SetState(gp::kStateLevelOver);
    try {
      bonus_.CalculationOfBonus(VariableValue(kernel_.Variables().refs.fd_Level), true);
      if (endOfGame) endOfGame();
    } catch (const std::exception&) {
    }
  }
}

// ---------------------------------------------------------------- nations and speeds

void TGameRules::KernelSortNation(gp::TListNation& nations) {
  std::vector<gp::INation*>& list = nations.Raw();
  for (gp::INation* n : list) {
    auto* nation = dynamic_cast<gp::TGPNation*>(n);
    if (nation == nullptr || nation->Objects().Count() == 0) continue;
    const int key = NationKeyOfClass(nation->Objects().Raw().front()->ClassId());
    if (key < 0) continue;
    nation->SetKey(key);
    if (key == gp::kNationOthers) nation->SetObjectLimit(kOthersLimit);
  }
  std::stable_sort(list.begin(), list.end(),
                   [](gp::INation* a, gp::INation* b) { return a->AsStructure().Key() < b->AsStructure().Key(); });
}

void TGameRules::KernelCheckVelocity(double& value, TGPStructure* sender, int flag) {
  auto* object = dynamic_cast<TGPObject*>(sender);
  if (object == nullptr) return;
  const int cls = object->ClassId();
  const double boost = object->HasKind(kBit15) ? gp::SuperSpeedup(Difficulty()) : 1.0;
  double limit;
  if (cls == gp::kPaddleClass) {
    const gp::TOrder* order = object->CurrentOrder();
    if (order != nullptr && order->kind == 2 && gp::BehaviourState().mouseControl && flag == 0) return;
    if (object->HasKind(kBit15)) {
      limit = object->GetDGCMaxSpeed() * gp::SuperSpeedup(Difficulty());
    } else if (object->HasKind(kBit9)) {
      limit = object->GetDGCMaxSpeed() / 1.5;
    } else if (object->HasKind(kBit10)) {
      limit = object->GetDGCMaxSpeed() * 2;
    } else {
      limit = session_.maxSpeed;
    }
  } else if (IsRulesBall(cls)) {
    limit = session_.ballSpeed * boost;
  } else {
    limit = object->GetDGCMaxSpeed() * boost;
  }
  if (std::fabs(value) > limit) value = value * limit / std::fabs(value);
}

// ---------------------------------------------------------------- the bottom wall and effects

void TGameRules::MapSetKind(TGPStructure* map, int32_t value) {
  if (map == nullptr) return;
  if (value < 1) {
    // The wall's phantoms, wherever their owner keeps them.
    std::vector<TGPStructure*> wall;
    for (TGPStructure* holder : {map, static_cast<TGPStructure*>(&kernel_)}) {
      for (int i = 0; i < holder->GetChildCount(); ++i) {
        TGPStructure* child = holder->GetChild(i);
        if (child->ClassId() == kWallPhantom && child->PoolKind() == gp::kPoolPhantom) wall.push_back(child);
      }
    }
    for (TGPStructure* p : wall) kernel_.ReleaseObject(gp::kPoolPhantom, p);
    return;
  }
  if (value != gp::kKindBottomWall || map->HasKind(gp::kKindBottomWall)) return;
  const int duration = session_.level.bottomWallDuration;
  const auto* moving = &gp::TGPPhantomMove::StaticClass();
  TGPStructure* first = PlacePhantom(kernel_, &kernel_, kWallPhantom, 0, 450 + gp::Random(10), moving);
  if (first == nullptr) return;
  first->SetVibration(6, 1);
  first->SetVibration(7, duration - duration / 5);
  const int width = first->PatternWidth();
  if (width <= 0) return;
  for (int i = 1; i <= 500 / width; ++i) {
    TGPStructure* p = PlacePhantom(kernel_, &kernel_, kWallPhantom, i * width, 450 + gp::Random(10), moving);
    if (p == nullptr) break;
    p->SetVibration(6, 1);
    int life = duration - gp::Random(duration / 10);
    if (life == duration) life = duration / 2;
    p->SetVibration(7, life);
  }
}

void TGameRules::OnSort_Effect_Rocet(TGPStructure* child, gp::TListStructure* list) {
  (void)child;
  if (list == nullptr) return;
  auto key = [](const TGPStructure* s) {
    switch (s->ClassId()) {
      case 7: return 0;
      case 9: return 1;
      case 8: return 2;
      case 4: return 3;
      default: return 10;
    }
  };
  for (TGPStructure* s : list->Raw()) s->SetKey(key(s));
  std::stable_sort(list->Raw().begin(), list->Raw().end(),
                   [](const TGPStructure* a, const TGPStructure* b) { return a->Key() < b->Key(); });
}

void TGameRules::ObjectSplinter(TGPStructure* sender, TGPStructure* dest, const std::vector<int>& kinds,
                                const std::vector<int>& classes) {
  auto* object = dynamic_cast<TGPObject*>(dest);
  if (object == nullptr || sender == nullptr) return;
  if (TGPStructure* flash = PlacePhantom(kernel_, kernel_.Map() ? &kernel_.Map()->AsStructure() : &kernel_,
                                         kSplitFlashPhantom, 0, 0)) {
    flash->SetVibration(2, object->GetX() - flash->HalfWidth());
    flash->SetVibration(3, object->GetY() - flash->PatternHeight());
    flash->SetVibration(6, 1);
    flash->SetVibration(7, 16);
  }
  sender->SetKind(static_cast<int32_t>(kBit14));
  const int n = static_cast<int>(std::min(kinds.size(), classes.size())) - 1;
  if (n < 0) return;
  const int step = n > 0 ? 100 / n : 100;
  for (int i = 0; i <= n; ++i) {
    if (classes[i] == -1 || kinds[i] != gp::kPoolObject) continue;
    gp::INation* home = object->Nation();
    auto* piece = dynamic_cast<TGPObject*>(
        kernel_.NewObject(gp::kPoolObject, home != nullptr ? &home->AsStructure() : sender, classes[i]));
    if (piece == nullptr) continue;
    piece->SetFrame(object->frameRow);
    piece->SetX(object->GetX() + object->HalfWidth() - piece->HalfWidth());
    piece->SetY(object->GetY() + object->PatternHeight() + 2);
    piece->SetKind(static_cast<int32_t>(kBit14));
    piece->SetDGCDirection(i * step + 140);
    piece->effectLimit = 50;
    piece->effectTicks = 0;
    piece->SetDGCSpeed(object->GetDGCSpeed() - gp::RandomSigned(5, 10));
    // Not the routines' shared list: the ball routine that split may still be using it.
    gp::TListGPObject near;
    gp::TGPMap* map = gp::TGPMap::Of(&kernel_);
    if (map == nullptr) continue;
    map->RegisterObject(&near, piece);
    const gp::TRect bounds = piece->GetBounds();
    for (TGPObject* other : near.Raw()) {
      const int oc = other->ClassId();
      if (IsRulesBall(oc) || gp::IsFixedBrickClass(oc)) continue;
      const gp::TRect ob = other->GetBounds();
      if (!Overlap(bounds, ob)) continue;
      if (gp::DirectionBetweenRects(bounds, ob, ob, 0, false) == -1) {
        piece->SetKilled(true);
        break;
      }
    }
  }
}

}  // namespace glendrix
