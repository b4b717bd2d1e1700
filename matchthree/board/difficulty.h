#pragma once
// The twelve tuning values of "data\diff.txt" and the level quantities that follow from them.
#include <optional>
#include <string>
#include <string_view>

namespace winqor {

// Filled by the application's loader in the file's order; a missing or short file leaves zeros.
struct DifficultyValues {
  int normalPointsBase = 0;
  double normalPointsPerLevel = 0;
  double normalMultiplierBase = 0;
  double normalMultiplierPerLevel = 0;
  int timedPointsBase = 0;
  double timedPointsPerLevel = 0;
  double timedMultiplierBase = 0;
  double timedMultiplierPerLevel = 0;
  double drainRateBase = 0;
  double drainRatePerLevel = 0;
  double drainAccelBase = 0;
  double drainAccelPerLevel = 0;
};

// What one level asks for and how fast the timed mode's clock drains.
struct LevelValues {
  double pointMultiplier = 1;
  int levelPoints = 1;
  double drainRate = 0;
  double drainAccel = 0;
};

// The values of level `level` (0 for the first) in one mode, straight from the formulas; a
// multiplier or point goal of zero or less, or one out of range, is reported through `playable`.
struct LevelFormula {
  LevelValues values;
  bool playable = true;
};
LevelFormula ComputeLevel(const DifficultyValues& diff, bool timed, int level);

// The values a board uses for a level: where the formulas give a multiplier or a point goal of zero
// or less (so that the bar and the move points would divide by zero), the previous level's value
// stays; `previous` is null for the first level, which falls back to a multiplier of 1 and a goal
// of one point (the loader refuses such a first level, so only unchecked values get there).
LevelValues GuardedLevel(const DifficultyValues& diff, bool timed, int level,
                         const LevelValues* previous);

// The loader's check: nullopt when the first level of both modes is playable, else the text for
// the fatal-error box, naming `fileName`.
std::optional<std::string> FirstLevelFault(const DifficultyValues& diff, std::string_view fileName);

}  // namespace winqor
