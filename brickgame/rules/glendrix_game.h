#pragma once
// The game's rules in one piece for the main form: the shared session, the level flow, the
// rules of play, the bonus and the HUD builder, bound to the kernel's events by Bind().
#include "brickgame/hud/hud_builder.h"
#include "brickgame/rules/bonus.h"
#include "brickgame/rules/game_host.h"
#include "brickgame/rules/game_rules.h"
#include "brickgame/rules/game_session.h"
#include "brickgame/rules/level_flow.h"

namespace gp {
class TGPKernel;
}

namespace glendrix {

class TGlendrixGame {
 public:
  TGlendrixGame(gp::TGPKernel& kernel, IGameHost& host);
  TGlendrixGame(const TGlendrixGame&) = delete;
  TGlendrixGame& operator=(const TGlendrixGame&) = delete;

  // Binds OnGPCreateGames, OnDestroyGames, OnGPNextLevel, OnGPLastLevel, OnGPNewLife, OnGPEndLife,
  // OnGPSortNation, OnGPMove, OnCheckVelocity and OnCondition (OnPUSH is bound by each level).
  // The HUD of a set that leaves a panel empty raises EHudError out of TGPKernel::DoCreateGames.
  void Bind();

  TGameSession& Session() { return session_; }
  TLevelFlow& Flow() { return flow_; }
  TGameRules& Rules() { return rules_; }
  TBonusRules& Bonus() { return bonus_; }

 private:
  TGameSession session_;
  TBonusRules bonus_;
  TGameRules rules_;
  TLevelFlow flow_;
  THudBuilder hud_;
};

}  // namespace glendrix
