#pragma once
// Ranks and medals after every finished level, extra lives, and putting a stored player back
// into the game variables.
#include <array>
#include <cstdint>

#include "brickgame/rules/game_host.h"
#include "brickgame/rules/game_session.h"

namespace gp {
class TGPKernel;
}

namespace glendrix {

inline constexpr int kMedalCount = 10;
inline constexpr int kHighestRank = 19;
// The medal that a rank step past the highest rank gives.
inline constexpr int kMedalBetterThanBest = 10;
// The in-game message and picture of an extra life.
inline constexpr int kExtraLifeMessage = 27;
// The empty mark of the player record's prize and medal arrays.
inline constexpr uint8_t kEmptyMark = 30;

// Image names of the medals 1-10 and the ranks 1-19.
const char* MedalImage(int medal);
const char* RankImage(int rank);

// What a stored player brings back into play.
struct TPlayerInfo {
  int32_t score = 0;
  int32_t level = 0;
  int32_t lives = 0;
  int32_t difficulty = 1;
  int32_t rank = 1;
  std::array<uint8_t, 11> prizes{};
  std::array<uint8_t, 11> medals{};
};

class TBonusRules {
 public:
  TBonusRules(gp::TGPKernel& kernel, TGameSession& session, IGameHost& host)
      : kernel_(kernel), session_(session), host_(host) {}

  // After level `level` was finished: a rank step or the first medal earned; a medal already
  // held gives an extra life. True when something was given. `quiet` shows no messages.
  bool CalculationOfBonus(int level, bool quiet);
  // One more life, counted for the medal of lives; message 27 unless quiet.
  void AwardExtraLife(bool quiet = false);
  void SetUserInfo(const TPlayerInfo& info);

  bool HoldsMedal(int medal) const;
  int Rank() const;

 private:
  // Gives medal n, or an extra life when it is held already.
  void GiveMedal(int medal, bool quiet);
  void RankStep(int level, int64_t score, bool quiet);

  gp::TGPKernel& kernel_;
  TGameSession& session_;
  IGameHost& host_;
};

}  // namespace glendrix
