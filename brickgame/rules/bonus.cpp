#include "brickgame/rules/bonus.h"

#include "engine/behaviour/shared_behaviour.h"
#include "engine/core/game_data.h"
#include "engine/kernel/kernel.h"

namespace glendrix {

using gp::TGPField;

namespace {

void AddMembers(TGPField* field, const std::array<uint8_t, 11>& bytes) {
  if (field == nullptr) return;
  field->ClearList();
  for (uint8_t b : bytes) {
    if (b != kEmptyMark) field->SetValue(static_cast<int32_t>(b));
  }
}

std::string RankText(int rank) { return "Rank=" + std::to_string(rank); }

}  // namespace

const char* MedalImage(int medal) {
  static const char* const names[kMedalCount] = {
      "Score_stealer", "Crafty_paddle", "Gilded_cannon-ball", "Fortunate_hunt", "Thirst_for_life",
      "Step_ahead",    "Famous_hunter", "Unique_fortune",     "Clean_sheet",    "Better_then_best"};
  return medal >= 1 && medal <= kMedalCount ? names[medal - 1] : "";
}

const char* RankImage(int rank) {
  static const char* const names[kHighestRank] = {
      "private",          "corporal",         "second_sergeant",   "sergeant",      "sergent-chief",
      "master_sergeant",  "second_lieutenant", "first_lieutenant", "captain",       "major",
      "lt_colonel",       "colonel",          "master_colonel",    "brigadier_general", "major_general",
      "general",          "general_of_the_rocket", "marshal",      "generalissimo"};
  return rank >= 1 && rank <= kHighestRank ? names[rank - 1] : "";
}

bool TBonusRules::HoldsMedal(int medal) const {
  return session_.medals != nullptr && medal >= 0 && medal < 256 &&
         session_.medals->Members().test(static_cast<size_t>(medal));
}

int TBonusRules::Rank() const { return VariableValue(session_.rank); }

void TBonusRules::AwardExtraLife(bool quiet) {
  gp::AddToVariable(kernel_.Variables().refs.fd_Life, 1);
  ++session_.stats.extraLives;
  if (!quiet) host_.ShowPanelMessage(kExtraLifeMessage, kExtraLifeMessage, {});
}

void TBonusRules::GiveMedal(int medal, bool quiet) {
  if (HoldsMedal(medal)) {
    AwardExtraLife(quiet);
    return;
  }
  if (session_.medals != nullptr) session_.medals->SetValue(medal);
  if (!quiet) host_.ShowMedalMessage(medal);
}

void TBonusRules::RankStep(int level, int64_t score, bool quiet) {
  const int m = Rank();
  if (m >= kHighestRank) {
    GiveMedal(kMedalBetterThanBest, quiet);
    return;
  }
  const TSetTuning& t = session_.tuning;
  int64_t target = m;
  if (t.averageFactor >= 1 && t.sizeLevel >= 1) {
    // Score x level can pass 32 bits in a long game.
    const int64_t average = score * VariableValue(kernel_.Variables().refs.fd_Level) / level;
    target = average / t.averageFactor + level / t.sizeLevel;
  }
  int64_t next;
  if (m >= target) {
    next = m + 1;
  } else if (target - m > 2) {
    next = m + 2;
  } else {
    next = target;
  }
  if (next < 1 || next > kHighestRank) {
    host_.LogException("CalculationOfBonus", RankText(static_cast<int>(next)));
  } else if (session_.rank != nullptr) {
    session_.rank->SetValue(static_cast<int32_t>(next));
  }
  if (!quiet) host_.ShowRankMessage(static_cast<int>(next));
}

bool TBonusRules::CalculationOfBonus(int level, bool quiet) {
  TStatistics& s = session_.stats;
  gp::TBehaviourState& behaviour = gp::BehaviourState();
  // Lives won with complete letter sets count towards the medal of lives.
  s.extraLives += behaviour.bonusLives;
  behaviour.bonusLives = 0;
  const int64_t score = VariableValue(kernel_.Variables().refs.fd_Count);
  bool awarded = false;
  const int sizeLevel = session_.tuning.sizeLevel;
  // A set without a usable level count per step has no rank steps.
  const bool rankStep = level >= 1 && sizeLevel >= 1 && (level + 1) % sizeLevel == 0;
  if (rankStep) {
    RankStep(level, score, quiet);
    awarded = true;
  } else if (level >= 1) {
    const TSetTuning& t = session_.tuning;
    const int bounces = behaviour.ballHitCounter;
    for (int medal : {1, 2, 4, 7, 5, 8, 6, 3, 9}) {
      bool pass = false;
      switch (medal) {
        case 1: pass = score - s.scoreAtPreviousBonus > t.ss; break;
        case 2: pass = s.levelsWithoutLoss >= t.ccp; if (pass) s.levelsWithoutLoss = 0; break;
        case 4: pass = s.byBallsThisLevel + s.otherwiseThisLevel >= t.fh; break;
        case 7: pass = s.wanderersByBalls > t.skb; if (pass) s.wanderersByBalls = 0; break;
        case 5: pass = s.extraLives >= t.tl; if (pass) s.extraLives = 0; break;
        case 8: pass = bounces >= 1 && bounces <= t.uf; break;
        case 6:
          // Reaching the level again gives nothing more.
          pass = VariableValue(kernel_.Variables().refs.fd_Level) >= t.sa && !HoldsMedal(6);
          break;
        case 3: pass = s.specialShotsThisLevel >= t.sgcb; break;
        case 9: pass = s.cleanSheet; break;
        default: break;
      }
      if (!pass) continue;
      GiveMedal(medal, quiet);
      awarded = true;
      break;
    }
  }
  s.scoreAtPreviousBonus = static_cast<int32_t>(score);
  ++s.levelsWithoutLoss;
  behaviour.ballHitCounter = 0;
  s.specialShotsThisLevel = 0;
  s.byBallsThisLevel = 0;
  s.otherwiseThisLevel = 0;
  return awarded;
}

void TBonusRules::SetUserInfo(const TPlayerInfo& info) {
  gp::TGameVariables& v = kernel_.Variables().refs;
  gp::TrySetValue(v.fd_Count, info.score);
  gp::TrySetValue(v.fd_Level, info.level);
  gp::TrySetValue(v.fd_Life, info.lives);
  gp::TrySetValue(v.fd_Difficulty, info.difficulty);
  if (info.rank < 1 || info.rank > kHighestRank) host_.LogException("SetUserInfo", RankText(info.rank));
  gp::TrySetValue(session_.rank, info.rank);
  AddMembers(v.fd_Prizes, info.prizes);
  AddMembers(session_.medals, info.medals);
}

}  // namespace glendrix
