#pragma once
// The rules of play on the kernel's, the map's and the objects' events: a new life, the held
// ball's slide on the paddle, the per-step checks (wanderers appearing, the bottom wall running
// out, the level found cleared, the automatic launch), what a hit does to bricks and wanderers,
// prize drops, the speed limits, a lost ball, the multi-ball split and the bottom wall's row of
// phantoms.
#include <cstdint>
#include <functional>
#include <vector>

#include "brickgame/rules/game_host.h"
#include "brickgame/rules/game_session.h"
#include "engine/core/structure.h"

namespace gp {
class TGPKernel;
class TGPObject;
class TListNation;
}  // namespace gp

namespace glendrix {

class TBonusRules;

// Phantom classes of the rules.
inline constexpr int kSplitFlashPhantom = 3;
inline constexpr int kLostPaddlePhantom = 12;
inline constexpr int kWallPhantom = 16;
// A hit by this class never drops a prize.
inline constexpr int kNoPrizeHitter = 57;
// Hits while still vibrating after which any brick but a fixed one breaks.
inline constexpr int kMaxHitsWhileVibrating = 10;

// The nation key of a class id, or -1 for classes that keep their nation's key.
int NationKeyOfClass(int classId);

class TGameRules {
 public:
  TGameRules(gp::TGPKernel& kernel, TGameSession& session, IGameHost& host, TBonusRules& bonus)
      : kernel_(kernel), session_(session), host_(host), bonus_(bonus) {}

  // Called when the last life is lost (the level flow's end of game).
  std::function<void()> endOfGame;

  // --- kernel events ---
  void KernelNewLife(gp::TGPStructure* sender);
  void KernelEndLife(gp::TGPStructure* sender) { (void)sender; BallLost(); }
  void KernelMove(gp::TGPStructure* sender);
  void KernelPush(gp::TGPStructure* structure);
  void KernelSortNation(gp::TListNation& nations);
  void KernelCheckVelocity(double& value, gp::TGPStructure* sender, int flag);
  void KernelCondition(gp::TGPStructure* sender, uint8_t state) { (void)sender, (void)state; }
  // --- map and object events ---
  void MapSetKind(gp::TGPStructure* map, int32_t value);
  void ObjectMove(gp::TGPStructure* sender);
  void ObjectEndVibration(gp::TGPStructure* sender);
  void ObjectVibrationStep(gp::TGPStructure* sender, uint8_t active, gp::TVibrationTail& tail, int32_t value);
  void ObjectSplinter(gp::TGPStructure* sender, gp::TGPStructure* object, const std::vector<int>& kinds,
                      const std::vector<int>& classes);
  static void OnSort_Effect_Rocet(gp::TGPStructure* child, gp::TListStructure* list);

  // --- rule routines ---
  void BallLost();
  // A brick that can still be broken, other than `except`, is left.
  bool HasBricksLeft(const gp::TGPStructure* except) const;
  void LevelCleared();
  bool IsCleanSheet() const;

  // Binds the handlers above to the kernel's events (OnPUSH is bound when a level starts).
  void BindKernel();

 private:
  // The pool refused an object the game cannot go on without.
  void GiveUp(const char* what);
  int Difficulty() const;

  gp::TGPKernel& kernel_;
  TGameSession& session_;
  IGameHost& host_;
  TBonusRules& bonus_;
};

}  // namespace glendrix
