#pragma once
// The state the game's rules share between their handlers: the level set's tuning values, the
// values of the level being played, the counters of the rules and the statistics that feed the
// ranks and medals.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/data/level_stream.h"

namespace gp {
class TGPField;
}  // namespace gp

namespace glendrix {

// The tuning values a level set may change (its companion archive's "Default" collection).
struct TSetTuning {
  int32_t averageFactor = 1000000;  // "AverageFactor": score divisor of the rank target
  int32_t sizeLevel = 10;           // "SizeLevel": levels per rank step
  int32_t minCountForTopList = 200; // "MinCountForTopList": stored only
  int32_t intervalTimer = 22;       // "IntervalTimer": the tick interval in ms
  int32_t skb = 5;                  // "SKB": medal 7
  int32_t ss = 300000;              // "SS": medal 1
  int32_t sgcb = 5;                 // "SGCB": medal 3
  int32_t ccp = 5;                  // "CCP": medal 2
  int32_t sa = 5;                   // "SA": medal 6
  int32_t fh = 10;                  // "FH": medal 4
  int32_t uf = 5;                   // "UF": medal 8
  int32_t tl = 10;                  // "TL": medal 5
  // "SpeedDifficulty": {ball speed, maximum speed} of difficulties 1 to 3.
  std::array<std::array<int32_t, 2>, 3> speedDifficulty{{{8, 30}, {12, 30}, {16, 30}}};
};

// Values of the level being played.
struct TLevelTuning {
  int paddleHeight = 490;
  int bottomWallDuration = 300;
  int paddleFreeze = 100;
  int gaugeMax = 600;
  int prizeChance = 990;  // per mille
  int spawnChance = 990;  // per mille
};

// The statistics counters of the ranks and medals.
struct TStatistics {
  int32_t levelsWithoutLoss = 0;
  int32_t wanderersByBalls = 0;
  int32_t byBallsThisLevel = 0;
  int32_t otherwiseThisLevel = 0;
  int32_t specialShotsThisLevel = 0;
  int32_t extraLives = 0;
  int32_t scoreAtPreviousBonus = 0;
  bool cleanSheet = false;
};

// Counters of the per-step rules.
struct TRuleCounters {
  int spawn = 0;
  int levelCheck = 0;
  int autoLaunch = 0;
};

// Kernel-state-1 countdown after a lost ball.
inline constexpr int kLostBallCountdown = 80;

// An integer game variable's value; 0 for a missing variable or one that holds no number.
int32_t VariableValue(gp::TGPField* field);

struct TGameSession {
  TSetTuning tuning;
  TLevelTuning level;
  TStatistics stats;
  TRuleCounters counters;
  // The chosen difficulty's ball speed and maximum speed.
  double ballSpeed = 5.0;
  double maxSpeed = 20.0;
  // Set by the first level-cleared report of a level, cleared when a level starts: a level is
  // cleared once, whatever reports it in the same step.
  bool levelClearedLatch = false;
  bool gameRunning = false;
  std::string levelSetPath;
  std::unique_ptr<gp::TLevelStream> levelStream;
  std::unique_ptr<gp::TStructureOfLevel> currentLevel;
  std::vector<std::string> musicList;
  gp::TGPField* medals = nullptr;  // list field of medal numbers 1-10
  gp::TGPField* rank = nullptr;    // integer field, 1-19
};

}  // namespace glendrix
