#include "matchthree/board/difficulty.h"

#include <cmath>
#include <limits>

namespace winqor {
namespace {

constexpr double kIntMax = std::numeric_limits<int>::max();

struct ModeValues {
  double pointsBase, pointsPerLevel, multiplierBase, multiplierPerLevel;
};

ModeValues ForMode(const DifficultyValues& d, bool timed) {
  if (timed) {
    return {static_cast<double>(d.timedPointsBase), d.timedPointsPerLevel, d.timedMultiplierBase,
            d.timedMultiplierPerLevel};
  }
  return {static_cast<double>(d.normalPointsBase), d.normalPointsPerLevel, d.normalMultiplierBase,
          d.normalMultiplierPerLevel};
}

}  // namespace

LevelFormula ComputeLevel(const DifficultyValues& diff, bool timed, int level) {
  const ModeValues mode = ForMode(diff, timed);
  const double multiplier = mode.multiplierBase + level * mode.multiplierPerLevel;
  const double points = std::trunc((mode.pointsBase + level * mode.pointsPerLevel) * multiplier);
  LevelFormula out;
  out.playable = std::isfinite(multiplier) && multiplier > 0 && std::isfinite(points) &&
                 points >= 1 && points <= kIntMax;
  out.values.pointMultiplier = multiplier;
  out.values.levelPoints = out.playable ? static_cast<int>(points) : 0;
  out.values.drainRate = (diff.drainRateBase + level * diff.drainRatePerLevel) * multiplier;
  out.values.drainAccel = (diff.drainAccelBase + level * diff.drainAccelPerLevel) * multiplier;
  return out;
}

LevelValues GuardedLevel(const DifficultyValues& diff, bool timed, int level,
                         const LevelValues* previous) {
  const LevelFormula formula = ComputeLevel(diff, timed, level);
  if (formula.playable && std::isfinite(formula.values.drainRate) &&
      std::isfinite(formula.values.drainAccel)) {
    return formula.values;
  }
  // Keep the last playable level's values, or neutral ones for an unchecked first level.
  LevelValues kept = previous ? *previous : LevelValues{};
  if (!(kept.pointMultiplier > 0) || !std::isfinite(kept.pointMultiplier)) kept.pointMultiplier = 1;
  if (kept.levelPoints < 1) kept.levelPoints = 1;
  if (!std::isfinite(kept.drainRate)) kept.drainRate = 0;
  if (!std::isfinite(kept.drainAccel)) kept.drainAccel = 0;
  return kept;
}

std::optional<std::string> FirstLevelFault(const DifficultyValues& diff, std::string_view fileName) {
  const double all[] = {static_cast<double>(diff.normalPointsBase), diff.normalPointsPerLevel,
                        diff.normalMultiplierBase, diff.normalMultiplierPerLevel,
                        static_cast<double>(diff.timedPointsBase), diff.timedPointsPerLevel,
                        diff.timedMultiplierBase, diff.timedMultiplierPerLevel,
                        diff.drainRateBase, diff.drainRatePerLevel,
                        diff.drainAccelBase, diff.drainAccelPerLevel};
  for (double value : all) {
    if (!std::isfinite(value)) {
      return "The difficulty file " + std::string(fileName) + " holds a value that is not a number.";
    }
  }
  for (bool timed : {false, true}) {
    const ModeValues mode = ForMode(diff, timed);
    const double points = std::trunc(mode.pointsBase * mode.multiplierBase);
    const char* why = nullptr;
    if (!(mode.multiplierBase > 0)) {
      why = "a point multiplier of zero or less";
    } else if (points < 1) {
      why = "a point goal of zero or less";
    } else if (points > kIntMax) {
      why = "a point goal too large to play";
    }
    if (why) {
      return "The difficulty file " + std::string(fileName) + " gives the first level of " +
             (timed ? "timed" : "normal") + " mode " + why +
             ". The file is missing, short or damaged.";
    }
  }
  return std::nullopt;
}

}  // namespace winqor
